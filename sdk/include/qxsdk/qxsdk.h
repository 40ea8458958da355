/*
 * qxsdk – camera SDK: devices, preview frames, camera properties, image algorithms and the
 * video recorder, behind a plain C API.
 *
 * Conventions that hold for every function below unless the function says otherwise:
 *
 *  - Results are qxsdk_error_code values: QXSDK_OK (0) is success, every other value a
 *    failure (the list of codes is given once, below). Functions that return a count or a
 *    length return it as a value >= 0 and a failure as a negative code.
 *  - Handles are opaque pointers owned by the SDK. The caller never frees them, except
 *    recorder handles (qxsdk_recorder_destroy). A device handle stays valid, and keeps
 *    answering its id and name, from the moment it is first listed until qxsdk_uninitialize,
 *    even after its camera was unplugged; calls that need the camera then return
 *    QXSDK_ERR_DEVICE_GONE. A camera that is plugged in again gets its old handle back.
 *  - Strings are UTF-8 and NUL-terminated. Strings returned by the SDK are owned by the SDK
 *    and stay valid as long as the handle they came from.
 *  - Callbacks come on threads owned by the SDK, never on the caller's thread unless the
 *    function says so, and never while an SDK lock is held, so a callback may call back into
 *    the SDK. Every function that removes a callback (stop, close, close-all, unregister,
 *    uninitialise, setting a new log callback) waits for a callback of that registration that
 *    is in flight on another thread, and none is delivered after it returns. Called from
 *    inside that same callback, it does not wait for itself.
 *  - Every function may be called from any thread. Null pointers, out-of-range indices and
 *    unknown ids give an error code (or a null result), never a crash.
 *  - Records whose byte layout the application relies on are checked with static assertions
 *    at the end of this header (little-endian, 64-bit pointers).
 */
#ifndef QXSDK_QXSDK_H
#define QXSDK_QXSDK_H

#include <stddef.h>
#include <stdint.h>

#if defined(QXSDK_BUILDING)
#define QXSDK_API __attribute__((visibility("default")))
#else
#define QXSDK_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---------------------------------------------------------------------------------------
 * Opaque handles
 * ------------------------------------------------------------------------------------- */
typedef struct qxsdk_device* qxsdk_device_handle;             /* a camera; owned by the SDK */
typedef struct qxsdk_recorder* qxsdk_recorder_handle;         /* a recorder; qxsdk_recorder_destroy */
typedef struct qxsdk_audio_device* qxsdk_audio_device_handle; /* an audio input; owned by the SDK */

/* ---------------------------------------------------------------------------------------
 * Result codes
 * ------------------------------------------------------------------------------------- */
typedef int qxsdk_error_code;

#define QXSDK_OK                       0
#define QXSDK_ERR_FAILED              -1   /* unspecified failure */
#define QXSDK_ERR_INVALID_ARGUMENT    -2   /* null pointer, bad size, bad value */
#define QXSDK_ERR_OPEN_RETRY          -3   /* open found the camera in a stale state (left open
                                              or half-closed); close the handle and open again */
#define QXSDK_ERR_NOT_INITIALIZED     -4   /* qxsdk_initialize has not succeeded */
#define QXSDK_ERR_IO                  -5   /* input/output error (device, file or encoder) */
#define QXSDK_ERR_BUSY                -6   /* the camera is in use by another program or handle */
#define QXSDK_ERR_NOT_OPEN            -7   /* the device is not open */
#define QXSDK_ERR_UNSUPPORTED         -8   /* the device or build cannot do this */
#define QXSDK_ERR_STREAM              -9   /* the stream failed to start or timed out */
#define QXSDK_ERR_ACCESS_DENIED      -10   /* the user may not open the device node */
#define QXSDK_ERR_DEVICE_GONE        -11   /* the camera was unplugged */
#define QXSDK_ERR_NO_MEMORY          -12
#define QXSDK_ERR_ALREADY_RUNNING    -13   /* preview already started with another callback */
#define QXSDK_ERR_NOT_RUNNING        -14   /* no preview or recording runs */
#define QXSDK_ERR_VERSION            -15   /* a record carries a version this SDK does not know */
#define QXSDK_ERR_OUT_OF_RANGE       -16   /* index or property id outside what the device has */
#define QXSDK_ERR_READ_ONLY          -17   /* the property cannot be written */
#define QXSDK_ERR_RESOLUTION         -18   /* the camera offers no such preview size */
/* Recorder codes (-200 ... -299). */
#define QXSDK_ERR_RECORDER_OUTPUT   -201   /* output file cannot be created or already exists */
#define QXSDK_ERR_RECORDER_ENCODER  -202   /* no encoder or muxer for the requested format */
#define QXSDK_ERR_RECORDER_STATE    -203   /* the call does not fit the recorder's state */
#define QXSDK_ERR_RECORDER_FRAME    -204   /* a pushed frame has an unusable layout */
#define QXSDK_ERR_RECORDER_DISK_FULL -205  /* writing the file failed: the disk (or the user's
                                              quota) is full; other write errors are
                                              QXSDK_ERR_IO */
#define QXSDK_ERR_AUDIO_INPUT       -211   /* the audio input cannot be started or was lost */

/* ---------------------------------------------------------------------------------------
 * Session, version and log lines
 * ------------------------------------------------------------------------------------- */
typedef enum qxsdk_log_level {
    QXSDK_LOG_TRACE = 0,
    QXSDK_LOG_DEBUG = 1,
    QXSDK_LOG_INFO = 2,
    QXSDK_LOG_WARNING = 3,
    QXSDK_LOG_ERROR = 4,
    QXSDK_LOG_FATAL = 5
} qxsdk_log_level;

/* One log line. `module` names the SDK part ("core", "v4l2", "virtual", "imaging",
 * "recorder", ...); `message` has no trailing line feed. Both are valid only during the call.
 * Runs on whatever thread logs: an SDK thread or the thread that called into the SDK. */
typedef void (*qxsdk_log_callback)(qxsdk_log_level level, const char* module, const char* message,
                                   void* user);

/* Sets (or with null removes) the log callback. Allowed before qxsdk_initialize and after
 * qxsdk_uninitialize; the callback stays set across both. Waits for a line in flight through
 * the previous callback. */
QXSDK_API qxsdk_error_code qxsdk_set_log_callback(qxsdk_log_callback callback, void* user);

/* Starts the SDK: reads QXSDK_BACKENDS ("virtual", "v4l2" or both, comma-separated; default
 * both) and QXSDK_VIRTUAL_CAMERA ("1" for the synthetic scene, or the path of a JPEG picture),
 * enumerates the cameras and starts the hot-plug watch. A second call while initialised
 * returns QXSDK_OK and does nothing. */
QXSDK_API qxsdk_error_code qxsdk_initialize(void);

/* Stops every preview, closes every device, removes the device listener and releases every
 * device handle. Waits for callbacks in flight. QXSDK_OK also when not initialised;
 * QXSDK_ERR_BUSY (and nothing done) when called from inside an SDK callback. */
QXSDK_API qxsdk_error_code qxsdk_uninitialize(void);

/* Writes the version text (NUL-terminated, cut to fit) into `buffer` of `size` bytes and
 * returns its length without the NUL. Needs no initialisation. Negative on a null buffer or
 * a size below 1. */
QXSDK_API int qxsdk_get_version(char* buffer, int size);

/* ---------------------------------------------------------------------------------------
 * Devices
 * ------------------------------------------------------------------------------------- */

/* Transport values (qxsdk_device_get_transport, qxsdk_probe_device_info.transport). The
 * network transport names cameras reached over the network, which this SDK lists but whose
 * preview the application does not use. */
#define QXSDK_TRANSPORT_UNKNOWN   0
#define QXSDK_TRANSPORT_USB       1
#define QXSDK_TRANSPORT_NETWORK   2
#define QXSDK_TRANSPORT_VIRTUAL   3
#define QXSDK_TRANSPORT_PLATFORM  4   /* built into the machine (PCI, platform bus) */

/* Capability bits (qxsdk_device_has_capability). */
#define QXSDK_CAP_PREVIEW     1u   /* delivers preview frames */
#define QXSDK_CAP_PROPERTIES  2u   /* has adjustable camera properties */
#define QXSDK_CAP_FOCUS       4u   /* has a focus control */
#define QXSDK_CAP_BATTERY     8u   /* reports a battery level (QXSDK_PROP_BATTERY) */
#define QXSDK_CAP_LIGHT      16u   /* has a controllable light (QXSDK_PROP_LED_BRIGHTNESS) */

/* Number of cameras in the SDK's current list (>= 0), or a negative code. The list is
 * refreshed by the hot-plug watch; positions may change after a device event. */
QXSDK_API int qxsdk_get_device_count(void);

/* The handle at `index` of the current list, or null when the index is outside it. */
QXSDK_API qxsdk_device_handle qxsdk_get_device(int index);

/* Stable identity of the camera ("usb:VVVV:PPPP:serial", "usb:VVVV:PPPP@port-path",
 * "virtual:N", ...), the same after re-plugging. Null for a null handle. */
QXSDK_API const char* qxsdk_device_get_id(qxsdk_device_handle device);

/* Display name. Null for a null handle (or a camera that reports none). */
QXSDK_API const char* qxsdk_device_get_name(qxsdk_device_handle device);

/* One of the QXSDK_TRANSPORT_* values; negative for a null handle. */
QXSDK_API int qxsdk_device_get_transport(qxsdk_device_handle device);

/* 1 when the camera has the capability bit, 0 when not or for a null handle. */
QXSDK_API int qxsdk_device_has_capability(qxsdk_device_handle device, unsigned int capability);

/* Number of preview sizes (>= 0), or a negative code. Sizes are listed smallest first. */
QXSDK_API int qxsdk_device_get_resolution_count(qxsdk_device_handle device);

/* The preview size at `index`; QXSDK_ERR_OUT_OF_RANGE outside the list. */
QXSDK_API qxsdk_error_code qxsdk_device_get_resolution(qxsdk_device_handle device, int index,
                                                       int* width, int* height);

/* Opens the camera for preview and properties. Opening an open device returns QXSDK_OK.
 * QXSDK_ERR_OPEN_RETRY: close the handle and open once more. */
QXSDK_API qxsdk_error_code qxsdk_open_device(qxsdk_device_handle device);

/* Stops its preview (waiting for a frame callback in flight) and closes the camera. The
 * handle stays valid. QXSDK_OK also when it was not open. */
QXSDK_API qxsdk_error_code qxsdk_close_device(qxsdk_device_handle device);

/* qxsdk_close_device for every open camera. */
QXSDK_API qxsdk_error_code qxsdk_close_all_devices(void);

/* Device list events (qxsdk_device_callback). After every event qxsdk_get_device_count and
 * qxsdk_get_device already show the new list. */
#define QXSDK_DEVICE_EVENT_ADDED    1   /* a camera was plugged in; `device` is its handle */
#define QXSDK_DEVICE_EVENT_REMOVED  2   /* a camera was unplugged; `device` is its (still
                                           valid) handle, its preview has stopped */
#define QXSDK_DEVICE_EVENT_CHANGED  3   /* another change of the list; `device` may be null */

/* Device listener; runs on the SDK's hot-plug thread. */
typedef void (*qxsdk_device_callback)(int event, qxsdk_device_handle device, void* user);

/* Registers the one device listener, replacing an earlier one (waits for its event in
 * flight). Allowed before qxsdk_initialize; events come only while initialised. */
QXSDK_API qxsdk_error_code qxsdk_register_device_listener(qxsdk_device_callback callback,
                                                          void* user);

/* Removes the device listener and waits for an event in flight. */
QXSDK_API qxsdk_error_code qxsdk_unregister_device_listener(void);

/* Stream listener; runs on the SDK's hot-plug thread. A preview that ends by itself is
 * reported here once, with the camera's handle and the reason: QXSDK_ERR_STREAM (the stream
 * failed, or gave no frame for 5 s) or QXSDK_ERR_DEVICE_GONE (the camera went away). No frame
 * follows; the preview counts as ended, and qxsdk_start_preview starts it anew (also with the
 * callback, user pointer and size it had). The device listener is not told of this. */
typedef void (*qxsdk_stream_callback)(qxsdk_device_handle device, qxsdk_error_code code,
                                      void* user);

/* Sets (or with null removes) the one stream listener, replacing an earlier one; waits for
 * a report in flight. Allowed before qxsdk_initialize. */
QXSDK_API qxsdk_error_code qxsdk_set_stream_listener(qxsdk_stream_callback callback, void* user);

/* ---------------------------------------------------------------------------------------
 * Diagnostics probe
 * ------------------------------------------------------------------------------------- */
#define QXSDK_PROBE_VERSION 1

#define QXSDK_PROBE_FLAG_USB          0x1u  /* confirmed on USB */
#define QXSDK_PROBE_FLAG_VID_PID      0x2u  /* vendor_id and product_id are valid */
#define QXSDK_PROBE_FLAG_SUPPORTED    0x4u  /* this SDK can preview the device */
#define QXSDK_PROBE_FLAG_ID_TRUNCATED 0x8u  /* device_id was cut to fit */

/* One candidate video device, 816 bytes. The caller sets `version` to QXSDK_PROBE_VERSION in
 * every entry it passes; the SDK fills the rest (texts NUL-terminated, cut to fit at a UTF-8
 * character boundary; for a camera the SDK lists, device_id equals qxsdk_device_get_id). */
typedef struct qxsdk_probe_device_info {
    int32_t version;        /* 0: in, QXSDK_PROBE_VERSION */
    uint32_t flags;         /* 4: QXSDK_PROBE_FLAG_* */
    uint16_t vendor_id;     /* 8: USB vendor id when QXSDK_PROBE_FLAG_VID_PID */
    uint16_t product_id;    /* 10: USB product id when QXSDK_PROBE_FLAG_VID_PID */
    int32_t transport;      /* 12: QXSDK_TRANSPORT_* (0: not known) */
    char device_id[512];    /* 16 */
    char name[256];         /* 528 */
    uint8_t reserved[32];   /* 784: zeroed by the SDK */
} qxsdk_probe_device_info;

/* Lists candidate video devices from the system's device database (sysfs/udev) without
 * opening any device. Returns the number of candidates found (which may exceed `capacity`)
 * and fills the first min(capacity, found) entries. `entries` null with `capacity` 0 only
 * counts. Negative on failure: QXSDK_ERR_INVALID_ARGUMENT (null entries with a capacity
 * above 0, negative capacity), QXSDK_ERR_VERSION (one of the `capacity` entries has another
 * version), QXSDK_ERR_NOT_INITIALIZED. Runs on the calling thread. */
QXSDK_API int qxsdk_diagnose_devices(qxsdk_probe_device_info* entries, int capacity);

/* ---------------------------------------------------------------------------------------
 * Images and preview
 * ------------------------------------------------------------------------------------- */

/* Pixel format codes (qxsdk_image.pixel_format). */
#define QXSDK_PIXEL_FORMAT_UNSPECIFIED 0  /* taken from bytes_per_pixel: 4 -> 1, 3 -> 2, else 4 */
#define QXSDK_PIXEL_FORMAT_BGRX32      1  /* bytes B, G, R, X/A in memory order */
#define QXSDK_PIXEL_FORMAT_BGR24       2  /* bytes B, G, R */
#define QXSDK_PIXEL_FORMAT_RGB24       3  /* bytes R, G, B */
#define QXSDK_PIXEL_FORMAT_GRAY8       4  /* one grey byte */

/* An image, 40 bytes. Images the SDK delivers to a frame callback belong to the SDK and are
 * valid only during the callback. Images returned by an SDK function are released with
 * qxsdk_free_image. Images the caller passes in stay the caller's. */
typedef struct qxsdk_image {
    uint8_t* data;             /* 0: first pixel of the first row */
    int32_t width;             /* 8 */
    int32_t height;            /* 12 */
    int32_t bytes_per_pixel;   /* 16 */
    int32_t size;              /* 20: bytes of pixel data; 0 when not given */
    int32_t reserved;          /* 24: 0 */
    int32_t pixel_format;      /* 28: QXSDK_PIXEL_FORMAT_* */
    int32_t stride;            /* 32: bytes per row; 0 or less means packed rows */
    int32_t padding;           /* 36: 0 */
} qxsdk_image;

/* Frame callback; runs on the camera's capture thread, one frame at a time. Preview frames
 * are BGRX (bytes_per_pixel 4, pixel_format 1, X = 0xFF) of the size given to
 * qxsdk_start_preview (width and height swapped for rotations of 90 and 270), with the SDK's
 * rotation and flip applied; the pixel buffer is reused for the next frame. */
typedef void (*qxsdk_frame_callback)(qxsdk_image* image, void* user);

/* Starts the preview of an open camera at one of its preview sizes and returns once the
 * stream runs (frames may arrive before it returns). Blocking; may take a second.
 * Errors: QXSDK_ERR_NOT_OPEN, QXSDK_ERR_RESOLUTION, QXSDK_ERR_BUSY (-6, in use elsewhere),
 * QXSDK_ERR_STREAM (-9, the stream failed or gave no frame in time), QXSDK_ERR_DEVICE_GONE,
 * QXSDK_ERR_ALREADY_RUNNING (running with another callback or size; the same callback, user
 * pointer and size again return QXSDK_OK). */
QXSDK_API qxsdk_error_code qxsdk_start_preview(qxsdk_device_handle device, int width, int height,
                                               qxsdk_frame_callback callback, void* user);

/* Stops the preview and waits for a frame callback in flight; QXSDK_OK when none runs. */
QXSDK_API qxsdk_error_code qxsdk_stop_preview(qxsdk_device_handle device);

/* Rotation applied by the SDK to delivered frames: 0, 90, 180 or 270 degrees clockwise
 * (other values: QXSDK_ERR_INVALID_ARGUMENT). Takes effect with the next frame and stays with
 * the handle, also across closing and reopening, until qxsdk_uninitialize. */
QXSDK_API qxsdk_error_code qxsdk_set_rotation(qxsdk_device_handle device, int degrees);

/* Horizontal mirror of delivered frames (non-zero: on), applied before the rotation. Stays
 * with the handle like the rotation. */
QXSDK_API qxsdk_error_code qxsdk_set_flip(qxsdk_device_handle device, int horizontal);

/* ---------------------------------------------------------------------------------------
 * Camera properties (open devices only; GUI-thread use is expected but not required)
 * ------------------------------------------------------------------------------------- */
#define QXSDK_PROP_BRIGHTNESS          1
#define QXSDK_PROP_CONTRAST            2
#define QXSDK_PROP_SATURATION          3
#define QXSDK_PROP_SHARPNESS           4
#define QXSDK_PROP_HUE                 5
#define QXSDK_PROP_GAMMA               6
#define QXSDK_PROP_GAIN                7
#define QXSDK_PROP_EXPOSURE_MODE      10  /* menu: 0 automatic, 1 manual */
#define QXSDK_PROP_EXPOSURE_TIME      11  /* in units of 100 microseconds */
#define QXSDK_PROP_FOCUS_MODE         20  /* menu: 0 autofocus, 1 manual */
#define QXSDK_PROP_FOCUS_DISTANCE     21
#define QXSDK_PROP_WHITE_BALANCE_MODE 30  /* menu: 0 automatic, 1 manual */
#define QXSDK_PROP_COLOR_TEMPERATURE  31  /* kelvin */
#define QXSDK_PROP_BACKLIGHT          40
#define QXSDK_PROP_POWER_FREQUENCY    41  /* menu: 0 off, 1 50 Hz, 2 60 Hz */
#define QXSDK_PROP_ZOOM               42
#define QXSDK_PROP_IRIS               43
#define QXSDK_PROP_PAN                44  /* arc seconds */
#define QXSDK_PROP_TILT               45  /* arc seconds */
#define QXSDK_PROP_ROLL               46  /* degrees */
#define QXSDK_PROP_LED_BRIGHTNESS     50
#define QXSDK_PROP_BATTERY            51  /* read-only, percent 0..100 */

#define QXSDK_PROPERTY_TYPE_RANGE     0
#define QXSDK_PROPERTY_TYPE_SWITCH    1   /* 0 off, 1 on */
#define QXSDK_PROPERTY_TYPE_MENU      2   /* integer choices from min_value to max_value */
#define QXSDK_PROPERTY_TYPE_READ_ONLY 3

#define QXSDK_PROPERTY_FLAG_READABLE  0x1u
#define QXSDK_PROPERTY_FLAG_WRITABLE  0x2u

/* One property of a camera, 48 bytes. */
typedef struct qxsdk_property_info {
    int32_t id;              /* 0: QXSDK_PROP_* (other ids may appear) */
    int32_t type;            /* 4: QXSDK_PROPERTY_TYPE_* */
    uint32_t flags;          /* 8: QXSDK_PROPERTY_FLAG_* */
    int32_t reserved;        /* 12: 0 */
    double min_value;        /* 16 */
    double max_value;        /* 24 */
    double step;             /* 32: 0 when any value in range is allowed */
    double default_value;    /* 40 */
} qxsdk_property_info;

/* With `infos` null: sets *count to the number of properties. Otherwise *count is the
 * capacity of `infos` on entry and the number written on return (at most the capacity), in
 * ascending id. */
QXSDK_API qxsdk_error_code qxsdk_list_properties(qxsdk_device_handle device,
                                                 qxsdk_property_info* infos, int* count);

/* Current value; QXSDK_ERR_OUT_OF_RANGE for an id the camera does not list. */
QXSDK_API qxsdk_error_code qxsdk_get_property(qxsdk_device_handle device, int id, double* value);

/* Writes a value, clamped into the property's range and rounded to its step.
 * QXSDK_ERR_READ_ONLY for a property without QXSDK_PROPERTY_FLAG_WRITABLE. */
QXSDK_API qxsdk_error_code qxsdk_set_property(qxsdk_device_handle device, int id, double value);

/* Writes every writable property's default value (modes first). */
QXSDK_API qxsdk_error_code qxsdk_reset_properties(qxsdk_device_handle device);

/* ---------------------------------------------------------------------------------------
 * Image algorithms. Re-entrant: any thread, several at once. Input images stay the
 * caller's and are only read during the call.
 * ------------------------------------------------------------------------------------- */

/* Rectangle (document) detection options, 40 bytes. */
typedef struct qxsdk_rect_detect_config {
    int32_t max_results;      /* 0: at most this many rectangles (default 1) */
    float min_area_ratio;     /* 4: smallest area as a share of the image (default 0.05) */
    float max_area_ratio;     /* 8: largest area as a share of the image (default 0.99) */
    float approx_epsilon;     /* 12: four-sidedness tolerance: a shape counts when its best four-corner
                                 outline keeps 1 - 4 x this of its convex area (0.04) */
    int32_t refine_corners;   /* 16: 1 refines corners on the image's edges (default 0) */
    int32_t order_clockwise;  /* 20: 1 orders corners clockwise from the top-left (default 0:
                                 in the order found) */
    int32_t canny_low;        /* 24: edge thresholds on the reduced analysis image (default 20 / 60) */
    int32_t canny_high;       /* 28 */
    int32_t blur_kernel;      /* 32: odd smoothing kernel size (default 5) */
    int32_t reserved;         /* 36 */
} qxsdk_rect_detect_config;

/* One detected rectangle, 40 bytes. */
typedef struct qxsdk_detected_rect {
    float score;              /* 0: confidence 0..1 */
    float points[8];          /* 4: x0, y0, x1, y1, x2, y2, x3, y3 in the input's pixels */
    int32_t point_count;      /* 36: 4 for a usable rectangle */
} qxsdk_detected_rect;

/* Detection result, 16 bytes; release with qxsdk_free_detection_result. */
typedef struct qxsdk_detection_result {
    qxsdk_detected_rect* rects; /* 0: best first */
    int32_t count;              /* 8 */
    int32_t reserved;           /* 12 */
} qxsdk_detection_result;

/* Binarisation options, 32 bytes; null means the defaults. */
typedef struct qxsdk_binary_config {
    int32_t method;           /* 0: 0 adaptive (default), 1 global Otsu */
    int32_t block_size;       /* 4: neighbourhood size of the adaptive method in pixels (default 0:
                                 about 1/25 of the longer side); flat neighbourhoods and large
                                 dark areas take the global threshold */
    float offset;             /* 8: subtracted from the local mean (default 10) */
    int32_t reserved[5];      /* 12 */
} qxsdk_binary_config;

/* Background bleaching options, 32 bytes. */
typedef struct qxsdk_bleach_config {
    int32_t version;          /* 0: 1 */
    int32_t block_size;       /* 4: background estimation window in pixels (default 0: automatic) */
    float strength;           /* 8: 0..1 (default 1) */
    int32_t white_point;      /* 12: level that becomes pure white (default 235) */
    int32_t keep_color;       /* 16: 1 keeps ink colours (default 1) */
    int32_t reserved[3];      /* 20 */
} qxsdk_bleach_config;

/* Bleaching result, 16 bytes; release with qxsdk_free_bleach_result (which also releases
 * `image`). */
typedef struct qxsdk_bleach_result {
    qxsdk_image* image;       /* 0: the bleached picture, BGRX */
    float background_level;   /* 8: estimated paper brightness 0..255 */
    int32_t reserved;         /* 12 */
} qxsdk_bleach_result;

/* Fills `config` with the defaults. */
QXSDK_API qxsdk_error_code qxsdk_create_default_rect_detect_config(qxsdk_rect_detect_config* config);

/* Finds document-like quadrilaterals. Returns a new result (count may be 0), or null on bad
 * input or failure. `config` null means the defaults. */
QXSDK_API qxsdk_detection_result* qxsdk_detect_rects(const qxsdk_image* image,
                                                     const qxsdk_rect_detect_config* config);

QXSDK_API void qxsdk_free_detection_result(qxsdk_detection_result* result);

/* Straightens the quadrilateral (x0, y0) ... (x3, y3), clockwise from the top-left, into a
 * new BGRX image of output_width x output_height; 0 for either takes that side from the
 * quadrilateral's edges. Null on bad input or failure. */
QXSDK_API qxsdk_image* qxsdk_crop_perspective(const qxsdk_image* image, float x0, float y0,
                                              float x1, float y1, float x2, float y2, float x3,
                                              float y3, int output_width, int output_height);

/* Black and white (GRAY8 with 0 and 255 only) as a new image, or null. */
QXSDK_API qxsdk_image* qxsdk_to_binary(const qxsdk_image* image, const qxsdk_binary_config* config);

/* Fills `config` with the defaults. */
QXSDK_API qxsdk_error_code qxsdk_create_default_bleach_config(qxsdk_bleach_config* config);

/* Whitens the paper background, keeping the ink. A new result, or null. */
QXSDK_API qxsdk_bleach_result* qxsdk_bleach_background(const qxsdk_image* image,
                                                       const qxsdk_bleach_config* config);

QXSDK_API void qxsdk_free_bleach_result(qxsdk_bleach_result* result);

/* Releases an image returned by the SDK (pixels and record); null is ignored. */
QXSDK_API void qxsdk_free_image(qxsdk_image* image);

/* ---------------------------------------------------------------------------------------
 * Audio input and video recorder
 * ------------------------------------------------------------------------------------- */

/* An audio input, 268 bytes. */
typedef struct qxsdk_audio_device_info {
    char name[256];           /* 0: UTF-8, NUL-terminated when shorter than 256 bytes */
    int32_t channels;         /* 256 */
    int32_t sample_rate;      /* 260: Hz */
    int32_t reserved;         /* 264 */
} qxsdk_audio_device_info;

/* The system's default audio input, or null when there is none. A monitor of an output is
 * not an input. The system's inputs (PulseAudio; no sound server is ever started) are used
 * when QXSDK_BACKENDS is unset or names "v4l2" or "pulse"; the virtual microphone of the
 * test controls comes first. Owned by the SDK, valid for the life of the process. */
QXSDK_API qxsdk_audio_device_handle qxsdk_get_default_audio_device(void);

QXSDK_API qxsdk_error_code qxsdk_audio_device_get_info(qxsdk_audio_device_handle device,
                                                       qxsdk_audio_device_info* info);

#define QXSDK_CONTAINER_MP4 0
#define QXSDK_CONTAINER_AVI 3
#define QXSDK_CONTAINER_FLV 4

#define QXSDK_VIDEO_CODEC_H264 0
#define QXSDK_AUDIO_CODEC_AAC  0   /* the container's sound codec: AAC in MP4 and FLV, MP3 in AVI */

/* Recorder parameters, 112 bytes. The recorder copies what it needs during
 * qxsdk_recorder_create; the path and the size list may be released afterwards. */
typedef struct qxsdk_record_params {
    const char* output_path;          /* 0: absolute path; the file must not exist yet */
    int32_t container;                /* 8: QXSDK_CONTAINER_* */
    int32_t container_flags;          /* 12: 0 */
    int32_t video_codec;              /* 16: QXSDK_VIDEO_CODEC_* */
    int32_t video_width;              /* 20: even */
    int32_t video_height;             /* 24: even */
    int32_t video_frame_rate;         /* 28: 1..240; 0 counts as 1 */
    int32_t video_bitrate_kbps;       /* 32: target bit rate */
    int32_t video_max_bitrate_kbps;   /* 36: peak bit rate */
    int32_t video_rate_control;       /* 40: 0 constant, 1 variable */
    int32_t video_profile;            /* 44: 0 baseline, 1 main, 2 high */
    int32_t video_keyframe_seconds;   /* 48: key frame interval */
    int32_t video_quality;            /* 52: 1..100 */
    int32_t video_input_format;       /* 56: pixel format of pushed frames (QXSDK_PIXEL_FORMAT_*) */
    int32_t audio_enabled;            /* 60: 1 records the audio input */
    int32_t audio_codec;              /* 64: QXSDK_AUDIO_CODEC_* */
    int32_t audio_sample_rate;        /* 68: Hz */
    int32_t audio_channels;           /* 72: 1 or 2 */
    int32_t audio_bitrate_kbps;       /* 76 */
    int32_t audio_bits_per_sample;    /* 80 */
    int32_t padding0;                 /* 84 */
    qxsdk_audio_device_handle audio_device; /* 88: null means the default input */
    const int32_t* size_candidates;   /* 96: width, height pairs the encoder may fall back to,
                                         preferred first; null when none */
    int32_t size_candidate_count;     /* 104: number of pairs */
    int32_t padding1;                 /* 108 */
} qxsdk_record_params;

typedef enum qxsdk_record_event {
    QXSDK_RECORD_EVENT_STARTED = 1,
    QXSDK_RECORD_EVENT_STOPPED = 2,
    QXSDK_RECORD_EVENT_PROGRESS = 3,  /* about once a second while recording */
    QXSDK_RECORD_EVENT_ERROR = 4,     /* stats->error_code says which */
    QXSDK_RECORD_EVENT_PAUSED = 5,
    QXSDK_RECORD_EVENT_RESUMED = 6
} qxsdk_record_event;

/* Recorder statistics, 48 bytes, valid only during the callback. */
typedef struct qxsdk_record_stats {
    int64_t duration_ms;       /* 0 */
    int64_t video_frames;      /* 8: frames encoded */
    int64_t dropped_frames;    /* 16 */
    int64_t bytes_written;     /* 24 */
    int64_t audio_samples;     /* 32: per channel */
    int32_t audio_active;      /* 40: 1 while the audio input delivers */
    int32_t error_code;        /* 44: for QXSDK_RECORD_EVENT_ERROR, else 0 */
} qxsdk_record_stats;

/* Recorder events; run on a thread of the recorder, one at a time. */
typedef void (*qxsdk_record_callback)(qxsdk_record_event event, const qxsdk_record_stats* stats,
                                      void* user);

/* Creates a recorder (checks the parameters and prepares the encoder; may take a while).
 * No file is created yet. Null on failure. The caller destroys it. */
QXSDK_API qxsdk_recorder_handle qxsdk_recorder_create(const qxsdk_record_params* params);

/* Stops a running recording (as qxsdk_recorder_stop) and releases the recorder; waits for an
 * event in flight. Null is ignored. */
QXSDK_API void qxsdk_recorder_destroy(qxsdk_recorder_handle recorder);

/* Sets (or with null removes) the event callback; waits for an event in flight. */
QXSDK_API qxsdk_error_code qxsdk_recorder_set_callback(qxsdk_recorder_handle recorder,
                                                       qxsdk_record_callback callback, void* user);

/* Creates the output file exclusively and starts recording (and the audio input when
 * enabled). On failure no file remains. QXSDK_ERR_AUDIO_INPUT: the audio input could not be
 * started (nothing was written; start again without audio). */
QXSDK_API qxsdk_error_code qxsdk_recorder_start(qxsdk_recorder_handle recorder);

/* Finishes the file; QXSDK_OK when it was finalised (a recording in which no video frame was
 * written leaves no file, and still gives QXSDK_OK). After a write error the file is kept as
 * written and the error is returned. Delivers QXSDK_RECORD_EVENT_STOPPED and waits for it;
 * no event follows. A second stop repeats the first answer. */
QXSDK_API qxsdk_error_code qxsdk_recorder_stop(qxsdk_recorder_handle recorder);

QXSDK_API qxsdk_error_code qxsdk_recorder_pause(qxsdk_recorder_handle recorder);
QXSDK_API qxsdk_error_code qxsdk_recorder_resume(qxsdk_recorder_handle recorder);

/* Hands one frame to the encoder (copied before return). `timestamp_ms` 0 stamps the frame
 * on arrival by the recorder's clock (a monotonic clock, pauses excluded). Other stamps are
 * milliseconds of the caller's own monotonic clock (CLOCK_MONOTONIC or any clock running at
 * its rate): the first stamped frame sits at its arrival time, later ones at their distance
 * from it, with the recorder's pauses taken out. A stamp before the previous one, or more
 * than 10 s after it beyond the pauses between them, gives QXSDK_ERR_INVALID_ARGUMENT.
 * Frames of another size are scaled to the video size. QXSDK_OK also when the frame was dropped because the encoder queue was
 * full (counted in dropped_frames) and while paused (ignored); QXSDK_ERR_RECORDER_FRAME for
 * an unusable layout; the write error (QXSDK_ERR_RECORDER_DISK_FULL or QXSDK_ERR_IO) once writing
 * the file failed. */
QXSDK_API qxsdk_error_code qxsdk_recorder_push_video_frame(qxsdk_recorder_handle recorder,
                                                           const qxsdk_image* frame,
                                                           int64_t timestamp_ms);

/* Recorded duration in milliseconds (pauses excluded); 0 for null or not started. */
QXSDK_API int64_t qxsdk_recorder_get_duration(qxsdk_recorder_handle recorder);

/* The video size the encoder really uses (after a fall-back to a size candidate). */
QXSDK_API qxsdk_error_code qxsdk_recorder_get_video_size(qxsdk_recorder_handle recorder,
                                                         int* width, int* height);

/* ---------------------------------------------------------------------------------------
 * Layout checks
 * ------------------------------------------------------------------------------------- */
#ifdef __cplusplus
#define QXSDK_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define QXSDK_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

QXSDK_STATIC_ASSERT(sizeof(void*) == 8, "qxsdk records assume 64-bit pointers");
QXSDK_STATIC_ASSERT(sizeof(qxsdk_image) == 40, "qxsdk_image is 40 bytes");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_image, width) == 8, "qxsdk_image.width");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_image, bytes_per_pixel) == 16, "qxsdk_image.bytes_per_pixel");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_image, size) == 20, "qxsdk_image.size");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_image, pixel_format) == 28, "qxsdk_image.pixel_format");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_image, stride) == 32, "qxsdk_image.stride");
QXSDK_STATIC_ASSERT(sizeof(qxsdk_probe_device_info) == 816, "qxsdk_probe_device_info is 816 bytes");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_probe_device_info, vendor_id) == 8, "probe vendor_id");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_probe_device_info, product_id) == 10, "probe product_id");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_probe_device_info, transport) == 12, "probe transport");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_probe_device_info, device_id) == 16, "probe device_id");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_probe_device_info, name) == 528, "probe name");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_probe_device_info, reserved) == 784, "probe reserved");
QXSDK_STATIC_ASSERT(sizeof(qxsdk_property_info) == 48, "qxsdk_property_info is 48 bytes");
QXSDK_STATIC_ASSERT(sizeof(qxsdk_rect_detect_config) <= 40, "rect detect config fits 40 bytes");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_rect_detect_config, refine_corners) == 16, "detect +16");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_rect_detect_config, order_clockwise) == 20, "detect +20");
QXSDK_STATIC_ASSERT(sizeof(qxsdk_detected_rect) == 40, "qxsdk_detected_rect is 40 bytes");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_detected_rect, points) == 4, "detected rect points");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_detected_rect, point_count) == 36, "detected rect count");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_detection_result, count) == 8, "detection result count");
QXSDK_STATIC_ASSERT(sizeof(qxsdk_bleach_config) <= 32, "bleach config fits 32 bytes");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_bleach_result, image) == 0, "bleach result image first");
QXSDK_STATIC_ASSERT(sizeof(qxsdk_audio_device_info) == 268, "qxsdk_audio_device_info is 268 bytes");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_audio_device_info, channels) == 256, "audio channels");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_audio_device_info, sample_rate) == 260, "audio sample rate");
QXSDK_STATIC_ASSERT(sizeof(qxsdk_record_params) == 112, "qxsdk_record_params is 112 bytes");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_record_params, container) == 8, "params container");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_record_params, video_width) == 20, "params width");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_record_params, video_bitrate_kbps) == 32, "params setting 1");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_record_params, video_input_format) == 56, "params +56");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_record_params, audio_enabled) == 60, "params audio on");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_record_params, audio_sample_rate) == 68, "params rate");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_record_params, audio_bits_per_sample) == 80, "params +80");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_record_params, audio_device) == 88, "params audio input");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_record_params, size_candidates) == 96, "params sizes");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_record_params, size_candidate_count) == 104, "params count");
QXSDK_STATIC_ASSERT(offsetof(qxsdk_record_stats, error_code) == 44, "stats error code");

#ifdef __cplusplus
}
#endif

#endif /* QXSDK_QXSDK_H */

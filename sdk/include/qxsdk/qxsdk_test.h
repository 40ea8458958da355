/*
 * qxsdk test controls: virtual devices, fault injection, injected frames and probe results,
 * call counters. For tests only; the application never includes this header.
 *
 * Everything here may be called from any thread. Faults are process-wide and one-shot unless
 * a count says otherwise; qxsdk_test_reset clears every control.
 */
#ifndef QXSDK_QXSDK_TEST_H
#define QXSDK_QXSDK_TEST_H

#include "qxsdk.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---------------------------------------------------------------------------------------
 * General
 * ------------------------------------------------------------------------------------- */

/* Clears faults, counters, probe overrides and the backend/sysfs overrides. Cameras already
 * plugged stay. */
QXSDK_API void qxsdk_test_reset(void);

/* Overrides QXSDK_BACKENDS for the next qxsdk_initialize ("virtual", "v4l2", "virtual,v4l2");
 * null goes back to the environment. */
QXSDK_API void qxsdk_test_set_backends(const char* backends);

/* Number of calls of the public function `function_name` (for example "qxsdk_open_device")
 * since the last reset; 0 for a function never called. */
QXSDK_API long qxsdk_test_get_call_count(const char* function_name);
QXSDK_API void qxsdk_test_reset_call_counts(void);

/* ---------------------------------------------------------------------------------------
 * Virtual cameras
 * ------------------------------------------------------------------------------------- */

typedef struct qxsdk_test_camera_config {
    const char* id;               /* reported id; null: the camera reports no id */
    const char* name;             /* reported name; null: the camera reports no name */
    int32_t transport;            /* QXSDK_TRANSPORT_* (default QXSDK_TRANSPORT_VIRTUAL) */
    uint32_t capabilities;        /* QXSDK_CAP_* bits (default preview, properties, battery,
                                     light) */
    const int32_t* resolutions;   /* width, height pairs; null: 640x480, 1280x720, 1920x1080,
                                     3840x2160 */
    int32_t resolution_count;     /* number of pairs */
    int32_t battery_percent;      /* below 0: no battery property (default 80) */
    int32_t manual_frames;        /* 1: no generated frames, only qxsdk_test_inject_frame */
    const char* picture_path;     /* JPEG shown instead of the synthetic scene; null: scene */
} qxsdk_test_camera_config;

/* Fills the defaults listed above (id and name null). */
QXSDK_API void qxsdk_test_default_camera_config(qxsdk_test_camera_config* config);

/* Plugs a virtual camera in (the SDK must be initialised): it joins the end of the device
 * list and the listener gets QXSDK_DEVICE_EVENT_ADDED with its handle. A camera plugged
 * again with an id it had before gets its old handle. Returns the handle, null on failure. */
QXSDK_API qxsdk_device_handle qxsdk_test_plug_camera(const qxsdk_test_camera_config* config);

/* Unplugs a virtual camera: its preview stops, it leaves the list and the listener gets
 * QXSDK_DEVICE_EVENT_REMOVED with the (still valid) handle. */
QXSDK_API qxsdk_error_code qxsdk_test_unplug_camera(qxsdk_device_handle device);

/* Switches generated frames of a virtual camera on or off (injected frames still flow). */
QXSDK_API qxsdk_error_code qxsdk_test_set_frame_generation(qxsdk_device_handle device, int enabled);

/* Delivers exactly this record (any layout; pointers passed on unchanged, no rotation or
 * flip) to the frame callback of a previewing virtual camera, on its capture thread, and
 * returns once the callback has returned. QXSDK_ERR_NOT_RUNNING without a preview,
 * QXSDK_ERR_BUSY from inside that camera's own frame callback. */
QXSDK_API qxsdk_error_code qxsdk_test_inject_frame(qxsdk_device_handle device,
                                                   const qxsdk_image* image);

/* Frames delivered to the callback since the preview started (generated and injected). */
QXSDK_API long long qxsdk_test_get_frame_count(qxsdk_device_handle device);

/* Sets the battery level a virtual camera reports. */
QXSDK_API qxsdk_error_code qxsdk_test_set_battery(qxsdk_device_handle device, int percent);

/* Replaces the properties a virtual camera lists by these `count` records, listed exactly so:
 * their order, duplicate ids, any type, flags and bounds (NaN and infinities included). Each
 * value starts at its record's default; reads and writes find the first record of an id.
 * A count of 0 leaves the camera without properties. */
QXSDK_API qxsdk_error_code qxsdk_test_set_camera_properties(qxsdk_device_handle device,
                                                            const qxsdk_property_info* infos,
                                                            int count);

/* Sets the value a virtual camera reports for a property, unchecked (any double).
 * QXSDK_ERR_OUT_OF_RANGE for an id it does not list. */
QXSDK_API qxsdk_error_code qxsdk_test_set_property_value(qxsdk_device_handle device, int id,
                                                         double value);

/* ---------------------------------------------------------------------------------------
 * Faults
 * ------------------------------------------------------------------------------------- */

typedef enum qxsdk_test_fault {
    QXSDK_TEST_FAULT_OPEN = 1,            /* qxsdk_open_device returns `value` (e.g. -3) */
    QXSDK_TEST_FAULT_START_PREVIEW = 2,   /* qxsdk_start_preview returns `value` (e.g. -6, -9) */
    QXSDK_TEST_FAULT_GET_DEVICE_NULL = 3, /* qxsdk_get_device returns null */
    QXSDK_TEST_FAULT_TRANSPORT = 4,       /* qxsdk_device_get_transport returns `value` (e.g. 2) */
    QXSDK_TEST_FAULT_NAME_NULL = 5,       /* qxsdk_device_get_name returns null */
    QXSDK_TEST_FAULT_ID_NULL = 6,         /* qxsdk_device_get_id returns null */
    QXSDK_TEST_FAULT_RESOLUTION = 7,      /* qxsdk_device_get_resolution returns `value` */
    QXSDK_TEST_FAULT_DEVICE_COUNT = 8,    /* qxsdk_get_device_count returns `value` */
    QXSDK_TEST_FAULT_SET_ROTATION = 9,    /* qxsdk_set_rotation returns `value` */
    QXSDK_TEST_FAULT_GET_PROPERTY = 10,   /* qxsdk_get_property returns `value` */
    QXSDK_TEST_FAULT_LIST_PROPERTIES = 11,/* qxsdk_list_properties returns `value` */
    QXSDK_TEST_FAULT_RESET_PROPERTIES = 12,/* qxsdk_reset_properties returns `value` */
    QXSDK_TEST_FAULT_INITIALIZE = 13,     /* qxsdk_initialize returns `value` */
    QXSDK_TEST_FAULT_PROPERTY_COUNT = 14  /* qxsdk_list_properties answers QXSDK_OK with
                                             *count = `value` (any number), writing at most
                                             the capacity it was given */
} qxsdk_test_fault;

/* Makes the next `times` calls (at least 1) of the function take the fault, on any device. */
QXSDK_API void qxsdk_test_inject_fault(qxsdk_test_fault fault, int value, int times);
QXSDK_API void qxsdk_test_clear_faults(void);

/* ---------------------------------------------------------------------------------------
 * Diagnostics probe
 * ------------------------------------------------------------------------------------- */

/* Replaces what the probe finds by these entries (copied; version fields ignored). A
 * negative count goes back to the real probe. */
QXSDK_API void qxsdk_test_set_probe_entries(const qxsdk_probe_device_info* entries, int count);

/* Queues a result for the next probe call: a negative value is returned as the error; a
 * value >= 0 is returned as the number found and min(capacity, value, entries) entries are
 * filled. Queued results are used one per call, in order. */
QXSDK_API void qxsdk_test_queue_probe_result(int result);

/* Reads devices from a fake tree: `sysfs_root` stands for /sys and `udev_data_root` for
 * /run/udev/data (either may be null for the real one). Affects the probe and, for a V4L2
 * backend initialised afterwards, the enumeration. */
QXSDK_API void qxsdk_test_set_sysfs_root(const char* sysfs_root, const char* udev_data_root);

/* ---------------------------------------------------------------------------------------
 * V4L2 format conversion and control mapping, without a device
 * ------------------------------------------------------------------------------------- */

/* Converts one captured buffer of the V4L2 pixel format `fourcc` (MJPG, YUYV, NV12, BGR3,
 * RGB3, GREY, ...) to BGRX rows in `dst` (dst_stride bytes apart, at least width x 4).
 * src_stride 0 means packed rows. QXSDK_ERR_UNSUPPORTED for an unknown format,
 * QXSDK_ERR_STREAM for a buffer that does not decode or is too short. */
QXSDK_API qxsdk_error_code qxsdk_test_convert_v4l2_frame(uint32_t fourcc, const uint8_t* src,
                                                         int src_size, int width, int height,
                                                         int src_stride, uint8_t* dst,
                                                         int dst_stride);

/* Describes the property that a V4L2 control (as VIDIOC_QUERYCTRL reports it) becomes.
 * QXSDK_ERR_UNSUPPORTED when the control maps to no property. */
QXSDK_API qxsdk_error_code qxsdk_test_describe_v4l2_control(uint32_t cid, int32_t v4l2_type,
                                                            int32_t minimum, int32_t maximum,
                                                            int32_t step, int32_t default_value,
                                                            uint32_t v4l2_flags,
                                                            qxsdk_property_info* info);

/* Converts a V4L2 control value into the property value, and a property value into the V4L2
 * control and value that are written for it. */
QXSDK_API qxsdk_error_code qxsdk_test_v4l2_to_property_value(uint32_t cid, int32_t v4l2_value,
                                                             double* value);
QXSDK_API qxsdk_error_code qxsdk_test_property_to_v4l2_value(int property_id, double value,
                                                             uint32_t* cid, int32_t* v4l2_value);

/* An emulated V4L2 device node for the V4L2 backend on a fake tree: the camera whose node
 * is `devnode` (for a fake tree below R, the node videoN is R/dev/videoN) talks to this
 * instead of a driver. Sizes in one or two formats, frames at 30 fps that all carry
 * `frame`. Controls: brightness -64..64; power line frequency, a menu naming off, 60 Hz and
 * auto (not 50 Hz); exposure, a menu naming manual and aperture priority; exposure time
 * 3..2047, refused with EACCES unless exposure is manual; autofocus. Values a menu does not
 * name are refused with EINVAL. Takes effect for cameras that appear afterwards. */
typedef struct qxsdk_test_v4l2_device {
    const char* devnode;
    uint32_t fourcc;               /* V4L2 pixel format, e.g. 'YUYV' */
    int32_t width;
    int32_t height;
    const uint8_t* frame;          /* copied */
    int32_t frame_size;
    int32_t open_errno;            /* open() fails with this errno (0: it works) */
    int32_t streamon_errno;        /* VIDIOC_STREAMON fails with this errno (EBUSY: in use) */
    int32_t frames_before_error;   /* VIDIOC_DQBUF fails after this many frames (-1: never) */
    int32_t dqbuf_errno;           /* ... with this errno (ENODEV: unplugged) */
    int32_t deliver_frames;        /* 0: the node never becomes readable */
    /* A second format at the same size (0: none), with its own frame bytes. streamon_errno
     * applies to streams of the first format only when a second one is offered. */
    uint32_t second_fourcc;
    const uint8_t* second_frame;   /* copied */
    int32_t second_frame_size;
    int32_t fps;                   /* frame rate the first format offers (0: 30) */
    int32_t second_fps;            /* ... and the second (0: 30) */
    /* Further sizes of the first format (width, height pairs; copied). Their frames repeat the
     * first four bytes of `frame` (one YUYV pixel pair). VIDIOC_S_FMT answers a size the node
     * does not list with the nearest one it does. */
    const int32_t* sizes;
    int32_t size_count;
    int32_t s_fmt_adjusts;         /* 1: S_FMT answers every size with the first one */
    int32_t cut_every;             /* every n-th frame arrives cut to 60 % of its bytes (0: none) */
} qxsdk_test_v4l2_device;

/* Installs the emulated node, or with null removes it. */
QXSDK_API void qxsdk_test_set_fake_v4l2_device(const qxsdk_test_v4l2_device* device);

/* Hot-plug on a fake tree: a V4L2 backend initialised on a fake tree watches for events sent
 * here instead of udev's. `action` "add" or "remove", `node` "video1". As with udev, an event
 * reaches only backends started before it was sent. */
QXSDK_API void qxsdk_test_send_v4l2_event(const char* action, const char* node);

/* Calls `hook` once, on the initialising thread, right after the next V4L2 backend start has
 * read the device tree and before it lists the cameras found (null: no hook). */
QXSDK_API void qxsdk_test_set_v4l2_scan_hook(void (*hook)(void* user), void* user);

/* ---------------------------------------------------------------------------------------
 * Recorder and microphone test controls
 * (filled by the recorder side; keep camera controls above this section)
 * ------------------------------------------------------------------------------------- */

/* The virtual microphone: a sine tone of `tone_hz` (default 440) with `sample_rate` Hz
 * (default 48000) and `channels` (default 2), named `name` (null: "Virtual Microphone").
 * enabled 1 makes it the default audio input, ahead of the system's; 0 removes it. The
 * environment variable QXSDK_VIRTUAL_MICROPHONE=1 enables it with the defaults. */
QXSDK_API void qxsdk_test_set_virtual_microphone(int enabled, int sample_rate, int channels,
                                                 int tone_hz, const char* name);

/* The system's audio inputs (PulseAudio): 1 used, 0 hidden, -1 as QXSDK_BACKENDS says
 * (unset, or a list naming "pulse" or "v4l2": used; "virtual" alone: hidden). */
QXSDK_API void qxsdk_test_set_system_audio(int mode);

typedef enum qxsdk_test_recorder_fault {
    QXSDK_TEST_RECORDER_FAULT_CREATE = 1,      /* the next qxsdk_recorder_create returns null */
    QXSDK_TEST_RECORDER_FAULT_START = 2,       /* the next qxsdk_recorder_start returns `value`
                                                  (0: QXSDK_ERR_FAILED) after creating the file,
                                                  which it then removes */
    QXSDK_TEST_RECORDER_FAULT_AUDIO_START = 3, /* the audio input of the next start with audio
                                                  cannot be started: QXSDK_ERR_AUDIO_INPUT */
    QXSDK_TEST_RECORDER_FAULT_AUDIO_LOST = 4,  /* the audio input of the next start with audio
                                                  fails `value` ms after it started */
    QXSDK_TEST_RECORDER_FAULT_WRITE = 5,       /* writing the file of the next started recording
                                                  fails once `value` bytes are written (as a
                                                  full disk would): error event
                                                  QXSDK_ERR_RECORDER_DISK_FULL */
    QXSDK_TEST_RECORDER_FAULT_AUDIO_STALL = 6  /* the thread that reads the audio input of the
                                                  next start with audio stops reading once, for
                                                  `value` ms, half a second after the start
                                                  once the first sound came (a busy machine) */
} qxsdk_test_recorder_fault;

/* One-shot recorder faults, consumed by the call they name. */
QXSDK_API void qxsdk_test_inject_recorder_fault(qxsdk_test_recorder_fault fault, int value);

/* 1: qxsdk_recorder_push_video_frame waits for room in the encoder queue instead of dropping
 * the frame (throughput measurements); 0: frames are dropped and counted when it is full. */
QXSDK_API void qxsdk_test_set_recorder_blocking(int enabled);

/* Makes the encoder of recorders started afterwards spend `milliseconds` more on each video
 * frame, as a slow machine would (0: off). */
QXSDK_API void qxsdk_test_set_recorder_encoder_delay(int milliseconds);

/* Clears the controls of this section (qxsdk_test_reset clears them too). */
QXSDK_API void qxsdk_test_reset_recorder(void);

/* --- end of recorder and microphone test controls --- */

#ifdef __cplusplus
}
#endif

#endif /* QXSDK_QXSDK_TEST_H */

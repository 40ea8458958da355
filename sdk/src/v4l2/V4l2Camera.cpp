/*
 * Captures video from one V4L2 node, hands usable frames to a FrameSink as BGRX and maps the
 * node's controls to SDK properties. open fills m_modes and m_controls; startStream picks a mode,
 * sets up format and buffers, runs captureLoop on m_worker and blocks until that thread reports a
 * first frame or an error through m_startState. stopStream wakes and ends the thread, after which
 * teardownStream gives the buffers back, so the node has to stay open until both are done. Device
 * calls go through V4l2Io, which is either the system or an emulated device.
 */
#include "v4l2/V4l2Camera.h"

#include "core/Log.h"
#include "v4l2/V4l2Io.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <numeric>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace qxsdk {

namespace {
// The number asked for; the driver may grant another, and startStreamIn works with whatever it
// gets from two upwards.
constexpr int kBufferCount = 4;
// Shorter than kStallMs, so a camera that is silent from the start is answered by the wait in
// startStreamIn before captureLoop gives up on its own.
constexpr auto kFirstFrameTimeout = std::chrono::seconds(4);
// Summed up in poll slices of 500 ms: ten quiet slices in a row reach it.
constexpr int kStallMs = 5000;

// The frame rate a preview asks a camera for.
constexpr double kPreviewFps = 30.0;

// Decides in startStream whether a retry makes sense: a mode that is compressed already has no
// leaner one to fall back to.
bool isCompressed(uint32_t fourcc)
{
    return fourcc == V4L2_PIX_FMT_MJPEG || fourcc == V4L2_PIX_FMT_JPEG;
}

// Lower is cheaper to turn into BGRX.
int formatCost(uint32_t fourcc)
{
    // Only the order of these ranks matters, as chooseMode uses them to break ties between equal
    // frame rates. The compressed formats come late because they must be decoded first.
    switch (fourcc) {
    case V4L2_PIX_FMT_YUYV: return 0;
    case V4L2_PIX_FMT_UYVY: return 1;
    case V4L2_PIX_FMT_NV12: return 2;
    case V4L2_PIX_FMT_YUV420: return 3;
    case V4L2_PIX_FMT_BGR24: return 4;
    case V4L2_PIX_FMT_RGB24: return 5;
    case V4L2_PIX_FMT_MJPEG: return 6;
    case V4L2_PIX_FMT_JPEG: return 7;
    default: return 8;
    }
}

// Walks the frame intervals of one format and size and keeps the highest rate. An interval is the
// time per frame in seconds, so the rate is its inverse: 1/30 gives 30, 1001/30000 gives about
// 29.97.
double bestFps(v4l2::V4l2Io& sys, int fd, uint32_t fourcc, int width, int height)
{
    v4l2_frmivalenum iv{};
    iv.pixel_format = fourcc;
    iv.width = uint32_t(width);
    iv.height = uint32_t(height);
    double best = 0;
    for (iv.index = 0; sys.ioctl(fd, VIDIOC_ENUM_FRAMEINTERVALS, &iv) == 0; ++iv.index) {
        // For a stepwise or continuous range the shortest interval is the highest rate, so its
        // minimum is all that is needed.
        const v4l2_fract f = iv.type == V4L2_FRMIVAL_TYPE_DISCRETE ? iv.discrete : iv.stepwise.min;
        // Guards the division against an interval of zero.
        if (f.numerator > 0)
            best = std::max(best, double(f.denominator) / f.numerator);
        // A range is described by a single entry; there is nothing further to enumerate.
        if (iv.type != V4L2_FRMIVAL_TYPE_DISCRETE)
            break;
    }
    // A driver that lists no usable interval is taken to manage 30 fps, so its modes still compete
    // in chooseMode.
    return best > 0 ? best : 30.0;
}

// Unpacks the code lowest byte first, which is how V4L2 packs it: V4L2_PIX_FMT_MJPEG reads "MJPG".
// The result points into out, so it lives as long as the caller's array.
const char* fourccText(uint32_t fourcc, char out[5])
{
    for (int i = 0; i < 4; ++i)
        out[i] = char((fourcc >> (8 * i)) & 0xFF);
    out[4] = '\0';
    return out;
}
} // namespace

// Takes the error as a value because logging or cleanup may change errno; callers that do either
// first save it in a local.
qxsdk_error_code errnoToResult(int error)
{
    switch (error) {
    case EBUSY: return QXSDK_ERR_BUSY;
    case EACCES:
    case EPERM: return QXSDK_ERR_ACCESS_DENIED;
    // A missing node counts as a lost device too, since the node of an unplugged camera
    // disappears.
    case ENODEV:
    case ENXIO:
    case ENOENT: return QXSDK_ERR_DEVICE_GONE;
    case ENOMEM: return QXSDK_ERR_NO_MEMORY;
    case EINVAL: return QXSDK_ERR_INVALID_ARGUMENT;
    default: return QXSDK_ERR_IO;
    }
}

// The V4l2Io is bound here for the camera's whole life, so installing or removing a fake device
// later does not switch a camera that exists already.
V4l2Camera::V4l2Camera(std::string devnode)
    : m_devnode(std::move(devnode))
    , m_io(v4l2::io())
{
}

V4l2Camera::~V4l2Camera()
{
    close();
}

// Uses a descriptor of its own that is closed again before returning, so no V4l2Camera is needed.
// On a failed open the error comes from errno; otherwise listModes sets it.
std::vector<V4l2Camera::Mode> V4l2Camera::queryModes(const std::string& devnode,
                                                     qxsdk_error_code* error)
{
    v4l2::V4l2Io& sys = v4l2::io();
    const int fd = sys.open(devnode.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = errnoToResult(errno);
        return {};
    }
    std::vector<Mode> modes = listModes(sys, fd, error);
    sys.close(fd);
    return modes;
}

// Expands formats, then sizes, then the best rate into a flat list, in the driver's order. Formats
// the converter cannot handle are left out, so each mode listed can be turned into BGRX. An empty
// list with QXSDK_OK means a capture node without a usable format.
std::vector<V4l2Camera::Mode> V4l2Camera::listModes(v4l2::V4l2Io& sys, int fd,
                                                    qxsdk_error_code* error)
{
    std::vector<Mode> modes;
    *error = QXSDK_OK;
    v4l2_capability cap{};
    // capabilities describes the whole device, device_caps this one node. A camera may also have a
    // metadata node, which only device_caps tells apart. A failed query leaves 0 and is refused
    // below as unsupported.
    const uint32_t caps = sys.ioctl(fd, VIDIOC_QUERYCAP, &cap) == 0
                              ? ((cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps
                                                                            : cap.capabilities)
                              : 0;
    if (!(caps & V4L2_CAP_VIDEO_CAPTURE) || !(caps & V4L2_CAP_STREAMING)) {
        *error = QXSDK_ERR_UNSUPPORTED;
        return modes;
    }
    // Candidates for drivers that give a range instead of a list; they are not used for discrete
    // sizes.
    static const Size kStandard[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 720},
                                     {1280, 960}, {1600, 1200}, {1920, 1080}, {2592, 1944},
                                     {3264, 2448}, {3840, 2160}};
    v4l2_fmtdesc fmt{};
    fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    for (fmt.index = 0; sys.ioctl(fd, VIDIOC_ENUM_FMT, &fmt) == 0; ++fmt.index) {
        if (!v4l2::FrameConverter::supports(fmt.pixelformat))
            continue;
        v4l2_frmsizeenum fs{};
        fs.pixel_format = fmt.pixelformat;
        for (fs.index = 0; sys.ioctl(fd, VIDIOC_ENUM_FRAMESIZES, &fs) == 0; ++fs.index) {
            if (fs.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
                const int w = int(fs.discrete.width), h = int(fs.discrete.height);
                modes.push_back({fmt.pixelformat, w, h, bestFps(sys, fd, fmt.pixelformat, w, h)});
                continue;
            }
            // Stepwise or continuous: offer the usual sizes that fit.
            const auto& sw = fs.stepwise;
            for (const Size& s : kStandard) {
                const uint32_t w = uint32_t(s.width), h = uint32_t(s.height);
                if (w < sw.min_width || w > sw.max_width || h < sw.min_height || h > sw.max_height)
                    continue;
                // The size must lie on the driver's grid, counted from the minimum. With a minimum
                // of 48 and a step of 32, width 640 is dropped: 592 % 32 is 16. A step of 0 or 1
                // allows every value and also keeps the modulo away from zero.
                if (sw.step_width > 1 && (w - sw.min_width) % sw.step_width)
                    continue;
                if (sw.step_height > 1 && (h - sw.min_height) % sw.step_height)
                    continue;
                modes.push_back({fmt.pixelformat, s.width, s.height,
                                 bestFps(sys, fd, fmt.pixelformat, s.width, s.height)});
            }
            // A range comes as one entry that covers all sizes of the format, so the enumeration
            // ends here.
            break;
        }
    }
    return modes;
}

// Several formats usually offer the same size, so duplicates are dropped before sorting.
std::vector<Size> V4l2Camera::sizesOf(const std::vector<Mode>& modes)
{
    std::vector<Size> sizes;
    for (const Mode& m : modes) {
        if (std::find(sizes.begin(), sizes.end(), Size{m.width, m.height}) == sizes.end())
            sizes.push_back({m.width, m.height});
    }
    std::sort(sizes.begin(), sizes.end(), [](const Size& a, const Size& b) {
        // Areas are computed in 64 bits. Equal areas are ordered by width, 1280x960 before
        // 1600x768, which makes the order independent of how the driver lists them.
        const long long aa = 1LL * a.width * a.height, bb = 1LL * b.width * b.height;
        return aa != bb ? aa < bb : a.width < b.width;
    });
    return sizes;
}

// Looks at exact size matches only and leaves *mode untouched when there are none. YUYV at 30
// against MJPEG at 60 counts as 30 against 30, so the cheaper YUYV wins; YUYV at 5 against MJPEG
// at 30 goes to MJPEG.
bool V4l2Camera::chooseMode(const std::vector<Mode>& modes, int width, int height, Mode* mode)
{
    // A mode counts with the frame rate the preview really asks for: more is never used.
    const auto rate = [](const Mode& m) { return std::min(m.fps, kPreviewFps); };
    const Mode* best = nullptr;
    for (const Mode& m : modes) {
        if (m.width != width || m.height != height)
            continue;
        // Frame rates within half a frame count as equal; then the cheaper format wins.
        if (!best || rate(m) > rate(*best) + 0.5
            || (std::abs(rate(m) - rate(*best)) <= 0.5 && formatCost(m.fourcc) < formatCost(best->fourcc)))
            best = &m;
    }
    if (best)
        *mode = *best;
    return best != nullptr;
}

// Does nothing on a camera that is open already. A node without usable modes still opens, so its
// properties can be used; startStream then answers QXSDK_ERR_RESOLUTION.
qxsdk_error_code V4l2Camera::open()
{
    if (m_fd >= 0)
        return QXSDK_OK;
    const int fd = m_io.open(m_devnode.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, because logging may overwrite errno before it is translated.
        const int e = errno;
        logf(QXSDK_LOG_WARNING, "v4l2", "cannot open %s: %s", m_devnode.c_str(), std::strerror(e));
        return errnoToResult(e);
    }
    m_fd = fd;
    qxsdk_error_code error = QXSDK_OK;
    m_modes = listModes(m_io, m_fd, &error);
    loadControls();
    return QXSDK_OK;
}

// The order matters: the thread must be gone before its buffers are released, and releasing them
// needs m_fd, so the descriptor goes last. Can be called repeatedly, and the destructor relies on
// that.
void V4l2Camera::close()
{
    stopStream();
    teardownStream();
    if (m_fd >= 0)
        m_io.close(m_fd);
    m_fd = -1;
    m_controls.clear();
}

// Builds m_controls from what the driver reports, keeping those that describeControl accepts.
// Needs an open m_fd.
void V4l2Camera::loadControls()
{
    m_controls.clear();
    v4l2_queryctrl q{};
    q.id = V4L2_CTRL_FLAG_NEXT_CTRL;
    // With the NEXT_CTRL flag the driver answers with the first control above the given id and
    // writes that id into q. The flag is lost in the process and has to be set again before each
    // round, also on the continue path; otherwise the same control would be asked for again and
    // the loop would not end.
    while (m_io.ioctl(m_fd, VIDIOC_QUERYCTRL, &q) == 0) {
        v4l2::ControlQuery query;
        query.cid = q.id;
        query.type = int32_t(q.type);
        query.minimum = q.minimum;
        query.maximum = q.maximum;
        query.step = q.step;
        query.defaultValue = q.default_value;
        query.flags = q.flags;
        qxsdk_property_info info;
        if (v4l2::describeControl(query, &info)) {
            const v4l2::ControlMapping* mapping = v4l2::mappingForControl(q.id);
            std::vector<int32_t> menu;
            if (mapping->kind == v4l2::ControlKind::Direct
                && info.type == QXSDK_PROPERTY_TYPE_MENU) {
                // Drivers may leave values of a menu out: only the named ones are offered.
                menu = menuEntries(q.id, int32_t(info.min_value), int32_t(info.max_value));
                // A menu without a single named entry has no value to offer, so the control is
                // left out.
                if (menu.empty()) {
                    q.id |= V4L2_CTRL_FLAG_NEXT_CTRL;
                    continue;
                }
                int32_t step = 0;
                // The step is the greatest common divisor of the gaps: entries 0, 2 and 3 have
                // gaps 2 and 1 and give 1, entries 1 and 3 give 2. A single entry leaves the step
                // at 0.
                for (size_t i = 1; i < menu.size(); ++i)
                    step = std::gcd(step, menu[i] - menu[i - 1]);
                info.min_value = menu.front();
                info.max_value = menu.back();
                info.step = step;
                // The default may be one of the entries left out; the lowest named entry takes its
                // place.
                if (std::find(menu.begin(), menu.end(), int32_t(info.default_value)) == menu.end())
                    info.default_value = menu.front();
            }
            // Keeps the driver's raw default beside the described one, because resetProperties
            // writes it without going through the mapping.
            m_controls.push_back(Control{info, *mapping, q.default_value, std::move(menu)});
            if (q.id == V4L2_CID_EXPOSURE_AUTO) {
                // Prefer full automatic exposure when the menu offers it.
                v4l2_querymenu menu{};
                menu.id = q.id;
                menu.index = V4L2_EXPOSURE_AUTO;
                // setProperty hands this value to toControlValue. A driver that does not name the
                // automatic entry gets aperture priority instead.
                m_exposureAuto = m_io.ioctl(m_fd, VIDIOC_QUERYMENU, &menu) == 0
                                     ? V4L2_EXPOSURE_AUTO
                                     : V4L2_EXPOSURE_APERTURE_PRIORITY;
            }
        }
        q.id |= V4L2_CTRL_FLAG_NEXT_CTRL;
    }
    std::sort(m_controls.begin(), m_controls.end(),
              [](const Control& a, const Control& b) { return a.info.id < b.info.id; });
}

// Probes each index, as a driver refuses those it does not support. Starts at 0 even for a
// negative minimum, and stops after index 255 so that a huge maximum cannot cause an endless run
// of calls.
std::vector<int32_t> V4l2Camera::menuEntries(uint32_t cid, int32_t minimum, int32_t maximum)
{
    std::vector<int32_t> named;
    for (int32_t index = std::max(minimum, 0); index <= maximum && index < 256; ++index) {
        v4l2_querymenu menu{};
        menu.id = cid;
        menu.index = uint32_t(index);
        if (m_io.ioctl(m_fd, VIDIOC_QUERYMENU, &menu) == 0)
            named.push_back(index);
    }
    return named;
}

std::vector<qxsdk_property_info> V4l2Camera::properties()
{
    std::vector<qxsdk_property_info> out;
    for (const Control& c : m_controls)
        out.push_back(c.info);
    return out;
}

// Reads the current value from the device each time, so changes made by an automatic mode show. An
// id without a control on this camera is out of range, which is also the answer after close.
qxsdk_error_code V4l2Camera::getProperty(int id, double* value)
{
    for (const Control& c : m_controls) {
        if (c.info.id != id)
            continue;
        v4l2_control ctrl{};
        ctrl.id = c.mapping.cid;
        if (m_io.ioctl(m_fd, VIDIOC_G_CTRL, &ctrl) != 0)
            return errnoToResult(errno);
        *value = v4l2::toPropertyValue(c.mapping, ctrl.value);
        return QXSDK_OK;
    }
    return QXSDK_ERR_OUT_OF_RANGE;
}

// The value is snapped to the property's step, mapped to the driver's numbers and, for a menu,
// moved to an entry that exists.
qxsdk_error_code V4l2Camera::setProperty(int id, double value)
{
    for (const Control& c : m_controls) {
        if (c.info.id != id)
            continue;
        if (!(c.info.flags & QXSDK_PROPERTY_FLAG_WRITABLE))
            return QXSDK_ERR_READ_ONLY;
        v4l2_control ctrl{};
        ctrl.id = c.mapping.cid;
        ctrl.value = v4l2::toControlValue(c.mapping, snapToStep(c.info, value), m_exposureAuto);
        // If the mapped value is 1 and the entries are 0, 2 and 3, then 0 and 2 are equally near
        // and min_element keeps the first, 0.
        if (!c.menu.empty()) {
            // The nearest named entry (the step of unevenly spaced entries lands between).
            ctrl.value = *std::min_element(c.menu.begin(), c.menu.end(), [&](int32_t a, int32_t b) {
                return std::abs(a - ctrl.value) < std::abs(b - ctrl.value);
            });
        }
        if (m_io.ioctl(m_fd, VIDIOC_S_CTRL, &ctrl) != 0) {
            const int e = errno;
            logf(QXSDK_LOG_WARNING, "v4l2", "writing property %d failed: %s", id, std::strerror(e));
            // A value an automatic mode holds (exposure time under automatic exposure) is
            // refused with EACCES: the property is read-only for now, the device is usable.
            return e == EACCES ? QXSDK_ERR_READ_ONLY : errnoToResult(e);
        }
        return QXSDK_OK;
    }
    return QXSDK_ERR_OUT_OF_RANGE;
}

// Stops early only when the device is gone. Other refusals are passed over so that one stubborn
// control does not keep the rest from being reset.
qxsdk_error_code V4l2Camera::resetProperties()
{
    // Modes first: a value that an automatic mode holds cannot be written.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Control& c : m_controls) {
            const bool mode = c.mapping.kind != v4l2::ControlKind::Direct;
            // Pass 0 takes the controls whose mapping is not Direct, pass 1 the Direct ones.
            if (mode != (pass == 0) || !(c.info.flags & QXSDK_PROPERTY_FLAG_WRITABLE))
                continue;
            v4l2_control ctrl{};
            ctrl.id = c.mapping.cid;
            ctrl.value = c.v4l2Default;
            if (m_io.ioctl(m_fd, VIDIOC_S_CTRL, &ctrl) != 0 && (errno == ENODEV || errno == ENXIO))
                return QXSDK_ERR_DEVICE_GONE;
        }
    }
    return QXSDK_OK;
}

// Ends a running stream first, since the driver does not take a new format while buffers are
// allocated. Then tries the best mode, with one fallback for lack of bandwidth.
qxsdk_error_code V4l2Camera::startStream(int width, int height, FrameSink* sink)
{
    if (m_fd < 0)
        return QXSDK_ERR_NOT_OPEN;
    stopStream();
    teardownStream();

    Mode mode{};
    if (!chooseMode(m_modes, width, height, &mode))
        return QXSDK_ERR_RESOLUTION;
    qxsdk_error_code rc = startStreamIn(mode, width, height, sink);
    // m_streamOnErrno is non-zero only if STREAMON itself failed, so failures in earlier steps do
    // not lead here. The failed attempt has torn itself down, which lets the second one set
    // another format.
    if (rc != QXSDK_OK && m_streamOnErrno == ENOSPC && !isCompressed(mode.fourcc)) {
        // Not enough USB bandwidth for uncompressed frames (another camera on the hub, a large
        // size on USB 2): the compressed format at the same size needs far less.
        for (const Mode& m : m_modes) {
            if (m.width == width && m.height == height && isCompressed(m.fourcc)) {
                char fcc[5];
                logf(QXSDK_LOG_WARNING, "v4l2", "%s: not enough USB bandwidth; trying %s", m_devnode.c_str(),
                     fourccText(m.fourcc, fcc));
                rc = startStreamIn(m, width, height, sink);
                break;
            }
        }
    }
    return rc;
}

// Runs the steps in the order V4L2 needs: format, frame rate, buffers, queueing, STREAMON. Only
// then does the capture thread start, and success is reported once it has seen a usable frame.
qxsdk_error_code V4l2Camera::startStreamIn(const Mode& mode, int width, int height, FrameSink* sink)
{
    m_streamOnErrno = 0;
    // Takes errno as an argument, so it is captured before the log call and the teardown can
    // change it.
    auto fail = [&](const char* what, int e) {
        logf(QXSDK_LOG_ERROR, "v4l2", "%s on %s failed: %s", what, m_devnode.c_str(),
             std::strerror(e));
        teardownStream();
        return e == EBUSY ? QXSDK_ERR_BUSY : errnoToResult(e);
    };

    v4l2_format fmt{};
    fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    fmt.fmt.pix.width = uint32_t(width);
    fmt.fmt.pix.height = uint32_t(height);
    fmt.fmt.pix.pixelformat = mode.fourcc;
    fmt.fmt.pix.field = V4L2_FIELD_NONE;
    if (m_io.ioctl(m_fd, VIDIOC_S_FMT, &fmt) != 0)
        return fail("VIDIOC_S_FMT", errno);
    // S_FMT succeeds even when the driver substitutes something else, so the answer has to be
    // compared. Frames of another size would not fit the converter and m_bgrx.
    if (int(fmt.fmt.pix.width) != width || int(fmt.fmt.pix.height) != height
        || fmt.fmt.pix.pixelformat != mode.fourcc) {
        teardownStream();
        return QXSDK_ERR_RESOLUTION;
    }
    v4l2_streamparm parm{};
    parm.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    parm.parm.capture.timeperframe.numerator = 1;
    // Rounds to a whole rate: 29.97 becomes 30, and a 60 fps mode is held to 30.
    parm.parm.capture.timeperframe.denominator = uint32_t(std::min(mode.fps, kPreviewFps) + 0.5);
    m_io.ioctl(m_fd, VIDIOC_S_PARM, &parm); // best effort

    // The driver's line length goes along because rows may be padded beyond the visible width.
    const qxsdk_error_code rc = m_converter.configure(mode.fourcc, width, height,
                                                      int(fmt.fmt.pix.bytesperline));
    if (rc != QXSDK_OK) {
        teardownStream();
        return rc;
    }
    m_width = width;
    m_height = height;
    // Four bytes per pixel, 1,228,800 for 640x480. Must be done before the thread starts, which
    // writes here without a lock.
    m_bgrx.assign(size_t(width) * height * 4, 0);

    v4l2_requestbuffers req{};
    req.count = kBufferCount;
    req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    req.memory = V4L2_MEMORY_MMAP;
    if (m_io.ioctl(m_fd, VIDIOC_REQBUFS, &req) != 0)
        return fail("VIDIOC_REQBUFS", errno);
    // With a single buffer the driver would have nothing to fill while a frame is being converted.
    if (req.count < 2) {
        teardownStream();
        return QXSDK_ERR_NO_MEMORY;
    }
    for (uint32_t i = 0; i < req.count; ++i) {
        v4l2_buffer buf{};
        buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buf.memory = V4L2_MEMORY_MMAP;
        buf.index = i;
        if (m_io.ioctl(m_fd, VIDIOC_QUERYBUF, &buf) != 0)
            return fail("VIDIOC_QUERYBUF", errno);
        void* start = m_io.mmap(buf.length, m_fd, off_t(buf.m.offset));
        if (start == MAP_FAILED)
            return fail("mmap", errno);
        // Recorded before queueing, so that teardownStream unmaps it if QBUF fails.
        m_buffers.push_back(Buffer{start, buf.length});
        if (m_io.ioctl(m_fd, VIDIOC_QBUF, &buf) != 0)
            return fail("VIDIOC_QBUF", errno);
    }
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (m_io.ioctl(m_fd, VIDIOC_STREAMON, &type) != 0) {
        m_streamOnErrno = errno;
        return fail("VIDIOC_STREAMON", m_streamOnErrno);
    }
    // Tells teardownStream that a STREAMOFF is due.
    m_streamOn = true;

    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    {
        // Reset before the thread starts; a result left from the previous stream would end the
        // wait below at once.
        std::lock_guard<std::mutex> lock(m_startMutex);
        m_startState = 0;
    }
    m_worker.start([this, sink] { captureLoop(sink); });
    std::unique_lock<std::mutex> lock(m_startMutex);
    // The predicate covers both spurious wake-ups and a signal that arrives before the wait
    // begins.
    if (!m_startCv.wait_for(lock, kFirstFrameTimeout, [&] { return m_startState != 0; })) {
        // Must be released before stopStream: the capture thread may be waiting for this mutex in
        // signalStart, and joining it while holding the lock would deadlock.
        lock.unlock();
        logf(QXSDK_LOG_ERROR, "v4l2", "no frame from %s within %lld s", m_devnode.c_str(),
             (long long)std::chrono::duration_cast<std::chrono::seconds>(kFirstFrameTimeout).count());
        stopStream();
        teardownStream();
        return QXSDK_ERR_STREAM;
    }
    // Error codes are negative, which is what sets them apart from 1 for a first frame.
    if (m_startState < 0) {
        const int state = m_startState;
        lock.unlock();
        stopStream();
        teardownStream();
        return state;
    }
    char fcc[5];
    logf(QXSDK_LOG_INFO, "v4l2", "%s streaming %s %dx%d at up to %.0f fps", m_devnode.c_str(),
         fourccText(mode.fourcc, fcc), width, height, mode.fps);
    return QXSDK_OK;
}

// Asks for the stop first and then writes to the eventfd, so the thread finds the request when
// poll returns. Without the write it would notice only after its slice of up to 500 ms.
void V4l2Camera::stopStream()
{
    m_worker.requestStop();
    if (m_wakeFd >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(m_wakeFd, &one, sizeof one);
    }
    // A frame callback may stop the stream from the capture thread itself. The buffers and the
    // wake descriptor are then left for a later stopStream, teardownStream or close, since
    // captureLoop is still on the stack.
    const bool own = m_worker.isCurrentThread();
    m_worker.stop();
    if (!own)
        teardownStream();
}

// Undoes whatever part of the setup was reached and resets the fields, so a repeated call finds
// nothing to do. The capture thread must not be running.
void V4l2Camera::teardownStream()
{
    if (m_fd >= 0 && m_streamOn) {
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        m_io.ioctl(m_fd, VIDIOC_STREAMOFF, &type);
    }
    m_streamOn = false;
    for (Buffer& b : m_buffers)
        m_io.munmap(b.start, b.length);
    if (!m_buffers.empty() && m_fd >= 0) {
        v4l2_requestbuffers req{};
        // A count of zero frees the driver's buffers. It follows the unmapping, since a driver may
        // refuse while buffers are still mapped, and it makes the next S_FMT possible.
        req.count = 0;
        req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        req.memory = V4L2_MEMORY_MMAP;
        m_io.ioctl(m_fd, VIDIOC_REQBUFS, &req);
    }
    m_buffers.clear();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    m_wakeFd = -1;
}

// Body of the capture thread: wait, dequeue, convert, requeue, deliver. Before the first usable
// frame an error goes to the waiting starter; after it, to the sink through streamFailed.
void V4l2Camera::captureLoop(FrameSink* sink)
{
    // The first report wins and later ones are ignored. The mutex is released before notifying, so
    // the starter does not wake up straight into a held lock.
    auto signalStart = [&](int state) {
        {
            std::lock_guard<std::mutex> lock(m_startMutex);
            if (m_startState != 0)
                return;
            m_startState = state;
        }
        m_startCv.notify_all();
    };
    bool started = false;
    int quietMs = 0;
    while (!m_worker.stopRequested()) {
        pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        const int r = m_io.poll(fds, 2, 500);
        if (m_worker.stopRequested())
            break;
        if (r < 0) {
            if (errno == EINTR)
                continue;
            signalStart(QXSDK_ERR_STREAM);
            if (started) // a start that failed is answered by the start itself
                sink->streamFailed(QXSDK_ERR_STREAM);
            return;
        }
        // POLLERR and POLLHUP go on to DQBUF as well, because its errno tells a lost device from
        // another stream error.
        if (r == 0 || !(fds[0].revents & (POLLIN | POLLERR | POLLHUP))) {
            quietMs += 500;
            if (quietMs >= kStallMs) {
                // A stalled stream is over: the owner hears of it and may start it anew.
                logf(QXSDK_LOG_WARNING, "v4l2", "%s delivered no frame for %d ms", m_devnode.c_str(),
                     quietMs);
                signalStart(QXSDK_ERR_STREAM);
                if (started)
                    sink->streamFailed(QXSDK_ERR_STREAM);
                return;
            }
            continue;
        }
        v4l2_buffer buf{};
        buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buf.memory = V4L2_MEMORY_MMAP;
        if (m_io.ioctl(m_fd, VIDIOC_DQBUF, &buf) != 0) {
            const int e = errno;
            // Readiness without a finished buffer is no failure; poll again.
            if (e == EAGAIN)
                continue;
            const qxsdk_error_code code = (e == ENODEV || e == ENXIO) ? QXSDK_ERR_DEVICE_GONE
                                                                      : QXSDK_ERR_STREAM;
            logf(QXSDK_LOG_ERROR, "v4l2", "capture from %s failed: %s", m_devnode.c_str(),
                 std::strerror(e));
            signalStart(code);
            if (started)
                sink->streamFailed(code);
            return;
        }
        // Any dequeued buffer ends the quiet time, even one whose content is damaged.
        quietMs = 0;
        bool usable = !(buf.flags & V4L2_BUF_FLAG_ERROR) && buf.bytesused > 0
                      && buf.index < m_buffers.size();
        if (usable) {
            const auto* data = static_cast<const uint8_t*>(m_buffers[buf.index].start);
            usable = m_converter.convert(data, buf.bytesused, m_bgrx.data(), m_width * 4) == QXSDK_OK;
        }
        // Requeued only after the conversion, as the driver may overwrite the buffer from here on.
        // Damaged frames are requeued too, or the driver would run out of buffers.
        m_io.ioctl(m_fd, VIDIOC_QBUF, &buf);
        if (!usable)
            continue; // a damaged frame is skipped
        // The starter is told before the first delivery, so a callback may stop the stream.
        if (!started) {
            signalStart(1);
            started = true;
        }
        // The next conversion overwrites m_bgrx, so these pixels are valid only until the call
        // returns.
        sink->deliverBgrx(m_bgrx.data(), m_width, m_height, m_width * 4);
    }
}

} // namespace qxsdk

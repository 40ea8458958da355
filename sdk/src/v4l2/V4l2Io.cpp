/*
 * Gives the camera code one interface for device calls, with two implementations behind it: one
 * passes them to the system, the other emulates a single capture node in memory. io returns the
 * emulated one while setFakeDevice has it installed, else the system. The emulation follows the
 * V4L2 sequence: open creates a Node, S_FMT chooses the frame it will deliver, REQBUFS sizes the
 * buffers from that frame, and DQBUF copies it into a queued buffer. A mutex protects the nodes
 * and control values, as the capture thread and its owner call in at the same time.
 */
#include "v4l2/V4l2Io.h"

#include "v4l2/FakeV4l2Device.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <map>
#include <memory>
#include <mutex>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <thread>
#include <utility>
#include <unistd.h>
#include <vector>

namespace qxsdk::v4l2 {

namespace {

// Holds no state, so one instance can serve all cameras and threads.
class SystemIo final : public V4l2Io
{
public:
    int open(const char* path, int flags) override { return ::open(path, flags); }
    int close(int fd) override { return ::close(fd); }
    int ioctl(int fd, unsigned long request, void* arg) override
    {
        int r;
        // A signal may interrupt a blocking ioctl; repeating it here spares each caller the check.
        // poll is not repeated in this way, and captureLoop handles EINTR itself.
        do {
            r = ::ioctl(fd, request, arg);
        } while (r < 0 && errno == EINTR);
        return r;
    }
    void* mmap(size_t length, int fd, off_t offset) override
    {
        // The mapping has to be shared, or the frames the driver writes would not be visible
        // through it.
        return ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, offset);
    }
    int munmap(void* start, size_t length) override { return ::munmap(start, length); }
    int poll(pollfd* fds, nfds_t count, int timeoutMs) override { return ::poll(fds, count, timeoutMs); }
};

// One emulated capture node: sizes in one or two formats, a few controls, frames that all carry
// the same bytes per format and size, and errors on request. Device descriptors are eventfds, so they
// are real, unique descriptors that close() releases.
class FakeIo final : public V4l2Io
{
public:
    // Copies the frames and sizes, so the caller's description may go away after the call. Missing
    // or empty frames become empty vectors.
    explicit FakeIo(const qxsdk_test_v4l2_device& d)
        : m_config(d)
        , m_devnode(d.devnode ? d.devnode : "")
        , m_frame(d.frame, d.frame + (d.frame_size > 0 ? d.frame_size : 0))
        , m_secondFrame(d.second_frame, d.second_frame + (d.second_frame && d.second_frame_size > 0 ? d.second_frame_size : 0))
    {
        // The pointers in the copy belong to the caller and are cleared once their data has been
        // taken over.
        m_config.devnode = nullptr;
        m_config.frame = nullptr;
        m_config.second_frame = nullptr;
        m_sizes.push_back({d.width, d.height});
        // The extra sizes come as a flat list of pairs: 320, 240, 160, 120 with a size_count of 2
        // adds 320x240 and 160x120 after the main size.
        for (int i = 0; d.sizes && i < d.size_count; ++i)
            m_sizes.push_back({d.sizes[2 * i], d.sizes[2 * i + 1]});
        m_config.sizes = nullptr;
    }

    int open(const char* path, int flags) override
    {
        // Other paths are opened for real, but their descriptors are not in m_fds, so ioctl below
        // answers them with ENOTTY.
        if (m_devnode != path)
            return ::open(path, flags);
        if (m_config.open_errno) {
            errno = m_config.open_errno;
            return -1;
        }
        const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        std::lock_guard<std::mutex> lock(m_mutex);
        // Each open has a Node of its own with format, buffers and frame count, so a short open to
        // list modes does not disturb a stream on another descriptor.
        m_fds[fd] = std::make_unique<Node>();
        return fd;
    }

    int close(int fd) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Erased before the real close: once closed, the number may be given to a new descriptor,
        // which must not be taken for the fake device.
        m_fds.erase(fd);
        return ::close(fd);
    }

    int ioctl(int fd, unsigned long request, void* arg) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_fds.find(fd);
        if (it == m_fds.end())
            return fail(ENOTTY);
        Node& n = *it->second;
        switch (request) {
        case VIDIOC_QUERYCAP: {
            auto* cap = static_cast<v4l2_capability*>(arg);
            std::memset(cap, 0, sizeof *cap);
            std::strcpy(reinterpret_cast<char*>(cap->card), "Fake Camera");
            // Sets V4L2_CAP_DEVICE_CAPS so that listModes reads device_caps, as it does with
            // current drivers.
            cap->capabilities = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING | V4L2_CAP_DEVICE_CAPS;
            cap->device_caps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
            return 0;
        }
        case VIDIOC_ENUM_FMT: {
            auto* f = static_cast<v4l2_fmtdesc*>(arg);
            // A second_fourcc of 0 means one format, so index 1 ends the enumeration; otherwise
            // index 2 does.
            if (f->index > (m_config.second_fourcc ? 1u : 0u))
                return fail(EINVAL);
            f->pixelformat = f->index == 0 ? m_config.fourcc : m_config.second_fourcc;
            return 0;
        }
        case VIDIOC_ENUM_FRAMESIZES: {
            auto* f = static_cast<v4l2_frmsizeenum*>(arg);
            if (!offers(f->pixel_format) || f->index >= sizesOf(f->pixel_format))
                return fail(EINVAL);
            f->type = V4L2_FRMSIZE_TYPE_DISCRETE;
            f->discrete.width = uint32_t(m_sizes[f->index].first);
            f->discrete.height = uint32_t(m_sizes[f->index].second);
            return 0;
        }
        case VIDIOC_ENUM_FRAMEINTERVALS: {
            auto* f = static_cast<v4l2_frmivalenum*>(arg);
            if (f->index != 0 || !offers(f->pixel_format))
                return fail(EINVAL);
            const int fps = f->pixel_format == m_config.fourcc ? m_config.fps : m_config.second_fps;
            f->type = V4L2_FRMIVAL_TYPE_DISCRETE;
            // One interval per size, 1/fps, with 30 when no rate is configured.
            f->discrete = {1, uint32_t(fps > 0 ? fps : 30)};
            return 0;
        }
        case VIDIOC_S_FMT: {
            // As drivers do, a size the node cannot give becomes the nearest one it lists (with
            // s_fmt_adjusts, every size but the first).
            auto* f = static_cast<v4l2_format*>(arg);
            // An unknown format falls back to the first one, which the caller notices by comparing
            // the answer.
            n.format = offers(f->fmt.pix.pixelformat) ? f->fmt.pix.pixelformat : m_config.fourcc;
            // With s_fmt_adjusts only the first size is left to choose, so a request for another
            // one comes back changed and startStreamIn ends with QXSDK_ERR_RESOLUTION.
            const size_t usable = m_config.s_fmt_adjusts ? 1 : sizesOf(n.format);
            size_t best = 0;
            for (size_t i = 1; i < usable; ++i) {
                // Nearest is measured in pixel count. With 640x480 and 320x240 listed, a request
                // for 352x288 has 101,376 pixels and lies 205,824 from the first and 24,576 from
                // the second, so 320x240 is taken. A tie keeps the earlier size.
                const auto distance = [&](size_t k) {
                    return std::abs(int64_t(m_sizes[k].first) * m_sizes[k].second
                                    - int64_t(f->fmt.pix.width) * f->fmt.pix.height);
                };
                if (distance(i) < distance(best))
                    best = i;
            }
            n.width = m_sizes[best].first;
            n.height = m_sizes[best].second;
            // A copy, because it may be resized below. n.format must be set by now, as frameOf
            // goes by it.
            n.frame = frameOf(n);
            if (best != 0) {
                // Other sizes repeat the first pixel pair of the YUYV frame.
                n.frame.resize(size_t(n.width) * size_t(n.height) * 2);
                // Two pixels take four bytes in YUYV, so i % 4 repeats that group over the whole
                // frame: 153,600 bytes for 320x240.
                for (size_t i = 4; i < n.frame.size(); ++i)
                    n.frame[i] = n.frame[i % 4];
            }
            f->fmt.pix.width = uint32_t(n.width);
            f->fmt.pix.height = uint32_t(n.height);
            f->fmt.pix.pixelformat = n.format;
            // 1280 for a width of 640. Other formats report 0 and leave the line length to the
            // converter.
            f->fmt.pix.bytesperline = n.format == V4L2_PIX_FMT_YUYV ? uint32_t(n.width * 2) : 0;
            f->fmt.pix.sizeimage = uint32_t(n.frame.size());
            return 0;
        }
        case VIDIOC_S_PARM:
            return 0;
        case VIDIOC_REQBUFS: {
            auto* r = static_cast<v4l2_requestbuffers*>(arg);
            // Sized from the current frame, so S_FMT has to come first. The 64 spare bytes make
            // the buffer longer than the frame, and a reader has to go by bytesused. A count of 0
            // frees the memory that mmap handed out, so nobody may still be reading it.
            n.buffers.assign(r->count, std::vector<uint8_t>(n.frame.size() + 64));
            n.queued.assign(r->count, false);
            return 0;
        }
        case VIDIOC_QUERYBUF: {
            auto* b = static_cast<v4l2_buffer*>(arg);
            if (b->index >= n.buffers.size())
                return fail(EINVAL);
            b->length = uint32_t(n.buffers[b->index].size());
            // The offset is just a token for the index: buffer 2 gets 8192, and mmap divides by
            // 4096 to get 2 back. It says nothing about the buffer's size.
            b->m.offset = b->index * 4096u;
            return 0;
        }
        case VIDIOC_QBUF: {
            auto* b = static_cast<v4l2_buffer*>(arg);
            if (b->index >= n.buffers.size())
                return fail(EINVAL);
            n.queued[b->index] = true;
            return 0;
        }
        case VIDIOC_DQBUF: {
            auto* b = static_cast<v4l2_buffer*>(arg);
            // With frames_before_error at 3, three frames arrive and the fourth dequeue fails; 0
            // fails the first one, and a negative value turns this off. EIO stands in when no
            // errno is configured.
            if (m_config.frames_before_error >= 0 && n.delivered >= m_config.frames_before_error)
                return fail(m_config.dqbuf_errno ? m_config.dqbuf_errno : EIO);
            // Takes the lowest queued index, not the one queued longest. A caller that requeues
            // each buffer at once therefore keeps getting buffer 0.
            for (size_t i = 0; i < n.buffers.size(); ++i) {
                if (!n.queued[i])
                    continue;
                n.queued[i] = false;
                std::memcpy(n.buffers[i].data(), n.frame.data(), n.frame.size());
                b->index = uint32_t(i);
                b->bytesused = uint32_t(n.frame.size());
                b->flags = 0;
                ++n.delivered;
                // The frame was counted just above, so a cut_every of 3 shortens frames 3, 6, 9
                // and so on. The buffer holds the whole frame; only the reported length drops to
                // 60 percent, 368,640 of 614,400 bytes.
                if (m_config.cut_every > 0 && n.delivered % m_config.cut_every == 0)
                    b->bytesused = uint32_t(n.frame.size() * 6 / 10); // cut short in transfer
                return 0;
            }
            // All buffers are in the caller's hands; captureLoop takes this as a reason to poll
            // again.
            return fail(EAGAIN);
        }
        case VIDIOC_STREAMON:
            // If there is a second format, the error hits only the first one. With ENOSPC this
            // lets the compressed fallback in startStream succeed.
            if (m_config.streamon_errno && (!m_config.second_fourcc || n.format == m_config.fourcc))
                return fail(m_config.streamon_errno);
            n.streaming = true;
            return 0;
        case VIDIOC_STREAMOFF:
            n.streaming = false;
            return 0;
        case VIDIOC_QUERYCTRL: {
            auto* q = static_cast<v4l2_queryctrl*>(arg);
            const bool next = q->id & V4L2_CTRL_FLAG_NEXT_CTRL;
            const uint32_t id = q->id & ~V4L2_CTRL_FLAG_NEXT_CTRL;
            for (const auto& c : kControls) {
                // Enumeration wants the first id above the given one, which works because
                // kControls is sorted by id. Starting from 0 gives brightness, and going past the
                // last control gives the EINVAL that ends the caller's loop.
                if (next ? c.id > id : c.id == id) {
                    *q = c;
                    return 0;
                }
            }
            return fail(EINVAL);
        }
        case VIDIOC_QUERYMENU: {
            auto* m = static_cast<v4l2_querymenu*>(arg);
            if (!named(m->id, int32_t(m->index)))
                return fail(EINVAL);
            // The entry's name is simply its number as text.
            std::snprintf(reinterpret_cast<char*>(m->name), sizeof m->name, "%u", m->index);
            return 0;
        }
        case VIDIOC_G_CTRL: {
            auto* c = static_cast<v4l2_control*>(arg);
            c->value = m_controls[c->id];
            return 0;
        }
        case VIDIOC_S_CTRL: {
            // As drivers do: values out of range or left out of a menu are invalid, and the
            // exposure time cannot be written while exposure is automatic.
            auto* c = static_cast<v4l2_control*>(arg);
            const v4l2_queryctrl* q = control(c->id);
            if (!q)
                return fail(EINVAL);
            // Range comes before the menu check, so a value beyond the maximum yields ERANGE and a
            // gap within the menu EINVAL. errnoToResult maps the two to different codes.
            if (c->value < q->minimum || c->value > q->maximum)
                return fail(ERANGE);
            if (q->type == V4L2_CTRL_TYPE_MENU && !named(c->id, c->value))
                return fail(EINVAL);
            // The initial mode is aperture priority, so the exposure time is refused until the
            // manual mode has been written. setProperty reports this EACCES as read-only.
            if (c->id == V4L2_CID_EXPOSURE_ABSOLUTE
                && m_controls[V4L2_CID_EXPOSURE_AUTO] != V4L2_EXPOSURE_MANUAL)
                return fail(EACCES);
            m_controls[c->id] = c->value;
            return 0;
        }
        default:
            return fail(ENOTTY);
        }
    }

    // Hands out the Node's own memory. The pointer stays valid until the next REQBUFS on that
    // descriptor or its close.
    void* mmap(size_t length, int fd, off_t offset) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_fds.find(fd);
        const size_t index = size_t(offset) / 4096u;
        if (it == m_fds.end() || index >= it->second->buffers.size()
            || length > it->second->buffers[index].size())
            return MAP_FAILED;
        return it->second->buffers[index].data();
    }

    // Nothing to release, since the buffers belong to the Node.
    int munmap(void*, size_t) override { return 0; }

    // Splits the set: fake descriptors get their state from the configuration, the others go to
    // the real poll. A set without a fake one is passed on unchanged.
    int poll(pollfd* fds, nfds_t count, int timeoutMs) override
    {
        bool fake = false;
        for (nfds_t i = 0; i < count; ++i) {
            // Locked for each lookup and not across the wait, so that other threads can call ioctl
            // or close meanwhile.
            std::lock_guard<std::mutex> lock(m_mutex);
            fake = fake || m_fds.count(fds[i].fd);
        }
        if (!fake)
            return ::poll(fds, count, timeoutMs);
        // The device is readable every 33 ms while it delivers; other descriptors are real.
        const int wait = m_config.deliver_frames ? 33 : timeoutMs;
        for (nfds_t i = 0; i < count; ++i)
            fds[i].revents = 0;
        std::vector<pollfd> real;
        for (nfds_t i = 0; i < count; ++i) {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Keeps the eventfd of captureLoop really polled, so a stop request ends the wait
            // early.
            if (!m_fds.count(fds[i].fd))
                real.push_back(fds[i]);
        }
        // With nothing real to wait for, the sleep stands in for the frame time, and the comma
        // expression yields 0 ready descriptors.
        int ready = real.empty() ? (std::this_thread::sleep_for(std::chrono::milliseconds(wait)), 0)
                                 : ::poll(real.data(), real.size(), wait);
        // r advances over the real descriptors in the order they were collected, which matches
        // each result to its entry in fds. The fake descriptors must therefore stay the same
        // during the call.
        for (nfds_t i = 0, r = 0; i < count; ++i) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_fds.count(fds[i].fd)) {
                if (m_config.deliver_frames) {
                    fds[i].revents = POLLIN;
                    ++ready;
                }
            } else {
                fds[i].revents = real[r++].revents;
            }
        }
        return ready;
    }

private:
    // Lets a handler set errno and return -1 in one statement, as a failed system call would.
    static int fail(int error)
    {
        errno = error;
        return -1;
    }

    // What one open descriptor holds. The control values are not part of it; they belong to the
    // device.
    struct Node
    {
        std::vector<std::vector<uint8_t>> buffers;
        std::vector<bool> queued;
        bool streaming = false;
        // Counts frames since the descriptor was opened, so a stream restarted on the same
        // descriptor continues the count for frames_before_error and cut_every.
        int delivered = 0;
        uint32_t format = 0;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> frame; // what each dequeue delivers, for the format and size set
    };

    // Sizes offered in a format: the first format has all, a second one only the first size.
    size_t sizesOf(uint32_t fourcc) const { return fourcc == m_config.fourcc ? m_sizes.size() : 1; }

    // Brightness, exposure (a menu without "automatic" and "shutter priority", and a time),
    // autofocus and a power line menu without "50 Hz". In the order of their ids.
    static constexpr v4l2_queryctrl kControls[] = {
        {V4L2_CID_BRIGHTNESS, V4L2_CTRL_TYPE_INTEGER, {}, -64, 64, 1, 0, 0, {}},
        {V4L2_CID_POWER_LINE_FREQUENCY, V4L2_CTRL_TYPE_MENU, {}, 0, 3, 1, 2, 0, {}},
        {V4L2_CID_EXPOSURE_AUTO, V4L2_CTRL_TYPE_MENU, {}, 0, 3, 1, 3, 0, {}},
        {V4L2_CID_EXPOSURE_ABSOLUTE, V4L2_CTRL_TYPE_INTEGER, {}, 3, 2047, 1, 250, 0, {}},
        {V4L2_CID_FOCUS_AUTO, V4L2_CTRL_TYPE_BOOLEAN, {}, 0, 1, 1, 1, 0, {}},
    };
    // Finds a control by its exact id; null for one the device lacks, which S_CTRL turns into
    // EINVAL.
    static const v4l2_queryctrl* control(uint32_t id)
    {
        for (const auto& c : kControls)
            if (c.id == id)
                return &c;
        return nullptr;
    }
    // Used by both QUERYMENU and S_CTRL, so an entry that is not listed cannot be written either.
    // Since the automatic exposure entry is missing, loadControls settles on aperture priority.
    static bool named(uint32_t id, int32_t index)
    {
        if (id == V4L2_CID_POWER_LINE_FREQUENCY)
            return index == V4L2_CID_POWER_LINE_FREQUENCY_DISABLED
                   || index == V4L2_CID_POWER_LINE_FREQUENCY_60HZ
                   || index == V4L2_CID_POWER_LINE_FREQUENCY_AUTO;
        if (id == V4L2_CID_EXPOSURE_AUTO)
            return index == V4L2_EXPOSURE_MANUAL || index == V4L2_EXPOSURE_APERTURE_PRIORITY;
        return false;
    }

    // The check for a non-zero second_fourcc keeps a request for format 0 from matching an unset
    // second format.
    bool offers(uint32_t fourcc) const
    {
        return fourcc == m_config.fourcc || (m_config.second_fourcc && fourcc == m_config.second_fourcc);
    }
    // Returns a reference to one of the two constant frames, which live as long as the device.
    const std::vector<uint8_t>& frameOf(const Node& n) const
    {
        return m_config.second_fourcc && n.format == m_config.second_fourcc ? m_secondFrame : m_frame;
    }

    qxsdk_test_v4l2_device m_config;
    const std::string m_devnode;
    const std::vector<uint8_t> m_frame;
    const std::vector<uint8_t> m_secondFrame;
    std::vector<std::pair<int, int>> m_sizes; // the first is width x height
    // Guards m_fds with its nodes and m_controls. m_config and m_sizes do not change after
    // construction and may be read without it.
    std::mutex m_mutex;
    std::map<int, std::unique_ptr<Node>> m_fds;
    // Starts at the defaults in kControls. Shared by all descriptors, so a written value is still
    // there after closing and opening again.
    std::map<uint32_t, int32_t> m_controls{{V4L2_CID_BRIGHTNESS, 0},
                                           {V4L2_CID_POWER_LINE_FREQUENCY, V4L2_CID_POWER_LINE_FREQUENCY_60HZ},
                                           {V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_APERTURE_PRIORITY},
                                           {V4L2_CID_EXPOSURE_ABSOLUTE, 250},
                                           {V4L2_CID_FOCUS_AUTO, 1}};
};

// Guards g_fake and g_retired, not the calls made on the device afterwards.
std::mutex g_ioMutex;
std::shared_ptr<V4l2Io> g_fake; // kept alive while installed; old ones leak on purpose
std::vector<std::shared_ptr<V4l2Io>> g_retired;

} // namespace

// The reference is used after the lock is released and may be kept for good, as V4l2Camera does.
// This works because the system object is static and a replaced fake moves to g_retired instead of
// being destroyed.
V4l2Io& io()
{
    static SystemIo system;
    std::lock_guard<std::mutex> lock(g_ioMutex);
    return g_fake ? *g_fake : static_cast<V4l2Io&>(system);
}

// Affects those who call io from now on. A null device brings the system back.
void setFakeDevice(const qxsdk_test_v4l2_device* device)
{
    std::lock_guard<std::mutex> lock(g_ioMutex);
    // A camera may still hold the old stand-in; it stays alive until the process ends.
    if (g_fake)
        g_retired.push_back(g_fake);
    g_fake = device ? std::make_shared<FakeIo>(*device) : nullptr;
}

} // namespace qxsdk::v4l2

#pragma once

#include "qxsdk/qxsdk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qxsdk {

struct Size
{
    int width = 0;
    int height = 0;
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
};

// What a backend tells the core about one camera.
struct CameraInfo
{
    std::string key;             // unique inside the SDK ("v4l2:" / "virtual:" + identity)
    std::string id;              // reported id
    bool hasId = true;
    std::string name;            // reported name
    bool hasName = true;
    int transport = QXSDK_TRANSPORT_UNKNOWN;
    unsigned capabilities = 0;
    std::vector<Size> resolutions; // smallest first
};

// A value brought into a property's range and onto its nearest step.
inline double snapToStep(const qxsdk_property_info& info, double value)
{
    const double v = std::clamp(value, info.min_value, info.max_value);
    if (info.step <= 0)
        return v;
    return std::clamp(info.min_value + std::round((v - info.min_value) / info.step) * info.step,
                      info.min_value, info.max_value);
}

// Copies text into a fixed field of a record, NUL-terminated and zero-filled, cut at a UTF-8
// character boundary. Returns false when it had to cut.
inline bool copyField(char* dst, size_t size, const std::string& text)
{
    size_t n = std::min(text.size(), size - 1);
    const bool cut = n < text.size();
    while (cut && n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(dst, text.data(), n);
    std::memset(dst + n, 0, size - n);
    return !cut;
}

// Receives BGRX frames from a backend's capture thread. The pointer is only valid during
// the call.
class FrameSink
{
public:
    virtual ~FrameSink() = default;
    virtual void deliverBgrx(const uint8_t* pixels, int width, int height, int stride) = 0;
    // A record passed on unchanged (test injection).
    virtual void deliverRaw(const qxsdk_image& image) = 0;
    // The stream broke (device error, time-out); no more frames come until a restart.
    virtual void streamFailed(qxsdk_error_code code) = 0;
};

// One camera as its backend drives it. The core serialises open/close/start/stop/property
// calls per device; the backend only has to guard what its own capture thread touches.
class BackendDevice
{
public:
    virtual ~BackendDevice() = default;
    virtual qxsdk_error_code open() = 0;
    virtual void close() = 0;
    // Starts capture at that size; frames go to `sink` from a thread of the backend until
    // stopStream returns. Returns once the stream runs.
    virtual qxsdk_error_code startStream(int width, int height, FrameSink* sink) = 0;
    // Stops capture and joins the capture thread, unless called from that thread, in which
    // case no frame is delivered after the current one and the thread ends by itself.
    virtual void stopStream() = 0;
    virtual std::vector<qxsdk_property_info> properties() = 0;
    virtual qxsdk_error_code getProperty(int id, double* value) = 0;
    virtual qxsdk_error_code setProperty(int id, double value) = 0;
    virtual qxsdk_error_code resetProperties() = 0;
};

// The core's side, called by backends (from any thread).
class BackendHost
{
public:
    virtual ~BackendHost() = default;
    // A camera appeared (or re-appeared with the same key).
    virtual void cameraArrived(const CameraInfo& info, std::shared_ptr<BackendDevice> device,
                               bool announce) = 0;
    // A camera left; its preview is stopped and it is closed before the removal is announced.
    virtual void cameraLeft(const std::string& key) = 0;
};

class Backend
{
public:
    virtual ~Backend() = default;
    virtual const char* name() const = 0;
    // Lists the cameras present now (cameraArrived without announcement) and starts watching
    // for hot-plug.
    virtual qxsdk_error_code start(BackendHost* host) = 0;
    // Stops watching; no host call happens after it returns.
    virtual void stop() = 0;
    // Appends diagnostics candidates.
    virtual void probe(std::vector<qxsdk_probe_device_info>& out) = 0;
};

} // namespace qxsdk

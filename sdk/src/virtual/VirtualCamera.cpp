/*
 * Simulates a camera: a worker thread paints a still background with a moving marker, or a JPEG
 * picture, and hands frames to the sink about 30 times a second. startStream() prepares the
 * background and starts captureLoop(), which also delivers images passed to injectFrame(). m_mutex
 * and m_cv coordinate streaming, generation and injection, while m_propMutex guards the property
 * table. Property changes raise a version number, which makes the next generated frame rebuild its
 * brightness, contrast and gamma lookup table. The pixel buffers have no lock of their own, so
 * they are resized before the worker starts.
 */
#include "virtual/VirtualCamera.h"

#include "core/Log.h"
#include "core/PixelOps.h"

#include <chrono>
#include <cmath>
#include <cstring>

namespace qxsdk {

namespace {
// One row of the fixed property table; the constructor turns it into a qxsdk_property_info that is
// both readable and writable, with def as the starting value.
struct OfferedProperty
{
    int id;
    int type;
    double min, max, step, def;
};

// What a virtual camera offers, in ascending id; the battery is added when it has one.
constexpr OfferedProperty kProperties[] = {
    {QXSDK_PROP_BRIGHTNESS, QXSDK_PROPERTY_TYPE_RANGE, -64, 64, 1, 0},
    {QXSDK_PROP_CONTRAST, QXSDK_PROPERTY_TYPE_RANGE, 0, 100, 1, 50},
    {QXSDK_PROP_SATURATION, QXSDK_PROPERTY_TYPE_RANGE, 0, 100, 1, 50},
    {QXSDK_PROP_SHARPNESS, QXSDK_PROPERTY_TYPE_RANGE, 0, 7, 1, 3},
    {QXSDK_PROP_HUE, QXSDK_PROPERTY_TYPE_RANGE, -180, 180, 1, 0},
    {QXSDK_PROP_GAMMA, QXSDK_PROPERTY_TYPE_RANGE, 100, 300, 1, 100},
    {QXSDK_PROP_GAIN, QXSDK_PROPERTY_TYPE_RANGE, 0, 100, 1, 0},
    {QXSDK_PROP_EXPOSURE_MODE, QXSDK_PROPERTY_TYPE_MENU, 0, 1, 1, 0},
    {QXSDK_PROP_EXPOSURE_TIME, QXSDK_PROPERTY_TYPE_RANGE, 1, 5000, 1, 156},
    {QXSDK_PROP_FOCUS_MODE, QXSDK_PROPERTY_TYPE_MENU, 0, 1, 1, 0},
    {QXSDK_PROP_FOCUS_DISTANCE, QXSDK_PROPERTY_TYPE_RANGE, 0, 1023, 1, 0},
    {QXSDK_PROP_WHITE_BALANCE_MODE, QXSDK_PROPERTY_TYPE_MENU, 0, 1, 1, 0},
    {QXSDK_PROP_COLOR_TEMPERATURE, QXSDK_PROPERTY_TYPE_RANGE, 2800, 6500, 1, 4600},
    {QXSDK_PROP_BACKLIGHT, QXSDK_PROPERTY_TYPE_SWITCH, 0, 1, 1, 0},
    {QXSDK_PROP_POWER_FREQUENCY, QXSDK_PROPERTY_TYPE_MENU, 0, 2, 1, 1},
    {QXSDK_PROP_ZOOM, QXSDK_PROPERTY_TYPE_RANGE, 100, 500, 1, 100},
    {QXSDK_PROP_LED_BRIGHTNESS, QXSDK_PROPERTY_TYPE_RANGE, 0, 100, 1, 50},
};

// Integer division gives 33333 microseconds, just over 30 frames a second.
constexpr auto kFrameInterval = std::chrono::microseconds(1000000 / 30);

// The properties that switch between modes; resetProperties() restores them ahead of the others.
bool isModeProperty(int id)
{
    return id == QXSDK_PROP_EXPOSURE_MODE || id == QXSDK_PROP_FOCUS_MODE
           || id == QXSDK_PROP_WHITE_BALANCE_MODE;
}
} // namespace

// A negative battery_percent means the camera has no battery, and values above 100 are cut to 100.
// The battery row is read-only and goes last, after the rows of kProperties.
VirtualCamera::VirtualCamera(const qxsdk_test_camera_config& config, std::string picturePath)
    : m_manualFrames(config.manual_frames != 0)
    , m_hasBattery(config.battery_percent >= 0)
    , m_picturePath(std::move(picturePath))
{
    for (const OfferedProperty& entry : kProperties) {
        qxsdk_property_info info{};
        info.id = entry.id;
        info.type = entry.type;
        info.flags = QXSDK_PROPERTY_FLAG_READABLE | QXSDK_PROPERTY_FLAG_WRITABLE;
        info.min_value = entry.min;
        info.max_value = entry.max;
        info.step = entry.step;
        info.default_value = entry.def;
        m_props.push_back(Property{info, entry.def});
    }
    if (m_hasBattery) {
        qxsdk_property_info info{};
        info.id = QXSDK_PROP_BATTERY;
        info.type = QXSDK_PROPERTY_TYPE_READ_ONLY;
        info.flags = QXSDK_PROPERTY_FLAG_READABLE;
        info.min_value = 0;
        info.max_value = 100;
        info.step = 1;
        info.default_value = 100;
        m_props.push_back(Property{info, double(std::min(config.battery_percent, 100))});
    }
    std::memset(m_lut, 0, sizeof m_lut);
}

// The worker's lambda holds a plain this pointer, so the stream has to end before the members go
// away.
VirtualCamera::~VirtualCamera()
{
    stopStream();
}

qxsdk_error_code VirtualCamera::open()
{
    return QXSDK_OK;
}

void VirtualCamera::close()
{
    stopStream();
}

qxsdk_error_code VirtualCamera::startStream(int width, int height, FrameSink* sink)
{
    // Ends an earlier stream first, because prepareBase() may resize buffers that the capture loop
    // uses without a lock.
    stopStream();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_streaming = true;
        m_injected = nullptr;
    }
    // The scene is painted before the thread starts, so the first frame comes at once.
    prepareBase(width, height);
    m_worker.start([this, sink] { captureLoop(sink); });
    return QXSDK_OK;
}

// The flag is changed under the mutex and then signalled, so a loop that is about to wait cannot
// miss it. Calling this with no stream running is part of normal use: startStream(), close() and
// the destructor all do so.
void VirtualCamera::stopStream()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_streaming = false;
    }
    m_cv.notify_all();
    m_worker.stop();
}

void VirtualCamera::prepareBase(int width, int height)
{
    // A restart at the same size reuses the painted background; m_frame needs no clearing because
    // produceFrame() overwrites it.
    if (width == m_width && height == m_height && !m_base.empty())
        return;
    m_width = width;
    m_height = height;
    // Four bytes per pixel: 1920 by 1080 takes 8,294,400 bytes. The cast makes the product size_t
    // from the first factor on, so it is not computed in int.
    m_base.assign(size_t(width) * height * 4, 0);
    m_frame.assign(size_t(width) * height * 4, 0);
    bool painted = false;
    if (!m_picturePath.empty()) {
        // A decoded picture is kept for later sizes. After a failed decode, the file is tried
        // again the next time the size changes.
        if (!m_havePicture) {
            std::string error;
            m_havePicture = virtualscene::decodeJpegFile(m_picturePath, &m_picture, &error);
            if (!m_havePicture)
                logf(QXSDK_LOG_WARNING, "virtual", "picture not shown, %s; showing the desk scene",
                     error.c_str());
        }
        if (m_havePicture)
            painted = virtualscene::fitPicture(m_picture, width, height, m_base.data(), width * 4);
    }
    // The desk scene is the fallback for no path, a failed decode and a failed fit alike.
    if (!painted)
        virtualscene::renderDesk(width, height, m_base.data(), width * 4);
}

// Runs on the capture thread before each generated frame and returns at once if no property has
// changed. The three values are copied under m_propMutex, and the table is then computed without
// it, so property calls are not held up.
void VirtualCamera::rebuildLut()
{
    double brightness, contrast, gamma;
    {
        std::lock_guard<std::mutex> lock(m_propMutex);
        if (m_lutVersion == m_propVersion)
            return;
        m_lutVersion = m_propVersion;
        brightness = valueOr(QXSDK_PROP_BRIGHTNESS, 0);
        contrast = valueOr(QXSDK_PROP_CONTRAST, 50);
        gamma = valueOr(QXSDK_PROP_GAMMA, 100);
    }
    m_lutIdentity = true;
    for (int i = 0; i < 256; ++i) {
        double x = i / 255.0;
        // Gamma comes first, then contrast around mid-grey, then brightness. Gamma 100, contrast
        // 50 and brightness 0 leave x as it is. With brightness 64 alone, input 0 becomes 0.5,
        // which is stored as 128; with gamma 200 alone, input 64 also becomes 128.
        x = std::pow(x, 100.0 / gamma);
        x = (x - 0.5) * (contrast / 50.0) + 0.5 + brightness / 128.0;
        // Raw property values can make this overflow: a negative gamma turns pow(0, ...) into
        // infinity. Such an entry keeps its input value, since rounding a non-finite number to an
        // integer has no defined result.
        if (!std::isfinite(x))
            x = i / 255.0;
        const int v = int(std::lround(std::clamp(x, 0.0, 1.0) * 255.0));
        m_lut[i] = uint8_t(v);
        // Stays true while every entry so far maps to itself, which lets produceFrame() use a
        // plain copy.
        m_lutIdentity = m_lutIdentity && v == i;
    }
}

// Builds the frame from the untouched background, so neither the marker nor the lookup table adds
// up from frame to frame. The marker's position follows index; a decoded picture is shown without
// it.
void VirtualCamera::produceFrame(long long index)
{
    rebuildLut();
    const int stride = m_width * 4;
    if (m_lutIdentity)
        std::memcpy(m_frame.data(), m_base.data(), m_base.size());
    else
        applyLutBgrx(m_base.data(), stride, m_frame.data(), stride, m_width, m_height, m_lut);
    if (!m_havePicture)
        virtualscene::drawMovingMarker(m_frame.data(), m_width, m_height, stride, index);
}

// Holds m_mutex except while producing or delivering a frame. Each round picks a wait, then
// handles a stop, an injected image or a frame that is due, in that order.
void VirtualCamera::captureLoop(FrameSink* sink)
{
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    long long index = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (m_streaming && !m_worker.stopRequested()) {
        const bool generate = m_generate && !m_manualFrames;
        // With generation on, the wait ends at the next frame time at the latest. With it off
        // there is no deadline, and the loop sleeps until a stop, an injection or generation being
        // switched on.
        if (generate)
            m_cv.wait_until(lock, next, [&] { return !m_streaming || m_injected; });
        else
            m_cv.wait(lock, [&] { return !m_streaming || m_injected || (m_generate && !m_manualFrames); });
        if (!m_streaming || m_worker.stopRequested())
            break;
        if (m_injected) {
            // Only the descriptor is copied. The pixels it points to stay valid because
            // injectFrame() blocks its caller until m_injectDone is set. m_injected stays non-null
            // during delivery, which keeps other injectors waiting for their turn.
            const qxsdk_image image = *m_injected;
            lock.unlock();
            sink->deliverRaw(image);
            lock.lock();
            m_injected = nullptr;
            m_injectDone = true;
            m_cv.notify_all();
            continue;
        }
        // Generation was switched on during the untimed wait; go round again to pick the timed
        // one.
        if (!generate)
            continue;
        const auto now = Clock::now();
        if (now < next)
            continue;
        // The sink runs without the lock, so stopStream() can set its flag and
        // setFrameGeneration() can work while a frame is being delivered.
        lock.unlock();
        produceFrame(index++);
        sink->deliverBgrx(m_frame.data(), m_width, m_height, m_width * 4);
        lock.lock();
        // Counting from the planned time rather than from now keeps small delays from adding up. A
        // frame due at 0 ms and done at 10 ms leaves the next at 33.3 ms; if it is done at 50 ms,
        // the next moves to 83.3 ms.
        next += kFrameInterval;
        if (next < Clock::now())
            next = Clock::now() + kFrameInterval; // fell behind: skip, do not catch up
    }
    // Release an injector that is still waiting.
    m_injected = nullptr;
    m_injectDone = true;
    m_cv.notify_all();
}

// Hands the image to the capture thread and blocks until that thread reports it done. The caller's
// image is not copied here, so it has to stay unchanged until the call returns.
qxsdk_error_code VirtualCamera::injectFrame(const qxsdk_image& image)
{
    // The capture thread would be waiting for itself to take the image, and so would never return.
    if (m_worker.isCurrentThread()) {
        return QXSDK_ERR_BUSY; // from inside the frame callback
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    // There is one slot: wait until it is free, or until the stream ends.
    m_cv.wait(lock, [&] { return !m_streaming || !m_injected; });
    if (!m_streaming)
        return QXSDK_ERR_NOT_RUNNING;
    m_injected = &image;
    m_injectDone = false;
    m_cv.notify_all();
    m_cv.wait(lock, [&] { return m_injectDone; });
    return QXSDK_OK;
}

// Has no visible effect on a camera configured for manual frames, since captureLoop() also
// requires m_manualFrames to be false. The notification wakes a loop that sleeps without a
// deadline.
void VirtualCamera::setFrameGeneration(bool enabled)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_generate = enabled;
    }
    m_cv.notify_all();
}

// Writes the value directly, as setProperty() would refuse a read-only property. m_propVersion
// stays as it is because the lookup table does not depend on the battery. Without a battery row,
// nothing happens.
void VirtualCamera::setBattery(int percent)
{
    std::lock_guard<std::mutex> lock(m_propMutex);
    if (Property* battery = find(QXSDK_PROP_BATTERY))
        battery->value = std::clamp(percent, 0, 100);
}

std::vector<qxsdk_property_info> VirtualCamera::properties()
{
    std::lock_guard<std::mutex> lock(m_propMutex);
    std::vector<qxsdk_property_info> out;
    out.reserve(m_props.size());
    for (const Property& p : m_props)
        out.push_back(p.info);
    return out;
}

qxsdk_error_code VirtualCamera::getProperty(int id, double* value)
{
    std::lock_guard<std::mutex> lock(m_propMutex);
    const Property* p = find(id);
    if (!p)
        return QXSDK_ERR_OUT_OF_RANGE;
    *value = p->value;
    return QXSDK_OK;
}

// Checks that the id exists and is writable, then stores the value fitted to the property's range
// and step. Raising m_propVersion makes the next generated frame pick the change up.
qxsdk_error_code VirtualCamera::setProperty(int id, double value)
{
    std::lock_guard<std::mutex> lock(m_propMutex);
    Property* p = find(id);
    if (!p)
        return QXSDK_ERR_OUT_OF_RANGE;
    const qxsdk_property_info& info = p->info;
    if (!(info.flags & QXSDK_PROPERTY_FLAG_WRITABLE))
        return QXSDK_ERR_READ_ONLY;
    // A test table may carry bounds that are no range at all; such a value is kept as written.
    p->value = info.min_value <= info.max_value ? snapToStep(info, value) : value;
    ++m_propVersion;
    return QXSDK_OK;
}

qxsdk_error_code VirtualCamera::resetProperties()
{
    std::lock_guard<std::mutex> lock(m_propMutex);
    // Modes first, as a real camera needs them before the values they gate.
    for (int pass = 0; pass < 2; ++pass) {
        for (Property& p : m_props) {
            // Pass 0 takes the mode properties and pass 1 the rest. Read-only ones such as the
            // battery keep their value.
            if (isModeProperty(p.info.id) == (pass == 0)
                && (p.info.flags & QXSDK_PROPERTY_FLAG_WRITABLE))
                p.value = p.info.default_value;
        }
    }
    ++m_propVersion;
    return QXSDK_OK;
}

// Returns a pointer into m_props, so callers hold m_propMutex for as long as they use it;
// setPropertyTable() clears the vector.
VirtualCamera::Property* VirtualCamera::find(int id)
{
    for (Property& p : m_props)
        if (p.info.id == id)
            return &p;
    return nullptr;
}

// Call with m_propMutex held. The fallback covers a property missing from a test table as well as
// a stored NaN or infinity; rebuildLut() passes fallbacks that leave the picture unchanged.
double VirtualCamera::valueOr(int id, double fallback)
{
    const Property* p = find(id);
    return p && std::isfinite(p->value) ? p->value : fallback;
}

// Replaces the whole table, battery included, and starts each property at its default. The rows
// are taken as given, without checks; a count of 0 leaves the camera with no properties.
void VirtualCamera::setPropertyTable(const qxsdk_property_info* infos, int count)
{
    std::lock_guard<std::mutex> lock(m_propMutex);
    m_props.clear();
    for (int i = 0; i < count; ++i)
        m_props.push_back(Property{infos[i], infos[i].default_value});
    ++m_propVersion;
}

// Skips the writable check and the fitting to range and step that setProperty() does, so a test
// can store a value outside the range or one that is not finite.
qxsdk_error_code VirtualCamera::setRawPropertyValue(int id, double value)
{
    std::lock_guard<std::mutex> lock(m_propMutex);
    Property* p = find(id);
    if (!p)
        return QXSDK_ERR_OUT_OF_RANGE;
    p->value = value;
    ++m_propVersion;
    return QXSDK_OK;
}

} // namespace qxsdk

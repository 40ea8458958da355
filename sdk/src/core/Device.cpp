/*
 * Holds the state of one camera and carries its frames from the capture thread to the host's
 * callback. Calls that open, stop or close work under opMutex, what the backend reports sits under
 * infoMutex, and rotation and mirror are atomics, so a frame needs neither lock. Each frame
 * becomes m_record and goes through frameSlot, whose count of running calls is what stopLocked
 * waits on.
 */
#include "core/Device.h"

#include "core/Log.h"
#include "core/Sdk.h"
#include "core/PixelOps.h"

#include <algorithm>
#include <thread>

qxsdk_device::qxsdk_device(const qxsdk::CameraInfo& info)
    : key(info.key), id(info.id), name(info.name), hasId(info.hasId), hasName(info.hasName)
{
}

qxsdk_device::~qxsdk_device()
{
    // Their capture threads may still be finishing a frame: joined before anything they use
    // goes.
    retired.clear();
}

void qxsdk_device::update(const qxsdk::CameraInfo& info,
                          std::shared_ptr<qxsdk::BackendDevice> device)
{
    std::lock_guard<std::mutex> lock(infoMutex);
    transport = info.transport;
    capabilities = info.capabilities;
    resolutions = info.resolutions;
    backend = std::move(device);
}

std::shared_ptr<qxsdk::BackendDevice> qxsdk_device::backendDevice() const
{
    std::lock_guard<std::mutex> lock(infoMutex);
    return backend;
}

std::vector<qxsdk::Size> qxsdk_device::resolutionList() const
{
    std::lock_guard<std::mutex> lock(infoMutex);
    return resolutions;
}

bool qxsdk_device::hasResolution(int width, int height) const
{
    std::lock_guard<std::mutex> lock(infoMutex);
    return std::any_of(resolutions.begin(), resolutions.end(), [&](const qxsdk::Size& s) {
        return s.width == width && s.height == height;
    });
}

std::unique_lock<std::mutex> qxsdk_device::lockForCall()
{
    if (!frameSlot.insideOnThisThread())
        return std::unique_lock<std::mutex>(opMutex);
    std::unique_lock<std::mutex> lock(opMutex, std::defer_lock);
    // Polls instead of blocking: the holder of opMutex may be in stopLocked, waiting for the very
    // callback this thread is running, and a plain lock would then deadlock.
    while (!lock.try_lock()) {
        if (stopping.load())
            return lock; // not owned
        std::this_thread::yield();
    }
    return lock;
}

void qxsdk_device::stopLocked()
{
    if (!previewing)
        return;
    // Raised before the waits below, so that a frame callback polling in lockForCall gives up and
    // returns, which lets clear() finish.
    stopping = true;
    if (auto dev = backendDevice())
        dev->stopStream();
    frameSlot.clear();
    stopping = false;
    previewing = false;
    streamEnded = false;
    streamCallback = nullptr;
    streamUser = nullptr;
}

void qxsdk_device::closeLocked()
{
    stopLocked();
    if (isOpen) {
        if (auto dev = backendDevice())
            dev->close();
        isOpen = false;
    }
    faulted = false;
}

void qxsdk_device::deliverBgrx(const uint8_t* pixels, int width, int height, int stride)
{
    const int degrees = rotation.load(std::memory_order_relaxed);
    const bool flip = mirror.load(std::memory_order_relaxed);
    m_record = qxsdk_image{};
    if (degrees == 0 && !flip) {
        // An upright, unmirrored frame is not copied: the record borrows the backend's pixels for
        // the length of the callback.
        m_record.data = const_cast<uint8_t*>(pixels);
        m_record.width = width;
        m_record.height = height;
        m_record.stride = stride;
    } else {
        // A quarter turn swaps the sides: 640x480 at 90 degrees comes out as 480x640 with a stride
        // of 1920 and a size of 1228800 bytes.
        const bool swap = degrees == 90 || degrees == 270;
        const int outW = swap ? height : width;
        const int outH = swap ? width : height;
        const size_t bytes = size_t(outW) * outH * 4;
        if (m_turned.size() != bytes)
            m_turned.resize(bytes); // only when the size changes
        qxsdk::transformBgrx(pixels, width, height, stride, m_turned.data(), outW * 4, flip,
                             degrees);
        m_record.data = m_turned.data();
        m_record.width = outW;
        m_record.height = outH;
        m_record.stride = outW * 4;
    }
    m_record.bytes_per_pixel = 4;
    m_record.pixel_format = QXSDK_PIXEL_FORMAT_BGRX32;
    m_record.size = m_record.stride * m_record.height;
    frameSlot.invokeCounted(&frameCount, &m_record);
}

void qxsdk_device::deliverRaw(const qxsdk_image& image)
{
    m_record = image;
    frameSlot.invokeCounted(&frameCount, &m_record);
}

void qxsdk_device::streamFailed(qxsdk_error_code code)
{
    // Runs without opMutex, so previewing stays set until stopLocked runs. That call resets
    // streamEnded, while faulted lasts until closeLocked.
    faulted = true;
    streamEnded = true;
    qxsdk::logf(QXSDK_LOG_ERROR, "core", "stream of %s stopped with error %d", id.c_str(), code);
    qxsdk::Sdk::instance().streamEnded(key, code);
}

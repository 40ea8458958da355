#pragma once

#include "core/Backend.h"
#include "core/CallbackSlot.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The object behind qxsdk_device_handle. It lives from the first time its camera is listed
// until qxsdk_uninitialize; unplugging only detaches the backend device.
struct qxsdk_device final : public qxsdk::FrameSink
{
    qxsdk_device(const qxsdk::CameraInfo& info);
    ~qxsdk_device() override;

    // Fixed for the handle's life, so the returned C strings stay valid.
    const std::string key;
    const std::string id;
    const std::string name;
    const bool hasId;
    const bool hasName;

    // Guarded by infoMutex: what the backend reports now.
    mutable std::mutex infoMutex;
    int transport = QXSDK_TRANSPORT_UNKNOWN;
    unsigned capabilities = 0;
    std::vector<qxsdk::Size> resolutions;
    std::shared_ptr<qxsdk::BackendDevice> backend; // null while unplugged
    // Backends unplugged from inside their own frame callback: their capture thread is still
    // running then, so they stay alive with the handle, and are released first when it goes.
    std::vector<std::shared_ptr<qxsdk::BackendDevice>> retired;

    void update(const qxsdk::CameraInfo& info, std::shared_ptr<qxsdk::BackendDevice> device);
    std::shared_ptr<qxsdk::BackendDevice> backendDevice() const;
    std::vector<qxsdk::Size> resolutionList() const;
    bool hasResolution(int width, int height) const;

    // Guarded by opMutex: open/close/preview/property calls on this camera are serialised.
    std::mutex opMutex;
    bool isOpen = false;
    bool previewing = false;
    qxsdk::Size streamSize;
    qxsdk_frame_callback streamCallback = nullptr;
    void* streamUser = nullptr;

    // Frame path settings, read by the capture thread.
    std::atomic<int> rotation{0};
    std::atomic<bool> mirror{false};
    std::atomic<bool> faulted{false}; // the last stream failed; next open asks for a reopen
    std::atomic<bool> streamEnded{false}; // the capture thread ended by itself
    std::atomic<bool> stopping{false}; // a thread holding opMutex waits for the capture thread
    std::atomic<long long> frameCount{0};
    qxsdk::CallbackSlot<qxsdk_frame_callback> frameSlot;

    // Takes opMutex. From inside this camera's own frame callback, another thread may hold
    // it while it waits for that very callback to end: then an unlocked lock comes back and
    // the caller treats the preview as being stopped already.
    std::unique_lock<std::mutex> lockForCall();

    // Stops the preview (waiting for a frame callback in flight) and closes the camera.
    // opMutex must be held.
    void stopLocked();
    void closeLocked();

    // FrameSink, on the backend's capture thread.
    void deliverBgrx(const uint8_t* pixels, int width, int height, int stride) override;
    void deliverRaw(const qxsdk_image& image) override;
    void streamFailed(qxsdk_error_code code) override;

private:
    std::vector<uint8_t> m_turned; // capture thread only; reused
    qxsdk_image m_record{};
};

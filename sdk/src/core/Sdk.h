#pragma once

#include "core/Backend.h"
#include "core/CallbackSlot.h"
#include "core/Device.h"
#include "core/Worker.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace qxsdk {

class VirtualBackend;

// Library state: the backends, the device table with its list order, the device listener and
// the thread that delivers device events.
class Sdk final : public BackendHost
{
public:
    static Sdk& instance();

    qxsdk_error_code initialize();
    qxsdk_error_code uninitialize();
    bool isInitialized() const;

    // The device behind a handle, or null for an unknown handle.
    std::shared_ptr<qxsdk_device> resolve(qxsdk_device_handle handle) const;
    std::shared_ptr<qxsdk_device> findByKey(const std::string& key) const;
    int deviceCount() const;
    std::shared_ptr<qxsdk_device> deviceAt(int index) const;
    std::vector<std::shared_ptr<qxsdk_device>> allDevices() const;

    void setListener(qxsdk_device_callback callback, void* user);
    void setStreamListener(qxsdk_stream_callback callback, void* user);
    // A preview ended by itself: reported to the stream listener on the event thread.
    void streamEnded(const std::string& key, qxsdk_error_code code);
    void probe(std::vector<qxsdk_probe_device_info>& out);

    // Runs fn with the virtual backend (null when it is not enabled), keeping the SDK from
    // being uninitialised meanwhile.
    template <typename Fn>
    auto withVirtualBackend(Fn fn)
    {
        std::lock_guard<std::mutex> lifecycle(m_lifecycleMutex);
        return fn(m_virtual);
    }

    // BackendHost
    void cameraArrived(const CameraInfo& info, std::shared_ptr<BackendDevice> device,
                       bool announce) override;
    void cameraLeft(const std::string& key) override;

private:
    Sdk() = default;
    // Stops the cameras, the backends and the event thread when a program exits without
    // uninitialising.
    void shutDownAtExit();
    struct Event
    {
        int event;
        std::shared_ptr<qxsdk_device> device;
        qxsdk_error_code code = QXSDK_OK;
    };
    static constexpr int kStreamEnded = 0; // not a device event: for the stream listener
    void post(int event, std::shared_ptr<qxsdk_device> device, qxsdk_error_code code = QXSDK_OK);
    void dispatchLoop();

    mutable std::mutex m_lifecycleMutex; // initialise/uninitialise and test plugging
    mutable std::mutex m_mutex;          // everything below
    bool m_initialized = false;
    std::vector<std::unique_ptr<Backend>> m_backends;
    VirtualBackend* m_virtual = nullptr;
    std::map<const qxsdk_device*, std::shared_ptr<qxsdk_device>> m_registry;
    std::map<std::string, std::shared_ptr<qxsdk_device>> m_byKey;
    std::vector<std::shared_ptr<qxsdk_device>> m_list;

    CallbackSlot<qxsdk_device_callback> m_listener;
    CallbackSlot<qxsdk_stream_callback> m_streamListener;
    std::mutex m_eventMutex;
    std::condition_variable m_eventCv;
    std::deque<Event> m_events;
    bool m_eventsStopping = false;
    Worker m_dispatcher;
};

// The backend list for this process: the test override, else QXSDK_BACKENDS, else both.
bool backendEnabled(const std::string& backends, const char* name);

} // namespace qxsdk

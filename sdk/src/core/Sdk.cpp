/*
 * Owns the library's lifecycle, the table of cameras and the thread that reports events to the
 * host. Backends call cameraArrived and cameraLeft, which change the table under m_mutex and then
 * queue events; dispatchLoop takes them off one at a time and calls the matching listener with no
 * lock held. Starting, stopping and probing are serialised by m_lifecycleMutex, which is taken
 * before m_mutex. Cameras stay in m_registry and m_byKey until uninitialize, while m_list holds
 * just those plugged in.
 */
#include "core/Sdk.h"

#include "core/Log.h"
#include "core/TestHooks.h"
#include "v4l2/V4l2Backend.h"
#include "virtual/VirtualBackend.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace qxsdk {

// Items must match the whole name once blanks around them are trimmed: "virtual, v4l2" enables
// both, whereas "v4l" does not enable "v4l2".
bool backendEnabled(const std::string& backends, const char* name)
{
    std::stringstream ss(backends);
    std::string item;
    while (std::getline(ss, item, ',')) {
        // For an item of blanks alone the search gives npos, which erases the whole item; the next
        // line then adds one to npos, gets 0 and erases from there harmlessly.
        item.erase(0, item.find_first_not_of(" \t"));
        item.erase(item.find_last_not_of(" \t") + 1);
        if (item == name)
            return true;
    }
    return false;
}

Sdk& Sdk::instance()
{
    // Never destroyed: exit() can come from any thread at any time (Qt calls it when the
    // display goes away), and a static destructor would free the state under the SDK's own
    // threads or wait for a dispatch thread that nobody wakes. The SDK is shut down at exit
    // instead, where that can be done safely.
    static Sdk* const sdk = [] {
        Sdk* created = new Sdk;
        std::atexit([] { instance().shutDownAtExit(); });
        return created;
    }();
    return *sdk;
}

void Sdk::shutDownAtExit()
{
    // A callback's own thread cannot wait for itself: the threads then end with the process,
    // and nothing is freed under them.
    if (insideAnyCallback())
        return;
    uninitialize();
}

bool Sdk::isInitialized() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_initialized;
}

qxsdk_error_code Sdk::initialize()
{
    DeferredLog deferLog; // lines go out after the SDK's locks are released
    std::lock_guard<std::mutex> lifecycle(m_lifecycleMutex);
    {
        // A repeated call succeeds without doing anything, and returns before the test fault is
        // taken, so it does not use one up.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_initialized)
            return QXSDK_OK;
    }
    int fault = 0;
    if (testhooks::takeFault(QXSDK_TEST_FAULT_INITIALIZE, &fault))
        return fault;

    std::string backends;
    if (!testhooks::backendsOverride(&backends)) {
        const char* env = std::getenv("QXSDK_BACKENDS");
        // An empty variable counts as unset and gives both backends.
        backends = env && *env ? env : "virtual,v4l2";
    }

    std::vector<std::unique_ptr<Backend>> created;
    VirtualBackend* virtualBackend = nullptr;
    if (backendEnabled(backends, "virtual")) {
        auto vb = std::make_unique<VirtualBackend>();
        virtualBackend = vb.get();
        created.push_back(std::move(vb));
    }
    if (backendEnabled(backends, "v4l2"))
        created.push_back(std::make_unique<V4l2Backend>());
    if (created.empty())
        log(QXSDK_LOG_WARNING, "core", "no camera backend enabled");

    {
        // Set before the backends start, because start() is handed this object and cameras may be
        // reported from then on.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_initialized = true;
        m_virtual = virtualBackend;
    }
    {
        std::lock_guard<std::mutex> lock(m_eventMutex);
        // Undoes the state the last uninitialize left. With m_eventsStopping still true, post()
        // would drop every event and dispatchLoop would return at once.
        m_events.clear();
        m_eventsStopping = false;
    }
    m_dispatcher.start([this] { dispatchLoop(); });

    std::string started;
    for (auto& backend : created) {
        const qxsdk_error_code rc = backend->start(this);
        // A backend that fails to start is only logged. It stays in the list, so uninitialize
        // stops it as well, and initialize still returns QXSDK_OK.
        if (rc != QXSDK_OK)
            logf(QXSDK_LOG_WARNING, "core", "backend %s failed to start: %d", backend->name(), rc);
        started += started.empty() ? "" : ", ";
        started += backend->name();
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_backends = std::move(created);
        logf(QXSDK_LOG_INFO, "core", "initialized (backends: %s), %d camera(s)",
             started.empty() ? "none" : started.c_str(), int(m_list.size()));
    }
    return QXSDK_OK;
}

qxsdk_error_code Sdk::uninitialize()
{
    // From inside a callback the thread that runs it would have to wait for itself.
    if (insideAnyCallback())
        return QXSDK_ERR_BUSY;
    DeferredLog deferLog;
    std::lock_guard<std::mutex> lifecycle(m_lifecycleMutex);
    std::vector<std::unique_ptr<Backend>> backends;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_initialized)
            return QXSDK_OK;
        // Moved out so that stop() runs without m_mutex. A hot-plug thread inside cameraArrived or
        // cameraLeft needs that mutex to finish, and stopping would otherwise wait for it forever.
        backends = std::move(m_backends);
        m_backends.clear();
        m_virtual = nullptr;
    }
    // No hot-plug thread calls in after this.
    for (auto& backend : backends)
        backend->stop();
    {
        std::lock_guard<std::mutex> lock(m_eventMutex);
        // Events still queued are thrown away, not delivered. The flag is set under the mutex so
        // that the dispatcher cannot miss it between its test and its wait.
        m_eventsStopping = true;
        m_events.clear();
    }
    m_eventCv.notify_all();
    m_dispatcher.stop();
    m_listener.clear();

    // Cameras are closed from a copy of the table, without m_mutex: a capture thread reporting a
    // failed stream goes through findByKey, which takes it, and closing may have to wait for that
    // thread.
    std::vector<std::shared_ptr<qxsdk_device>> devices = allDevices();
    for (auto& device : devices) {
        std::lock_guard<std::mutex> op(device->opMutex);
        device->closeLocked();
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_registry.clear();
        m_byKey.clear();
        m_list.clear();
        m_initialized = false;
    }
    // The devices go before the backends, so that the backend devices they hold are let go while
    // their backends still exist.
    devices.clear();
    backends.clear();
    log(QXSDK_LOG_INFO, "core", "uninitialized");
    return QXSDK_OK;
}

std::shared_ptr<qxsdk_device> Sdk::resolve(qxsdk_device_handle handle) const
{
    if (!handle)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The handle is only compared as an address and not dereferenced, so an unknown pointer gives
    // null instead of a crash.
    auto it = m_registry.find(handle);
    return it == m_registry.end() ? nullptr : it->second;
}

std::shared_ptr<qxsdk_device> Sdk::findByKey(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_byKey.find(key);
    return it == m_byKey.end() ? nullptr : it->second;
}

int Sdk::deviceCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The count and the error code share the return value, so callers must tell them apart before
    // using it as a count.
    return m_initialized ? int(m_list.size()) : QXSDK_ERR_NOT_INITIALIZED;
}

std::shared_ptr<qxsdk_device> Sdk::deviceAt(int index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (index < 0 || index >= int(m_list.size()))
        return nullptr;
    return m_list[size_t(index)];
}

std::vector<std::shared_ptr<qxsdk_device>> Sdk::allDevices() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::shared_ptr<qxsdk_device>> out;
    out.reserve(m_registry.size());
    // Goes through the registry and not m_list, so unplugged cameras are included.
    for (const auto& entry : m_registry)
        out.push_back(entry.second);
    return out;
}

void Sdk::setListener(qxsdk_device_callback callback, void* user)
{
    m_listener.set(callback, user);
}

void Sdk::setStreamListener(qxsdk_stream_callback callback, void* user)
{
    if (callback)
        m_streamListener.set(callback, user);
    else
        m_streamListener.clear();
}

void Sdk::streamEnded(const std::string& key, qxsdk_error_code code)
{
    if (auto device = findByKey(key))
        post(kStreamEnded, std::move(device), code);
}

void Sdk::probe(std::vector<qxsdk_probe_device_info>& out)
{
    DeferredLog deferLog;
    // The lifecycle lock keeps the backends alive; probing never calls back into the host.
    std::lock_guard<std::mutex> lifecycle(m_lifecycleMutex);
    // Plain pointers are enough here, and m_mutex is not held while the backends probe.
    std::vector<Backend*> backends;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& b : m_backends)
            backends.push_back(b.get());
    }
    bool sawV4l2 = false;
    for (Backend* b : backends) {
        b->probe(out);
        sawV4l2 = sawV4l2 || std::string(b->name()) == "v4l2";
    }
    // A fake device tree is read even when the V4L2 backend is off.
    if (!sawV4l2 && testhooks::sysfsOverridden())
        V4l2Backend::probeTree(out);
}

void Sdk::cameraArrived(const CameraInfo& info, std::shared_ptr<BackendDevice> device,
                        bool announce)
{
    DeferredLog deferLog;
    std::shared_ptr<qxsdk_device> entry;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_byKey.find(info.key);
        // A camera that comes back under the same key gets its old object, so the host's handle
        // works again. Its id and name stay as first seen, while update() refreshes the rest.
        if (it != m_byKey.end()) {
            entry = it->second;
        } else {
            entry = std::make_shared<qxsdk_device>(info);
            m_byKey.emplace(info.key, entry);
            m_registry.emplace(entry.get(), entry);
        }
        entry->update(info, std::move(device));
        // A returning camera goes to the end of the list: with A and B plugged in, removing A and
        // plugging it in again leaves B at index 0 and A at 1.
        if (std::find(m_list.begin(), m_list.end(), entry) == m_list.end())
            m_list.push_back(entry);
    }
    logf(QXSDK_LOG_INFO, "core", "camera %s: %s (%s)", announce ? "added" : "found",
         info.hasName ? info.name.c_str() : "(no name)", info.hasId ? info.id.c_str() : "(no id)");
    if (announce)
        post(QXSDK_DEVICE_EVENT_ADDED, entry);
}

void Sdk::cameraLeft(const std::string& key)
{
    DeferredLog deferLog;
    std::shared_ptr<qxsdk_device> entry;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_byKey.find(key);
        if (it == m_byKey.end())
            return;
        entry = it->second;
        auto pos = std::find(m_list.begin(), m_list.end(), entry);
        if (pos == m_list.end())
            return; // already gone
        // Taken off the list first, so a second report for the same key returns early and posts no
        // second event.
        m_list.erase(pos);
    }
    bool previewEnded = false;
    {
        std::lock_guard<std::mutex> op(entry->opMutex);
        // Read before closeLocked(), which resets both flags.
        previewEnded = entry->previewing && !entry->streamEnded; // else reported already
        entry->closeLocked();
        const bool fromOwnCallback = entry->frameSlot.insideOnThisThread();
        std::lock_guard<std::mutex> info(entry->infoMutex);
        if (fromOwnCallback && entry->backend)
            entry->retired.push_back(entry->backend);
        entry->backend.reset();
    }
    logf(QXSDK_LOG_INFO, "core", "camera removed: %s", entry->hasId ? entry->id.c_str() : "(no id)");
    // Queued ahead of the removal, so the host hears that the stream ended before it hears that
    // the camera is gone.
    if (previewEnded)
        post(kStreamEnded, entry, QXSDK_ERR_DEVICE_GONE);
    post(QXSDK_DEVICE_EVENT_REMOVED, entry);
}

void Sdk::post(int event, std::shared_ptr<qxsdk_device> device, qxsdk_error_code code)
{
    {
        std::lock_guard<std::mutex> lock(m_eventMutex);
        if (m_eventsStopping)
            return;
        // The event shares ownership of the device, so the handle passed to the listener stays
        // valid until the callback has returned.
        m_events.push_back(Event{event, std::move(device), code});
    }
    m_eventCv.notify_all();
}

void Sdk::dispatchLoop()
{
    for (;;) {
        Event ev;
        {
            std::unique_lock<std::mutex> lock(m_eventMutex);
            // Stopping is tested first on waking, so it wins over events that are still queued.
            m_eventCv.wait(lock, [&] { return m_eventsStopping || !m_events.empty(); });
            if (m_eventsStopping)
                return;
            // Moved out so the lock is released before the callback, which may itself lead to
            // post() and that same mutex.
            ev = std::move(m_events.front());
            m_events.pop_front();
        }
        if (ev.event == kStreamEnded)
            m_streamListener.invoke(static_cast<qxsdk_device_handle>(ev.device.get()), ev.code);
        else
            m_listener.invoke(ev.event, static_cast<qxsdk_device_handle>(ev.device.get()));
    }
}

} // namespace qxsdk

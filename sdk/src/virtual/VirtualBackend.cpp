/*
 * Keeps the set of plugged-in virtual cameras and tells the host when one arrives or leaves.
 * Startup can add one camera from an environment variable, and plug() adds others; both go through
 * add(), which checks the configuration, forms a key and stores the camera under it. The map, the
 * host pointer and the counter for cameras without an id are guarded by one mutex, which is
 * released before the host is called. Plugging and unplugging work between start() and stop(),
 * while the host pointer is set.
 */
#include "virtual/VirtualBackend.h"

#include "core/Log.h"
#include "virtual/VirtualCamera.h"
#include "virtual/VirtualControl.h"

#include <cstdlib>
#include <cstring>

namespace qxsdk {

VirtualBackend::VirtualBackend() = default;
// Defined here, where VirtualControl is a complete type; the header only forward-declares it, and
// destroying the unique_ptr needs the full definition.
VirtualBackend::~VirtualBackend() = default;

std::vector<Size> VirtualBackend::defaultResolutions()
{
    return {{640, 480}, {1280, 720}, {1920, 1080}, {3840, 2160}};
}

qxsdk_error_code VirtualBackend::start(BackendHost* host)
{
    {
        // The host is stored before the control is started, because a plug command is refused
        // while m_host is null.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_host = host;
    }
    const char* control = std::getenv("QXSDK_VIRTUAL_CONTROL");
    if (control && *control) {
        m_control = std::make_unique<VirtualControl>(*this, control);
        if (!m_control->start())
            m_control.reset();
    }
    const char* env = std::getenv("QXSDK_VIRTUAL_CAMERA");
    // Unset, empty or "0" means no startup camera, which still counts as a successful start.
    if (!env || !*env || std::strcmp(env, "0") == 0)
        return QXSDK_OK;
    qxsdk_test_camera_config config;
    qxsdk_test_default_camera_config(&config);
    config.id = "virtual:1";
    config.name = "Virtual Document Camera";
    // "1" keeps the default picture setting; other text is taken as the path of the picture to
    // show.
    if (std::strcmp(env, "1") != 0)
        config.picture_path = env;
    std::string key;
    // Added without the announce flag, unlike a camera that comes through plug().
    return add(config, false, &key);
}

void VirtualBackend::stop()
{
    m_control.reset(); // waits for a command in progress
    // Declared outside the locked block so that the backend's references to the cameras are
    // dropped after the mutex is released.
    std::map<std::string, Entry> present;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        present.swap(m_present);
        m_host = nullptr;
    }
    // The cameras' streams end with the core's close; nothing else runs here.
}

void VirtualBackend::probe(std::vector<qxsdk_probe_device_info>& out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_present) {
        qxsdk_probe_device_info info{};
        info.version = QXSDK_PROBE_VERSION;
        info.flags = QXSDK_PROBE_FLAG_SUPPORTED;
        info.transport = entry.second.info.transport;
        if (!copyField(info.device_id, sizeof info.device_id, entry.second.info.id))
            info.flags |= QXSDK_PROBE_FLAG_ID_TRUNCATED;
        copyField(info.name, sizeof info.name, entry.second.info.name);
        out.push_back(info);
    }
}

qxsdk_error_code VirtualBackend::plug(const qxsdk_test_camera_config& config, std::string* key)
{
    return add(config, true, key);
}

qxsdk_error_code VirtualBackend::add(const qxsdk_test_camera_config& config, bool announce,
                                     std::string* key)
{
    CameraInfo info;
    info.hasId = config.id != nullptr;
    info.hasName = config.name != nullptr;
    info.id = config.id ? config.id : "";
    info.name = config.name ? config.name : "";
    info.transport = config.transport;
    info.capabilities = config.capabilities;
    if (config.resolutions && config.resolution_count > 0) {
        // Resolutions come as a flat list of width and height pairs: {640, 480, 1280, 720} has a
        // resolution_count of 2. One pair outside 1 to 16384 rejects the whole configuration
        // before anything is stored.
        for (int i = 0; i < config.resolution_count; ++i) {
            const int w = config.resolutions[2 * i], h = config.resolutions[2 * i + 1];
            if (w <= 0 || h <= 0 || w > 16384 || h > 16384)
                return QXSDK_ERR_INVALID_ARGUMENT;
            info.resolutions.push_back({w, h});
        }
    } else {
        info.resolutions = defaultResolutions();
    }
    BackendHost* host;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_host)
            return QXSDK_ERR_NOT_INITIALIZED;
        host = m_host;
        // An id of "virtual:1" gives the key "virtual:virtual:1". Cameras without an id get a
        // running number, so several can be present at once; an empty id still counts as an id.
        info.key = info.hasId ? "virtual:" + info.id : "virtual-anonymous:" + std::to_string(++m_anonymous);
        if (m_present.count(info.key))
            return QXSDK_ERR_BUSY; // already plugged in
    }
    auto camera = std::make_shared<VirtualCamera>(
        config, config.picture_path ? std::string(config.picture_path) : std::string());
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_present[info.key] = Entry{info, camera};
    }
    // Called without the lock, since the mutex is not recursive and a host that calls back into
    // probe() or camera() would otherwise deadlock.
    host->cameraArrived(info, camera, announce);
    *key = info.key;
    return QXSDK_OK;
}

// Removes the entry first and then tells the host, so camera() no longer finds the key by the time
// cameraLeft() runs. An unknown key and a stopped backend both give QXSDK_ERR_DEVICE_GONE.
qxsdk_error_code VirtualBackend::unplug(const std::string& key)
{
    BackendHost* host;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_present.find(key);
        if (it == m_present.end() || !m_host)
            return QXSDK_ERR_DEVICE_GONE;
        m_present.erase(it);
        host = m_host;
    }
    host->cameraLeft(key);
    return QXSDK_OK;
}

// The returned shared_ptr keeps the camera alive even if it is unplugged meanwhile; an unknown key
// gives null.
std::shared_ptr<VirtualCamera> VirtualBackend::camera(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_present.find(key);
    return it == m_present.end() ? nullptr : it->second.camera;
}

} // namespace qxsdk

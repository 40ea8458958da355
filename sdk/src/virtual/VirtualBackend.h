#pragma once

#include "core/Backend.h"
#include "qxsdk/qxsdk_test.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace qxsdk {

class VirtualCamera;
class VirtualControl;

// Virtual cameras: the one QXSDK_VIRTUAL_CAMERA asks for ("virtual:1") and those tests plug.
class VirtualBackend final : public Backend
{
public:
    VirtualBackend();
    ~VirtualBackend() override;

    const char* name() const override { return "virtual"; }
    qxsdk_error_code start(BackendHost* host) override;
    void stop() override;
    void probe(std::vector<qxsdk_probe_device_info>& out) override;

    // Plugs a camera in and announces it; returns its key.
    qxsdk_error_code plug(const qxsdk_test_camera_config& config, std::string* key);
    qxsdk_error_code unplug(const std::string& key);
    std::shared_ptr<VirtualCamera> camera(const std::string& key) const;

    static std::vector<Size> defaultResolutions();

private:
    qxsdk_error_code add(const qxsdk_test_camera_config& config, bool announce, std::string* key);

    // Commands from QXSDK_VIRTUAL_CONTROL; stopped before the backend lets go of its host.
    std::unique_ptr<VirtualControl> m_control;
    BackendHost* m_host = nullptr;
    mutable std::mutex m_mutex;
    struct Entry
    {
        CameraInfo info;
        std::shared_ptr<VirtualCamera> camera;
    };
    std::map<std::string, Entry> m_present; // by key
    int m_anonymous = 0;
};

} // namespace qxsdk

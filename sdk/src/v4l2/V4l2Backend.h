#pragma once

#include "core/Backend.h"
#include "core/Worker.h"
#include "v4l2/DeviceEvents.h"
#include "v4l2/DeviceTree.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace qxsdk {

class V4l2Camera;

// USB (and other) cameras through Video4Linux: enumeration from the device tree, a udev
// monitor thread for hot-plug, and the diagnostics probe over sysfs.
class V4l2Backend final : public Backend
{
public:
    V4l2Backend();
    ~V4l2Backend() override;

    const char* name() const override { return "v4l2"; }
    qxsdk_error_code start(BackendHost* host) override;
    void stop() override;
    void probe(std::vector<qxsdk_probe_device_info>& out) override;

    // The probe over the (possibly fake) device tree, without a backend instance.
    static void probeTree(std::vector<qxsdk_probe_device_info>& out);

private:
    void scan(bool announce);
    void addNode(const std::string& nodeName, bool announce); // reads the tree for one node
    void addNode(const v4l2::VideoNode& node, bool announce);
    void removeNode(const std::string& nodeName);
    void monitorLoop(v4l2::DeviceEvents& events);

    BackendHost* m_host = nullptr;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_keyByNode; // "video0" -> camera key
    std::unique_ptr<v4l2::DeviceEvents> m_events;
    Worker m_monitor;
    int m_wakeFd = -1;
};

} // namespace qxsdk

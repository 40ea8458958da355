/*
 * Reports V4L2 cameras to the host: those present at start, then those plugged or unplugged, as
 * the monitor thread learns of them. A node goes from the device tree through addNode, which
 * queries its modes and hands the host a description and a camera object; removeNode reports the
 * departure under the remembered key. m_mutex guards the map of keys and the host pointer, and is
 * released before the host is called. Stopping has a fixed order, because the monitor loop borrows
 * the event source and the wake descriptor.
 */
#include "v4l2/V4l2Backend.h"

#include "core/Log.h"
#include "core/TestHooks.h"
#include "v4l2/DeviceTree.h"
#include "v4l2/V4l2Camera.h"

#include <cstring>
#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace qxsdk {

namespace {
// Capture nodes as cameras: one CameraInfo per node, ids from the device tree.
CameraInfo cameraInfo(const v4l2::VideoNode& node, const std::vector<V4l2Camera::Mode>& modes)
{
    CameraInfo info;
    info.key = "v4l2:" + node.id;
    info.id = node.id;
    info.name = node.displayName();
    // The flag tells an unnamed camera from one with a name.
    if (info.name.empty())
        info.hasName = false;
    info.transport = node.transport;
    info.capabilities = QXSDK_CAP_PREVIEW | QXSDK_CAP_PROPERTIES;
    info.resolutions = V4l2Camera::sizesOf(modes);
    return info;
}
} // namespace

V4l2Backend::V4l2Backend() = default;

V4l2Backend::~V4l2Backend()
{
    stop();
}

qxsdk_error_code V4l2Backend::start(BackendHost* host)
{
    m_host = host;
    // The monitor is opened first: a camera plugged while the tree is read is then announced
    // by an event that waits in the monitor, and one already listed is skipped (addNode).
    m_events = v4l2::openDeviceEvents();
    // Start still succeeds without a monitor, with the cameras the scan finds.
    if (!m_events)
        log(QXSDK_LOG_WARNING, "v4l2", "no udev monitor; cameras plugged later are not seen");
    scan(false);
    if (m_events) {
        // The loop polls without a timeout, so this descriptor is what ends its wait. If it cannot
        // be made, the thread is not started.
        m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (m_wakeFd >= 0)
            m_monitor.start([this, events = m_events.get()] { monitorLoop(*events); });
    }
    return QXSDK_OK;
}

// Members are reset on the way, so the destructor's call after an explicit stop finds no
// descriptor or source left to close.
void V4l2Backend::stop()
{
    m_monitor.requestStop();
    if (m_wakeFd >= 0) {
        // The stop request alone would not wake a poll that is waiting; this write does.
        const uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(m_wakeFd, &one, sizeof one);
    }
    m_monitor.stop();
    // Closed, like the event source below, only after the monitor has been stopped, since its loop
    // uses both.
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    m_wakeFd = -1;
    m_events.reset();
    std::lock_guard<std::mutex> lock(m_mutex);
    // From here on addNode and removeNode return without calling a host.
    m_host = nullptr;
    m_keyByNode.clear();
}

void V4l2Backend::probe(std::vector<qxsdk_probe_device_info>& out)
{
    probeTree(out);
}

// Uses no member, so it does not depend on start. Unlike addNode it also covers nodes that do not
// capture.
void V4l2Backend::probeTree(std::vector<qxsdk_probe_device_info>& out)
{
    const auto nodes = v4l2::listVideoNodes(testhooks::sysfsRoot(), testhooks::udevDataRoot());
    for (const v4l2::VideoNode& node : nodes)
        out.push_back(v4l2::probeRecord(node));
}

void V4l2Backend::scan(bool announce)
{
    // Ids depend on the other nodes of the same device, so the whole tree is read, once.
    const auto nodes = v4l2::listVideoNodes(testhooks::sysfsRoot(), testhooks::udevDataRoot());
    // Runs between reading and adding: a camera plugged by the hook is missing from `nodes` and
    // has to arrive as an event.
    v4l2::runScanHook();
    if (testhooks::sysfsOverridden()) {
        for (const v4l2::VideoNode& node : nodes)
            addNode(node, announce);
        return;
    }
    std::vector<std::string> names;
    if (udev* u = udev_new()) {
        udev_enumerate* en = udev_enumerate_new(u);
        udev_enumerate_add_match_subsystem(en, "video4linux");
        udev_enumerate_scan_devices(en);
        udev_list_entry* entry;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(en))
        {
            const char* path = udev_list_entry_get_name(entry);
            const char* slash = path ? std::strrchr(path, '/') : nullptr;
            // The path belongs to the enumeration, so its last part, such as "video0", is copied
            // before the enumeration is released.
            if (slash)
                names.push_back(slash + 1);
        }
        udev_enumerate_unref(en);
        udev_unref(u);
    }
    // Only nodes found by both udev and the tree reading are added, in udev's order.
    for (const std::string& name : names) {
        for (const v4l2::VideoNode& node : nodes) {
            if (node.node == name)
                addNode(node, announce);
        }
    }
}

// An event carries just a name, so the node is looked up in a fresh listing; if it has left again,
// nothing happens.
void V4l2Backend::addNode(const std::string& nodeName, bool announce)
{
    const auto nodes = v4l2::listVideoNodes(testhooks::sysfsRoot(), testhooks::udevDataRoot());
    for (const v4l2::VideoNode& node : nodes) {
        if (node.node == nodeName) {
            addNode(node, announce);
            return;
        }
    }
}

void V4l2Backend::addNode(const v4l2::VideoNode& node, bool announce)
{
    if (!node.capture)
        return;
    {
        // Listed already (an event for a camera the scan found, or a repeated event).
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_keyByNode.count(node.node))
            return;
    }
    qxsdk_error_code error = QXSDK_OK;
    // The device is queried without holding the lock.
    const auto modes = V4l2Camera::queryModes(node.devnode, &error);
    if (error == QXSDK_ERR_UNSUPPORTED)
        return; // not a capture device after all
    if (error != QXSDK_OK)
        logf(QXSDK_LOG_WARNING, "v4l2", "%s listed without sizes: error %d", node.devnode.c_str(),
             error);
    const CameraInfo info = cameraInfo(node, modes);
    BackendHost* host;
    {
        // The host is checked under the same lock that stores the key, since stop may have cleared
        // it during the query. The key is stored before the host hears of the camera, so a later
        // removal finds it.
        std::lock_guard<std::mutex> lock(m_mutex);
        host = m_host;
        if (!host)
            return;
        m_keyByNode[node.node] = info.key;
    }
    host->cameraArrived(info, std::make_shared<V4l2Camera>(node.devnode), announce);
}

// Works from the stored key because the id can no longer be read from the tree once the node is
// gone. Names that were not added, such as non-capture nodes, are ignored.
void V4l2Backend::removeNode(const std::string& nodeName)
{
    std::string key;
    BackendHost* host;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_keyByNode.find(nodeName);
        if (it == m_keyByNode.end() || !m_host)
            return;
        key = it->second;
        m_keyByNode.erase(it);
        host = m_host;
    }
    host->cameraLeft(key);
}

void V4l2Backend::monitorLoop(v4l2::DeviceEvents& events)
{
    const int fd = events.fd();
    while (!m_monitor.stopRequested()) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        // A poll interrupted by a signal returns here as well, and the loop checks the stop
        // request again.
        if (::poll(fds, 2, -1) <= 0)
            continue;
        if (m_monitor.stopRequested() || (fds[1].revents & POLLIN))
            break;
        std::string action, node;
        if (!events.receive(action, node))
            continue;
        // Other udev actions, such as "change", are ignored.
        if (action == "add")
            addNode(node, true);
        else if (action == "remove")
            removeNode(node);
    }
}

} // namespace qxsdk

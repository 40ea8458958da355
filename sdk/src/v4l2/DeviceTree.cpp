/*
 * Builds the list of video4linux nodes from sysfs attributes and udev's database files.
 * listVideoNodes goes through the class directory, readVideoNode follows an entry to its real
 * device and climbs from there to the USB device, and assignIds names the nodes once the whole
 * list is known. probeRecord turns a finished node into the diagnostics form. Nothing is kept
 * between calls, and a missing attribute gives an empty or zero value, not an error.
 */
#include "v4l2/DeviceTree.h"

#include "core/Backend.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace qxsdk::v4l2 {

namespace {

// Reads a small attribute file, without the trailing line feed; empty when missing.
std::string readAttr(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char buf[512];
    ssize_t n;
    // Tries again when a signal interrupts the read. There is one successful read, so text beyond
    // 511 bytes is cut.
    do {
        n = ::read(fd, buf, sizeof buf - 1);
    } while (n < 0 && errno == EINTR);
    ::close(fd);
    if (n <= 0)
        return {};
    std::string s(buf, size_t(n));
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' '))
        s.pop_back();
    return s;
}

bool exists(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

// Takes one to four digits: "1a2b" gives 0x1A2B. Empty text fails, so a missing attribute is not
// mistaken for id 0.
bool parseHex16(const std::string& text, uint16_t* out)
{
    if (text.empty() || text.size() > 4)
        return false;
    char* end = nullptr;
    const unsigned long v = std::strtoul(text.c_str(), &end, 16);
    if (!end || *end != '\0' || v > 0xFFFF)
        return false;
    *out = uint16_t(v);
    return true;
}

// Follows symbolic links; empty when the path does not exist. Class entries are links, and only
// their resolved form can be compared with devicesRoot.
std::string canonical(const std::string& path)
{
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved))
        return {};
    return resolved;
}

// The udev database entry of a character device, "E:KEY=VALUE" lines.
std::map<std::string, std::string> udevProperties(const std::string& udevDataRoot,
                                                  const std::string& devNumbers)
{
    std::map<std::string, std::string> props;
    if (devNumbers.empty())
        return props;
    // The file is named after the device numbers: a dev attribute of "81:0" leads to "c81:0".
    const int fd = ::open((udevDataRoot + "/c" + devNumbers).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return props;
    std::string data;
    char buf[4096];
    ssize_t n;
    // The size limit bounds the memory an unexpectedly large file can take.
    while ((n = ::read(fd, buf, sizeof buf)) > 0 && data.size() < 65536)
        data.append(buf, size_t(n));
    ::close(fd);
    size_t pos = 0;
    while (pos < data.size()) {
        size_t end = data.find('\n', pos);
        if (end == std::string::npos)
            end = data.size();
        const std::string line = data.substr(pos, end - pos);
        if (line.size() > 2 && line[0] == 'E' && line[1] == ':') {
            // The first '=' splits the line, so a value may contain more of them.
            const size_t eq = line.find('=');
            if (eq != std::string::npos)
                props[line.substr(2, eq - 2)] = line.substr(eq + 1);
        }
        pos = end + 1;
    }
    return props;
}

// Replaces spaces, control and non-ASCII bytes with '_', and also '/' and '#', which assignIds
// uses to set off its suffixes. "SN 12/3" becomes "SN_12_3".
std::string sanitize(const std::string& text)
{
    std::string out;
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        out += (u > 0x20 && u < 0x7F && c != '/' && c != '#') ? c : '_';
    }
    return out;
}

// Reads one node ("video0") below sysfsRoot/class/video4linux; devicesRoot is the resolved
// sysfsRoot/devices.
bool readVideoNode(const std::string& sysfsRoot, const std::string& devicesRoot,
                   const std::string& udevDataRoot, const std::string& node, VideoNode* out)
{
    if (node.compare(0, 5, "video") != 0)
        return false;
    const std::string classPath = sysfsRoot + "/class/video4linux/" + node;
    // Empty when the node has left since the directory was read.
    const std::string real = canonical(classPath);
    if (real.empty())
        return false;
    VideoNode v;
    v.node = node;
    // A fake tree keeps its (normally absent) device nodes beside it.
    v.devnode = (sysfsRoot == "/sys" ? std::string("/dev/") : sysfsRoot + "/dev/") + node;
    v.number = std::atoi(node.c_str() + 5);
    v.name = readAttr(real + "/name");
    // A missing index reads as 0, which makes the node count as a main node below.
    v.index = std::atoi(readAttr(real + "/index").c_str());
    const std::string devNumbers = readAttr(real + "/dev");

    const auto props = udevProperties(udevDataRoot, devNumbers);
    auto caps = props.find("ID_V4L_CAPABILITIES");
    // The colons on both sides make the search match a whole entry of the list, not a part of a
    // longer word.
    if (caps != props.end())
        v.capture = caps->second.find(":capture:") != std::string::npos;
    else
        v.capture = v.index == 0; // without udev data: the main node of a device captures

    // Walk up from the node to find the USB device (the directory with idVendor).
    std::string dir = real;
    // Cuts ".../1-2:1.0/video4linux/video0" down to ".../1-2:1.0", so the parent path does not
    // depend on the node number, which can change between plugs.
    const size_t cut = dir.rfind("/video4linux/");
    if (cut != std::string::npos)
        dir = dir.substr(0, cut);
    const std::string parent = dir;
    // Each round drops one path component, and the climb ends at devicesRoot. The nearest
    // directory with both id files wins; going on would reach the hub, which has such files too.
    while (dir.size() > devicesRoot.size() && dir.compare(0, devicesRoot.size(), devicesRoot) == 0) {
        if (exists(dir + "/idVendor") && exists(dir + "/idProduct")) {
            v.onUsb = true;
            uint16_t vid = 0, pid = 0;
            v.vidPidValid = parseHex16(readAttr(dir + "/idVendor"), &vid)
                            && parseHex16(readAttr(dir + "/idProduct"), &pid);
            v.vendorId = vid;
            v.productId = pid;
            v.serial = readAttr(dir + "/serial");
            v.usbProduct = readAttr(dir + "/product");
            v.usbPort = dir.substr(dir.rfind('/') + 1);
            break;
        }
        dir = dir.substr(0, dir.rfind('/'));
    }
    // The extra 1 skips the slash, so the path starts with "virtual/" for the test below. An empty
    // path leaves the transport unknown.
    if (parent.size() > devicesRoot.size() && parent.compare(0, devicesRoot.size(), devicesRoot) == 0)
        v.parentPath = parent.substr(devicesRoot.size() + 1);
    if (v.onUsb)
        v.transport = QXSDK_TRANSPORT_USB;
    else if (v.parentPath.compare(0, 8, "virtual/") == 0)
        v.transport = QXSDK_TRANSPORT_VIRTUAL;
    else if (!v.parentPath.empty())
        v.transport = QXSDK_TRANSPORT_PLATFORM;
    *out = std::move(v);
    return true;
}

// Assigns the ids of a list read with readVideoNode.
void assignIds(std::vector<VideoNode>& nodes)
{
    std::sort(nodes.begin(), nodes.end(),
              [](const VideoNode& a, const VideoNode& b) { return a.number < b.number; });
    std::map<std::string, int> captureCount;
    for (VideoNode& v : nodes) {
        std::string base;
        if (v.onUsb) {
            char head[32];
            std::snprintf(head, sizeof head, "usb:%04x:%04x", v.vendorId, v.productId);
            base = head;
            // Without a serial number the port tells two cameras of one model apart, so such an id
            // changes when the camera moves to another port.
            base += v.serial.empty() ? "@" + sanitize(v.usbPort) : ":" + sanitize(v.serial);
        } else {
            base = "v4l2:" + (v.parentPath.empty() ? v.node : v.parentPath);
        }
        if (v.capture) {
            const int n = ++captureCount[base];
            v.id = n == 1 ? base : base + "/" + std::to_string(n);
        } else {
            v.id = base + "#" + v.node;
        }
    }
}

} // namespace

std::vector<VideoNode> listVideoNodes(const std::string& sysfsRoot,
                                      const std::string& udevDataRoot)
{
    std::vector<VideoNode> nodes;
    // No class directory means no nodes, not an error.
    DIR* dir = ::opendir((sysfsRoot + "/class/video4linux").c_str());
    if (!dir)
        return nodes;
    const std::string devicesRoot = canonical(sysfsRoot + "/devices");
    while (dirent* entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, "video", 5) != 0)
            continue;
        VideoNode v;
        if (readVideoNode(sysfsRoot, devicesRoot, udevDataRoot, entry->d_name, &v))
            nodes.push_back(std::move(v));
    }
    ::closedir(dir);
    // Must wait for the complete list, since an id depends on the other nodes with the same base.
    assignIds(nodes);
    return nodes;
}

qxsdk_probe_device_info probeRecord(const VideoNode& node)
{
    qxsdk_probe_device_info info{};
    info.version = QXSDK_PROBE_VERSION;
    if (node.onUsb)
        info.flags |= QXSDK_PROBE_FLAG_USB;
    if (node.vidPidValid) {
        info.flags |= QXSDK_PROBE_FLAG_VID_PID;
        info.vendor_id = node.vendorId;
        info.product_id = node.productId;
    }
    if (node.onUsb && node.vidPidValid && node.capture)
        info.flags |= QXSDK_PROBE_FLAG_SUPPORTED;
    info.transport = node.transport;
    // A shortened id no longer equals the node's real one, so it is flagged; for the name the
    // result is ignored.
    if (!copyField(info.device_id, sizeof info.device_id, node.id))
        info.flags |= QXSDK_PROBE_FLAG_ID_TRUNCATED;
    copyField(info.name, sizeof info.name, node.displayName());
    return info;
}

} // namespace qxsdk::v4l2

#pragma once

#include "qxsdk/qxsdk.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qxsdk::v4l2 {

// One video4linux node as the device database describes it (sysfs attributes and the udev
// database), read without opening the node.
struct VideoNode
{
    std::string node;          // "video0"
    std::string devnode;       // "/dev/video0"
    std::string name;          // the node's name attribute
    int number = -1;           // 0 for video0
    int index = 0;             // the node's index attribute (0: the main node of a device)
    bool capture = false;      // can capture video
    bool onUsb = false;
    bool vidPidValid = false;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    std::string serial;
    std::string usbPort;       // the USB device's port path, "1-2.3"
    std::string usbProduct;
    int transport = QXSDK_TRANSPORT_UNKNOWN;
    std::string parentPath;    // device path below <sysfs>/devices, for non-USB ids
    std::string id;            // stable camera id (set by listVideoNodes)
    std::string displayName() const { return usbProduct.empty() ? name : usbProduct; }
};

// Every node, by number, with stable ids assigned (capture nodes of one USB device beyond
// the first get "/2", "/3"...; other nodes get "#videoN" after their device's id).
std::vector<VideoNode> listVideoNodes(const std::string& sysfsRoot,
                                      const std::string& udevDataRoot);

// The diagnostics record of a node.
qxsdk_probe_device_info probeRecord(const VideoNode& node);

} // namespace qxsdk::v4l2

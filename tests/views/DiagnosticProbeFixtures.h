#pragma once

// Probe records as the camera SDK's device probe fills them, for injecting with
// qxsdk_test_set_probe_entries.

#include <qxsdk/qxsdk.h>

#include <cstring>

namespace probefixture {

// The name doubles as the device id.
inline qxsdk_probe_device_info entry(const char* name, uint32_t flags, uint16_t vid, uint16_t pid, int32_t transport)
{
    qxsdk_probe_device_info e{};
    e.version = QXSDK_PROBE_VERSION;
    e.flags = flags;
    e.vendor_id = vid;
    e.product_id = pid;
    e.transport = transport;
    std::strncpy(e.name, name, sizeof e.name - 1);
    std::strncpy(e.device_id, name, sizeof e.device_id - 1);
    return e;
}

} // namespace probefixture

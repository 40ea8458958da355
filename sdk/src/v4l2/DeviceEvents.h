#pragma once

#include <memory>
#include <string>

namespace qxsdk::v4l2 {

// Video4Linux nodes appearing and leaving, as the device manager announces them. Events sent
// after the source was opened queue up until they are read, so a source opened before the
// device tree is read misses no camera plugged meanwhile.
class DeviceEvents
{
public:
    virtual ~DeviceEvents() = default;
    // Readable (POLLIN) while an event waits.
    virtual int fd() const = 0;
    // The next event: "add" or "remove" (or another udev action) and the node ("video0").
    // False when nothing could be read.
    virtual bool receive(std::string& action, std::string& node) = 0;
};

// udev's monitor, or on a fake device tree the events tests send (qxsdk_test.h). Null when
// no monitor can be opened.
std::unique_ptr<DeviceEvents> openDeviceEvents();

// Sends an event to every source on the fake tree that is open now.
void sendFakeDeviceEvent(const char* action, const char* node);

// Called once, on the initialising thread, right after the next backend start has read the
// device tree; tests plug cameras at that moment.
void setScanHook(void (*hook)(void* user), void* user);
void runScanHook();

} // namespace qxsdk::v4l2

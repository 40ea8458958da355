/*
 * Offers two sources of device events behind one interface: udev's netlink monitor, and a pipe for
 * a fake device tree. openDeviceEvents picks between them by whether sysfs is overridden. Fake
 * events travel from sendFakeDeviceEvent through the pipe of each open source and come out of
 * receive in the same form as udev's. The pipes' write ends and the one-shot scan hook are shared
 * state under one mutex.
 */
#include "v4l2/DeviceEvents.h"

#include "core/TestHooks.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <libudev.h>
#include <mutex>
#include <set>
#include <unistd.h>

namespace qxsdk::v4l2 {

namespace {

class UdevEvents final : public DeviceEvents
{
public:
    // A failure part way leaves what was already created in the members, for the destructor to
    // release.
    bool open()
    {
        m_udev = udev_new();
        if (!m_udev)
            return false;
        // The "udev" group delivers events after the udev daemon has handled them, so its database
        // entry can be read when the event arrives.
        m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
        if (!m_monitor)
            return false;
        udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "video4linux", nullptr);
        return udev_monitor_enable_receiving(m_monitor) == 0;
    }

    ~UdevEvents() override
    {
        if (m_monitor)
            udev_monitor_unref(m_monitor);
        if (m_udev)
            udev_unref(m_udev);
    }

    int fd() const override { return udev_monitor_get_fd(m_monitor); }

    bool receive(std::string& action, std::string& node) override
    {
        udev_device* dev = udev_monitor_receive_device(m_monitor);
        if (!dev)
            return false;
        const char* a = udev_device_get_action(dev);
        const char* n = udev_device_get_sysname(dev);
        const bool ok = a && n;
        // Both strings belong to `dev`, so they are copied before it is released. On failure the
        // outputs keep their old values.
        if (ok) {
            action = a;
            node = n;
        }
        udev_device_unref(dev);
        return ok;
    }

private:
    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
};

// Fake tree: one pipe per open source; sendFakeDeviceEvent writes "action node\n" to each.
std::mutex g_fakeMutex;
// A source enters its write end in open and removes it in its destructor.
std::set<int> g_fakeWriters;
void (*g_scanHook)(void*) = nullptr;
void* g_scanHookUser = nullptr;

class FakeEvents final : public DeviceEvents
{
public:
    bool open()
    {
        // Non-blocking at both ends: receive returns on an empty pipe, and a full pipe loses the
        // event instead of stalling a sender that holds the mutex.
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
            return false;
        m_read = fds[0];
        m_write = fds[1];
        std::lock_guard<std::mutex> lock(g_fakeMutex);
        g_fakeWriters.insert(m_write);
        return true;
    }

    ~FakeEvents() override
    {
        if (m_write >= 0) {
            // Removal and close share one lock, or a sender could write to a closed descriptor or
            // to another file that got its number.
            std::lock_guard<std::mutex> lock(g_fakeMutex);
            g_fakeWriters.erase(m_write);
            ::close(m_write);
        }
        if (m_read >= 0)
            ::close(m_read);
    }

    int fd() const override { return m_read; }

    bool receive(std::string& action, std::string& node) override
    {
        // Lines are written whole (well below PIPE_BUF); read one byte at a time to the end
        // of one line.
        std::string line;
        char c;
        // Stopping at the line feed leaves later events in the pipe, so poll reports them again.
        while (::read(m_read, &c, 1) == 1) {
            if (c == '\n')
                break;
            line += c;
        }
        const size_t space = line.find(' ');
        // An empty pipe gives an empty line, which ends here too.
        if (space == std::string::npos)
            return false;
        action = line.substr(0, space);
        node = line.substr(space + 1);
        return true;
    }

private:
    int m_read = -1;
    int m_write = -1;
};

} // namespace

std::unique_ptr<DeviceEvents> openDeviceEvents()
{
    if (testhooks::sysfsOverridden()) {
        auto events = std::make_unique<FakeEvents>();
        return events->open() ? std::move(events) : nullptr;
    }
    auto events = std::make_unique<UdevEvents>();
    return events->open() ? std::move(events) : nullptr;
}

void sendFakeDeviceEvent(const char* action, const char* node)
{
    if (!action || !node)
        return;
    const std::string line = std::string(action) + ' ' + node + '\n';
    std::lock_guard<std::mutex> lock(g_fakeMutex);
    for (int fd : g_fakeWriters)
        [[maybe_unused]] ssize_t n = ::write(fd, line.data(), line.size());
}

void setScanHook(void (*hook)(void*), void* user)
{
    std::lock_guard<std::mutex> lock(g_fakeMutex);
    g_scanHook = hook;
    g_scanHookUser = user;
}

void runScanHook()
{
    void (*hook)(void*);
    void* user;
    {
        // The hook is taken under the lock but called after it is released, so it may itself call
        // sendFakeDeviceEvent, which locks the same mutex.
        std::lock_guard<std::mutex> lock(g_fakeMutex);
        hook = g_scanHook;
        user = g_scanHookUser;
        g_scanHook = nullptr; // one start only
    }
    if (hook)
        hook(user);
}

} // namespace qxsdk::v4l2

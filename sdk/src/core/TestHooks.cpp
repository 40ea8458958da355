/*
 * Keeps one process-wide set of overrides behind a single mutex: setters fill it in and the query
 * functions read it back, each holding the lock for its whole body. Faults and queued probe
 * results are used up as they are taken, whereas the device list, directory roots and backend
 * choice stay until replaced or reset. The code only stores and hands out values; acting on them
 * is up to the caller.
 */
#include "core/TestHooks.h"

#include <deque>
#include <map>
#include <mutex>

namespace qxsdk::testhooks {

namespace {
struct PendingFault
{
    int value = 0;
    int times = 0;
};

struct State
{
    std::mutex mutex;
    std::map<int, PendingFault> faults;
    bool probeOverride = false;
    std::vector<qxsdk_probe_device_info> probeEntries;
    std::deque<int> probeResults;
    std::string sysfs;
    std::string udevData;
    // Tells an override with an empty string apart from no override at all.
    bool backendsSet = false;
    std::string backends;
};

// Built on first use, so it also works when called from another static object's constructor.
State& state()
{
    static State s;
    return s;
}
} // namespace

bool takeFault(qxsdk_test_fault fault, int* value)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.faults.find(int(fault));
    if (it == s.faults.end())
        return false;
    if (value)
        *value = it->second.value;
    // With times = 2 the first take leaves 1, the second reaches 0 and erases the entry, and a
    // third returns false.
    if (--it->second.times <= 0)
        s.faults.erase(it);
    return true;
}

void injectFault(qxsdk_test_fault fault, int value, int times)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Replaces a pending fault of the same kind instead of adding to its count; a count below 1
    // becomes 1.
    s.faults[int(fault)] = PendingFault{value, times < 1 ? 1 : times};
}

void clearFaults()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.faults.clear();
}

bool probeEntries(std::vector<qxsdk_probe_device_info>* out)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.probeOverride)
        return false;
    *out = s.probeEntries;
    return true;
}

void setProbeEntries(const qxsdk_probe_device_info* entries, int count)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.probeEntries.clear();
    // A count of 0 overrides the probe with an empty list, while a negative count turns the
    // override off.
    s.probeOverride = count >= 0;
    if (count > 0 && entries)
        s.probeEntries.assign(entries, entries + count);
}

bool takeQueuedProbeResult(int* result)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.probeResults.empty())
        return false;
    *result = s.probeResults.front();
    s.probeResults.pop_front();
    return true;
}

void queueProbeResult(int result)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.probeResults.push_back(result);
}

void setSysfsRoot(const char* sysfs, const char* udevData)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sysfs = sysfs ? sysfs : "";
    s.udevData = udevData ? udevData : "";
}

std::string sysfsRoot()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.sysfs.empty() ? std::string("/sys") : s.sysfs;
}

std::string udevDataRoot()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.udevData.empty() ? std::string("/run/udev/data") : s.udevData;
}

bool sysfsOverridden()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return !s.sysfs.empty();
}

bool backendsOverride(std::string* backends)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.backendsSet && backends)
        *backends = s.backends;
    return s.backendsSet;
}

void setBackendsOverride(const char* backends)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.backendsSet = backends != nullptr;
    s.backends = backends ? backends : "";
}

// Clears everything under one lock, so no other thread sees a half-reset state. The mutex is not
// recursive, so calling clearFaults() from here would deadlock.
void resetAll()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.faults.clear();
    s.probeOverride = false;
    s.probeEntries.clear();
    s.probeResults.clear();
    s.sysfs.clear();
    s.udevData.clear();
    s.backendsSet = false;
    s.backends.clear();
}

} // namespace qxsdk::testhooks

#pragma once

#include "qxsdk/qxsdk.h"
#include "qxsdk/qxsdk_test.h"

#include <string>
#include <vector>

// State of the test controls (qxsdk_test.h) that the library consults.
namespace qxsdk::testhooks {

// Consumes one pending fault of that kind; true (with its value) when there was one.
bool takeFault(qxsdk_test_fault fault, int* value = nullptr);
void injectFault(qxsdk_test_fault fault, int value, int times);
void clearFaults();

// Probe overrides.
bool probeEntries(std::vector<qxsdk_probe_device_info>* out); // false: use the real probe
void setProbeEntries(const qxsdk_probe_device_info* entries, int count);
bool takeQueuedProbeResult(int* result);
void queueProbeResult(int result);

// Fake device tree; empty strings mean the real /sys and /run/udev/data.
void setSysfsRoot(const char* sysfs, const char* udevData);
std::string sysfsRoot();
std::string udevDataRoot();
bool sysfsOverridden();

// Backend choice for the next initialisation; false when the environment decides.
bool backendsOverride(std::string* backends);
void setBackendsOverride(const char* backends);

void resetAll();

} // namespace qxsdk::testhooks

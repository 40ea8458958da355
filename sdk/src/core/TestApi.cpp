// Test controls of qxsdk_test.h for cameras, faults and the probe.
#include "qxsdk/qxsdk_test.h"

#include "core/CallCounter.h"
#include "core/Log.h"
#include "core/Sdk.h"
#include "core/TestHooks.h"
#include "recorder/RecorderTesting.h"
#include "virtual/VirtualBackend.h"
#include "virtual/VirtualCamera.h"

using qxsdk::Sdk;
namespace th = qxsdk::testhooks;

namespace {
// Gives null for an unknown handle and when the virtual backend is off, so callers test once for
// both. The shared pointer keeps the camera alive after the lifecycle lock is released.
std::shared_ptr<qxsdk::VirtualCamera> virtualCamera(qxsdk_device_handle handle)
{
    auto device = Sdk::instance().resolve(handle);
    if (!device)
        return nullptr;
    return Sdk::instance().withVirtualBackend([&](qxsdk::VirtualBackend* backend) {
        return backend ? backend->camera(device->key) : nullptr;
    });
}
} // namespace

extern "C" {

void qxsdk_test_reset(void)
{
    th::resetAll();
    qxsdk::resetCallCounts();
    qxsdk::recorder::resetRecorderTestControls();
}

void qxsdk_test_set_backends(const char* backends)
{
    // Sdk::initialize asks for the override while it creates the backends, so a library that is
    // already running keeps the ones it has.
    th::setBackendsOverride(backends);
}

long qxsdk_test_get_call_count(const char* function_name)
{
    // A null name, or one not counted since the last reset, gives 0.
    return qxsdk::callCount(function_name);
}

void qxsdk_test_reset_call_counts(void)
{
    // Clears the counts alone, whereas qxsdk_test_reset also resets the test hooks and the
    // recorder controls.
    qxsdk::resetCallCounts();
}

void qxsdk_test_default_camera_config(qxsdk_test_camera_config* config)
{
    if (!config)
        return;
    *config = qxsdk_test_camera_config{};
    // Fields not set here keep the zero they got from the line above.
    config->transport = QXSDK_TRANSPORT_VIRTUAL;
    config->capabilities =
        QXSDK_CAP_PREVIEW | QXSDK_CAP_PROPERTIES | QXSDK_CAP_BATTERY | QXSDK_CAP_LIGHT;
    config->battery_percent = 80;
}

qxsdk_device_handle qxsdk_test_plug_camera(const qxsdk_test_camera_config* config)
{
    if (!config)
        return nullptr;
    // Declared before withVirtualBackend takes the lifecycle lock, so lines logged while plugging
    // reach the host after it is released.
    qxsdk::DeferredLog deferLog;
    std::string key;
    const qxsdk_error_code rc = Sdk::instance().withVirtualBackend([&](qxsdk::VirtualBackend* b) {
        return b ? b->plug(*config, &key) : QXSDK_ERR_NOT_INITIALIZED;
    });
    if (rc != QXSDK_OK)
        return nullptr;
    // The temporary shared pointer ends here, but the device table still owns the object, so the
    // raw handle stays good until uninitialize.
    return Sdk::instance().findByKey(key).get();
}

qxsdk_error_code qxsdk_test_unplug_camera(qxsdk_device_handle handle)
{
    // The handle of an unplugged camera still resolves, because the registry keeps it. For such a
    // handle the result comes from unplug().
    auto device = Sdk::instance().resolve(handle);
    if (!device)
        return QXSDK_ERR_INVALID_ARGUMENT;
    qxsdk::DeferredLog deferLog;
    return Sdk::instance().withVirtualBackend([&](qxsdk::VirtualBackend* b) {
        return b ? b->unplug(device->key) : QXSDK_ERR_NOT_INITIALIZED;
    });
}

qxsdk_error_code qxsdk_test_set_frame_generation(qxsdk_device_handle handle, int enabled)
{
    auto camera = virtualCamera(handle);
    if (!camera)
        return QXSDK_ERR_INVALID_ARGUMENT;
    camera->setFrameGeneration(enabled != 0);
    return QXSDK_OK;
}

qxsdk_error_code qxsdk_test_inject_frame(qxsdk_device_handle handle, const qxsdk_image* image)
{
    if (!image)
        return QXSDK_ERR_INVALID_ARGUMENT;
    auto camera = virtualCamera(handle);
    if (!camera)
        return QXSDK_ERR_INVALID_ARGUMENT;
    return camera->injectFrame(*image);
}

long long qxsdk_test_get_frame_count(qxsdk_device_handle handle)
{
    auto device = Sdk::instance().resolve(handle);
    // A frame is counted after its callback has returned, and one that finds no callback
    // registered is not counted. A test that reads this from inside the callback does not yet see
    // the current frame.
    return device ? device->frameCount.load() : 0;
}

qxsdk_error_code qxsdk_test_set_battery(qxsdk_device_handle handle, int percent)
{
    auto camera = virtualCamera(handle);
    if (!camera)
        return QXSDK_ERR_INVALID_ARGUMENT;
    camera->setBattery(percent);
    return QXSDK_OK;
}

qxsdk_error_code qxsdk_test_set_camera_properties(qxsdk_device_handle handle,
                                                  const qxsdk_property_info* infos, int count)
{
    auto camera = virtualCamera(handle);
    // A count of 0 is accepted even with a null table; a null table with a positive count, or a
    // negative count, is refused.
    if (!camera || count < 0 || (count > 0 && !infos))
        return QXSDK_ERR_INVALID_ARGUMENT;
    camera->setPropertyTable(infos, count);
    return QXSDK_OK;
}

qxsdk_error_code qxsdk_test_set_property_value(qxsdk_device_handle handle, int id, double value)
{
    auto camera = virtualCamera(handle);
    if (!camera)
        return QXSDK_ERR_INVALID_ARGUMENT;
    return camera->setRawPropertyValue(id, value);
}

void qxsdk_test_inject_fault(qxsdk_test_fault fault, int value, int times)
{
    // A fault meant for initialize is taken only when the library is not yet initialized, so one
    // injected while it runs waits for the next real start.
    th::injectFault(fault, value, times);
}

void qxsdk_test_clear_faults(void)
{
    th::clearFaults();
}

void qxsdk_test_set_probe_entries(const qxsdk_probe_device_info* entries, int count)
{
    th::setProbeEntries(entries, count);
}

void qxsdk_test_queue_probe_result(int result)
{
    th::queueProbeResult(result);
}

void qxsdk_test_set_sysfs_root(const char* sysfs_root, const char* udev_data_root)
{
    th::setSysfsRoot(sysfs_root, udev_data_root);
}

} // extern "C"

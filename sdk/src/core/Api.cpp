// The public camera functions of qxsdk.h: session, devices, preview and properties.
#include "qxsdk/qxsdk.h"

#include "core/CallCounter.h"
#include "core/Log.h"
#include "core/Sdk.h"
#include "core/TestHooks.h"

#include <algorithm>
#include <cstring>

using qxsdk::Sdk;
namespace th = qxsdk::testhooks;

// Implements the C entry points that applications call, turning opaque handles and plain arguments
// into work on a device and its backend. A typical call is counted, has its arguments checked and
// its handle resolved through Sdk, may return an injected test fault, and then does its camera
// work under the device's operation lock. withLockedDevice, withOpenDevice and unlessBusy take
// that lock, and isOpen, previewing, streamEnded and faulted carry the state from one call to the
// next. A camera has to be opened before a preview or property call can succeed. QX_COUNT belongs
// directly in the entry point, since inside a lambda or helper __func__ would give that function's
// name.
#define QX_COUNT() qxsdk::countCall(__func__)

namespace {
constexpr const char kVersion[] = "1.0.0 (Linux; v4l2, virtual)";

// Runs fn(backend) with the device's operation lock held, while its camera is plugged in.
template <typename Fn>
qxsdk_error_code withLockedDevice(qxsdk_device& device, Fn fn)
{
    // Must be declared before op: locals are destroyed in reverse order, so op unlocks first and
    // deferLog ends after it.
    qxsdk::DeferredLog deferLog; // lines go out after the device lock is released
    auto op = device.lockForCall();
    if (!op.owns_lock())
        return QXSDK_ERR_BUSY; // the camera is being stopped by another thread
    // Looked up only once the lock is held. An unplugged camera therefore gives
    // QXSDK_ERR_DEVICE_GONE before fn can look at isOpen, even if the device is not open either.
    auto backend = device.backendDevice();
    if (!backend)
        return QXSDK_ERR_DEVICE_GONE;
    return fn(*backend);
}

// Runs fn() with the device's operation lock held when the lock can be had; a camera that
// another thread is stopping is left to it.
template <typename Fn>
void unlessBusy(qxsdk_device& device, Fn fn)
{
    qxsdk::DeferredLog deferLog; // lines go out after the device lock is released
    auto op = device.lockForCall();
    // Skipping fn is silent, so the callers return QXSDK_OK whether or not it ran. There is no
    // backend test as in withLockedDevice, so fn also runs for a camera that has been unplugged
    // and must not count on a backend being there.
    if (op.owns_lock())
        fn();
}

// Runs fn(device, backend) with the device's operation lock held, for an open camera.
template <typename Fn>
qxsdk_error_code withOpenDevice(qxsdk_device_handle handle, Fn fn)
{
    auto device = Sdk::instance().resolve(handle);
    if (!device)
        return QXSDK_ERR_INVALID_ARGUMENT;
    return withLockedDevice(*device, [&](qxsdk::BackendDevice& backend) -> qxsdk_error_code {
        // isOpen is read under the lock, so a close from another thread cannot slip in between
        // this test and the end of fn.
        return device->isOpen ? fn(*device, backend) : QXSDK_ERR_NOT_OPEN;
    });
}
} // namespace

extern "C" {

qxsdk_error_code qxsdk_set_log_callback(qxsdk_log_callback callback, void* user)
{
    QX_COUNT();
    qxsdk::setLogCallback(callback, user);
    return QXSDK_OK;
}

qxsdk_error_code qxsdk_initialize(void)
{
    QX_COUNT();
    return Sdk::instance().initialize();
}

qxsdk_error_code qxsdk_uninitialize(void)
{
    QX_COUNT();
    return Sdk::instance().uninitialize();
}

int qxsdk_get_version(char* buffer, int size)
{
    QX_COUNT();
    if (!buffer || size < 1)
        return QXSDK_ERR_INVALID_ARGUMENT;
    // Leaves room for the terminator. The text has 28 characters: with size 6, length is min(28,
    // 5) = 5, the buffer gets "1.0.0" plus NUL, and 5 is returned. With size 1 only the NUL is
    // written. The result is the number of characters copied, not the full length.
    const int length = std::min(int(sizeof kVersion) - 1, size - 1);
    std::memcpy(buffer, kVersion, size_t(length));
    buffer[length] = '\0';
    return length;
}

int qxsdk_get_device_count(void)
{
    QX_COUNT();
    int fault = 0;
    if (th::takeFault(QXSDK_TEST_FAULT_DEVICE_COUNT, &fault))
        return fault;
    return Sdk::instance().deviceCount();
}

qxsdk_device_handle qxsdk_get_device(int index)
{
    QX_COUNT();
    if (th::takeFault(QXSDK_TEST_FAULT_GET_DEVICE_NULL))
        return nullptr;
    return Sdk::instance().deviceAt(index).get();
}

const char* qxsdk_device_get_id(qxsdk_device_handle handle)
{
    QX_COUNT();
    auto device = Sdk::instance().resolve(handle);
    // The handle is tested first, so a call with a bad handle does not use up a pending test
    // fault.
    if (!device || th::takeFault(QXSDK_TEST_FAULT_ID_NULL))
        return nullptr;
    // The string lives as long as the handle; the registry keeps the handle alive.
    return device->hasId ? device->id.c_str() : nullptr;
}

const char* qxsdk_device_get_name(qxsdk_device_handle handle)
{
    QX_COUNT();
    auto device = Sdk::instance().resolve(handle);
    if (!device || th::takeFault(QXSDK_TEST_FAULT_NAME_NULL))
        return nullptr;
    return device->hasName ? device->name.c_str() : nullptr;
}

int qxsdk_device_get_transport(qxsdk_device_handle handle)
{
    QX_COUNT();
    auto device = Sdk::instance().resolve(handle);
    if (!device)
        return QXSDK_ERR_INVALID_ARGUMENT;
    int fault = 0;
    if (th::takeFault(QXSDK_TEST_FAULT_TRANSPORT, &fault))
        return fault;
    // infoMutex guards this field, not the operation lock, so the query needs no open camera and
    // cannot return QXSDK_ERR_BUSY.
    std::lock_guard<std::mutex> lock(device->infoMutex);
    return device->transport;
}

int qxsdk_device_has_capability(qxsdk_device_handle handle, unsigned int capability)
{
    QX_COUNT();
    auto device = Sdk::instance().resolve(handle);
    // A zero mask has to be refused here, because the comparison below would hold for it on any
    // device.
    if (!device || capability == 0)
        return 0;
    std::lock_guard<std::mutex> lock(device->infoMutex);
    // All the requested bits must be present: with capabilities 0b101, a request for 0b100 gives
    // 1, but 0b011 gives 0 because only one of its two bits is set.
    return (device->capabilities & capability) == capability ? 1 : 0;
}

int qxsdk_device_get_resolution_count(qxsdk_device_handle handle)
{
    QX_COUNT();
    auto device = Sdk::instance().resolve(handle);
    if (!device)
        return QXSDK_ERR_INVALID_ARGUMENT;
    return int(device->resolutionList().size());
}

qxsdk_error_code qxsdk_device_get_resolution(qxsdk_device_handle handle, int index, int* width,
                                             int* height)
{
    QX_COUNT();
    auto device = Sdk::instance().resolve(handle);
    if (!device || !width || !height)
        return QXSDK_ERR_INVALID_ARGUMENT;
    int fault = 0;
    if (th::takeFault(QXSDK_TEST_FAULT_RESOLUTION, &fault))
        return fault;
    // The range check and both reads use this one local copy, so a list that changes meanwhile
    // cannot make the index invalid.
    const auto sizes = device->resolutionList();
    if (index < 0 || index >= int(sizes.size()))
        return QXSDK_ERR_OUT_OF_RANGE;
    *width = sizes[size_t(index)].width;
    *height = sizes[size_t(index)].height;
    return QXSDK_OK;
}

qxsdk_error_code qxsdk_open_device(qxsdk_device_handle handle)
{
    QX_COUNT();
    auto device = Sdk::instance().resolve(handle);
    if (!device)
        return QXSDK_ERR_INVALID_ARGUMENT;
    int fault = 0;
    if (th::takeFault(QXSDK_TEST_FAULT_OPEN, &fault))
        return fault;
    return withLockedDevice(*device, [&](qxsdk::BackendDevice& backend) -> qxsdk_error_code {
        // Opening an open camera does not reach the backend again. It succeeds, or gives
        // QXSDK_ERR_OPEN_RETRY while faulted is set; a successful preview start clears that flag.
        if (device->isOpen)
            return device->faulted ? QXSDK_ERR_OPEN_RETRY : QXSDK_OK;
        // isOpen is set only on success, so after a failure the next call tries the backend again.
        const qxsdk_error_code rc = backend.open();
        if (rc == QXSDK_OK) {
            device->isOpen = true;
            qxsdk::logf(QXSDK_LOG_INFO, "core", "opened %s", device->id.c_str());
        } else {
            qxsdk::logf(QXSDK_LOG_WARNING, "core", "open of %s failed: %d", device->id.c_str(),
                        rc);
        }
        return rc;
    });
}

qxsdk_error_code qxsdk_close_device(qxsdk_device_handle handle)
{
    QX_COUNT();
    auto device = Sdk::instance().resolve(handle);
    if (!device)
        return QXSDK_ERR_INVALID_ARGUMENT;
    unlessBusy(*device, [&] { device->closeLocked(); });
    return QXSDK_OK;
}

qxsdk_error_code qxsdk_close_all_devices(void)
{
    QX_COUNT();
    // Each device is locked and released in turn, so this loop holds one operation lock at a time,
    // and a busy device does not keep the others from being closed.
    for (auto& device : Sdk::instance().allDevices())
        unlessBusy(*device, [&] { device->closeLocked(); });
    return QXSDK_OK;
}

qxsdk_error_code qxsdk_register_device_listener(qxsdk_device_callback callback, void* user)
{
    QX_COUNT();
    // Null is refused here; a listener is removed through qxsdk_unregister_device_listener, which
    // stores a null pair.
    if (!callback)
        return QXSDK_ERR_INVALID_ARGUMENT;
    Sdk::instance().setListener(callback, user);
    return QXSDK_OK;
}

qxsdk_error_code qxsdk_set_stream_listener(qxsdk_stream_callback callback, void* user)
{
    QX_COUNT();
    Sdk::instance().setStreamListener(callback, user);
    return QXSDK_OK;
}

qxsdk_error_code qxsdk_unregister_device_listener(void)
{
    QX_COUNT();
    Sdk::instance().setListener(nullptr, nullptr);
    return QXSDK_OK;
}

int qxsdk_diagnose_devices(qxsdk_probe_device_info* entries, int capacity)
{
    QX_COUNT();
    // Null entries with capacity 0 is valid and asks for the count alone.
    if (capacity < 0 || (!entries && capacity > 0))
        return QXSDK_ERR_INVALID_ARGUMENT;
    // The caller must set version in each entry beforehand. All are checked before any is written,
    // so a mismatch leaves the array untouched.
    for (int i = 0; i < capacity; ++i) {
        if (entries[i].version != QXSDK_PROBE_VERSION)
            return QXSDK_ERR_VERSION;
    }
    if (!Sdk::instance().isInitialized())
        return QXSDK_ERR_NOT_INITIALIZED;

    std::vector<qxsdk_probe_device_info> found;
    if (!th::probeEntries(&found))
        Sdk::instance().probe(found);
    int reported = int(found.size());
    int queued = 0;
    // A queued negative value is returned as the error; any other value replaces only the reported
    // count, not the entries found.
    if (th::takeQueuedProbeResult(&queued)) {
        if (queued < 0)
            return queued;
        reported = queued;
    }
    // Bounded by all three values. With capacity 2 and 5 found, 2 entries are filled and 5 is
    // returned, which tells the caller how much room is needed. With a queued count of 10 and only
    // 2 found, the found.size() bound keeps the copy inside the vector.
    const int fill = std::min({capacity, reported, int(found.size())});
    for (int i = 0; i < fill; ++i) {
        entries[i] = found[size_t(i)];
        // The struct copy above overwrote the caller's version, so it is set again.
        entries[i].version = QXSDK_PROBE_VERSION;
    }
    return reported;
}

qxsdk_error_code qxsdk_start_preview(qxsdk_device_handle handle, int width, int height,
                                     qxsdk_frame_callback callback, void* user)
{
    QX_COUNT();
    auto device = Sdk::instance().resolve(handle);
    if (!device || !callback || width <= 0 || height <= 0)
        return QXSDK_ERR_INVALID_ARGUMENT;
    int fault = 0;
    if (th::takeFault(QXSDK_TEST_FAULT_START_PREVIEW, &fault))
        return fault;
    return withLockedDevice(*device, [&](qxsdk::BackendDevice& backend) -> qxsdk_error_code {
        if (!device->isOpen)
            return QXSDK_ERR_NOT_OPEN;
        // previewing stays set when a stream ends by itself. Without this step, a repeated call
        // with the same arguments would get QXSDK_OK below although no frames come any more.
        if (device->previewing && device->streamEnded) {
            device->stopLocked(); // ended by itself: start anew
        }
        if (device->previewing) {
            // Repeating the running request exactly is harmless. A different size, callback or
            // user pointer needs a stop first: asking for 1280x720 while 640x480 runs gives
            // QXSDK_ERR_ALREADY_RUNNING.
            const bool same = device->streamCallback == callback && device->streamUser == user
                              && device->streamSize == qxsdk::Size{width, height};
            return same ? QXSDK_OK : QXSDK_ERR_ALREADY_RUNNING;
        }
        if (!device->hasResolution(width, height))
            return QXSDK_ERR_RESOLUTION;
        // The callback goes in before startStream because frames come from a backend thread and
        // may arrive before that call returns. A failed start takes it out again.
        device->frameSlot.set(callback, user);
        device->frameCount = 0;
        const qxsdk_error_code rc = backend.startStream(width, height, device.get());
        if (rc != QXSDK_OK) {
            device->frameSlot.clear();
            qxsdk::logf(QXSDK_LOG_ERROR, "core", "preview of %s at %dx%d failed: %d",
                        device->id.c_str(), width, height, rc);
            return rc;
        }
        // The running state is recorded only after the backend has started, so a failed start is
        // not mistaken for a running preview by the next call.
        device->faulted = false;
        device->streamEnded = false;
        device->previewing = true;
        device->streamSize = qxsdk::Size{width, height};
        device->streamCallback = callback;
        device->streamUser = user;
        qxsdk::logf(QXSDK_LOG_INFO, "core", "preview of %s started at %dx%d", device->id.c_str(),
                    width, height);
        return QXSDK_OK;
    });
}

qxsdk_error_code qxsdk_stop_preview(qxsdk_device_handle handle)
{
    QX_COUNT();
    auto device = Sdk::instance().resolve(handle);
    if (!device)
        return QXSDK_ERR_INVALID_ARGUMENT;
    unlessBusy(*device, [&] {
        // Stopping a camera that has no preview is a successful no-op and logs nothing.
        if (device->previewing) {
            device->stopLocked();
            qxsdk::logf(QXSDK_LOG_INFO, "core", "preview of %s stopped", device->id.c_str());
        }
    });
    return QXSDK_OK;
}

qxsdk_error_code qxsdk_set_rotation(qxsdk_device_handle handle, int degrees)
{
    QX_COUNT();
    auto device = Sdk::instance().resolve(handle);
    if (!device)
        return QXSDK_ERR_INVALID_ARGUMENT;
    int fault = 0;
    if (th::takeFault(QXSDK_TEST_FAULT_SET_ROTATION, &fault))
        return fault;
    if (degrees != 0 && degrees != 90 && degrees != 180 && degrees != 270)
        return QXSDK_ERR_INVALID_ARGUMENT;
    // The value is only stored on the device: no backend call is made, and the camera need not be
    // open. Angles are not normalised, so 360 and -90 have been refused above.
    device->rotation = degrees;
    return QXSDK_OK;
}

qxsdk_error_code qxsdk_set_flip(qxsdk_device_handle handle, int horizontal)
{
    QX_COUNT();
    auto device = Sdk::instance().resolve(handle);
    if (!device)
        return QXSDK_ERR_INVALID_ARGUMENT;
    device->mirror = horizontal != 0;
    return QXSDK_OK;
}

qxsdk_error_code qxsdk_list_properties(qxsdk_device_handle handle, qxsdk_property_info* infos,
                                       int* count)
{
    QX_COUNT();
    // count is both input and output. Its incoming value is the capacity of infos and is ignored
    // when infos is null.
    if (!count || (infos && *count < 0))
        return QXSDK_ERR_INVALID_ARGUMENT;
    int fault = 0;
    if (th::takeFault(QXSDK_TEST_FAULT_LIST_PROPERTIES, &fault))
        return fault;
    int claimed = 0;
    // This fault falsifies only the count reported; the entries copied stay the real ones.
    const bool lie = th::takeFault(QXSDK_TEST_FAULT_PROPERTY_COUNT, &claimed);
    return withOpenDevice(handle, [&](qxsdk_device&, qxsdk::BackendDevice& backend) {
        const auto props = backend.properties();
        if (!infos) {
            *count = lie ? claimed : int(props.size());
            return QXSDK_OK;
        }
        // With room for 3 and 5 properties, 3 are copied and count becomes 3, so truncation does
        // not show. Callers learn the total by passing null infos first.
        const int n = std::min(*count, int(props.size()));
        std::copy(props.begin(), props.begin() + n, infos);
        *count = lie ? claimed : n;
        return QXSDK_OK;
    });
}

qxsdk_error_code qxsdk_get_property(qxsdk_device_handle handle, int id, double* value)
{
    QX_COUNT();
    if (!value)
        return QXSDK_ERR_INVALID_ARGUMENT;
    int fault = 0;
    if (th::takeFault(QXSDK_TEST_FAULT_GET_PROPERTY, &fault))
        return fault;
    return withOpenDevice(handle, [&](qxsdk_device&, qxsdk::BackendDevice& backend) {
        return backend.getProperty(id, value);
    });
}

qxsdk_error_code qxsdk_set_property(qxsdk_device_handle handle, int id, double value)
{
    QX_COUNT();
    // NaN is the only value unequal to itself. It is stopped here because its range comparisons
    // are all false, so clamping as in snapToStep could not bring it into range.
    if (value != value) // NaN
        return QXSDK_ERR_INVALID_ARGUMENT;
    return withOpenDevice(handle, [&](qxsdk_device&, qxsdk::BackendDevice& backend) {
        return backend.setProperty(id, value);
    });
}

qxsdk_error_code qxsdk_reset_properties(qxsdk_device_handle handle)
{
    QX_COUNT();
    int fault = 0;
    if (th::takeFault(QXSDK_TEST_FAULT_RESET_PROPERTIES, &fault))
        return fault;
    return withOpenDevice(handle, [&](qxsdk_device& device, qxsdk::BackendDevice& backend) {
        const qxsdk_error_code rc = backend.resetProperties();
        // The outcome is logged either way, as a warning on failure, and the backend's code goes
        // back to the caller unchanged.
        qxsdk::logf(rc == QXSDK_OK ? QXSDK_LOG_INFO : QXSDK_LOG_WARNING, "core",
                    "properties of %s reset: %d", device.id.c_str(), rc);
        return rc;
    });
}

} // extern "C"

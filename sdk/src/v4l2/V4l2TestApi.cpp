// V4L2 test controls of qxsdk_test.h: format conversion and control mapping without a device.
#include "qxsdk/qxsdk_test.h"

#include "v4l2/ControlMap.h"
#include "v4l2/DeviceEvents.h"
#include "v4l2/FakeV4l2Device.h"
#include "v4l2/FrameConverter.h"

#include <linux/videodev2.h>

extern "C" {

// Converts one frame in a single call: check the arguments, check that the format is supported,
// configure a fresh converter, convert. The converter is local, so no state carries over from one
// call to the next. An error from configure() is returned as it is, and dst is then not passed on
// for writing.
qxsdk_error_code qxsdk_test_convert_v4l2_frame(uint32_t fourcc, const uint8_t* src, int src_size,
                                               int width, int height, int src_stride,
                                               uint8_t* dst, int dst_stride)
{
    // The output takes four bytes per pixel, so a width of 640 needs a dst_stride of at least
    // 2560; a larger stride leaves padding at the end of each row.
    if (!src || !dst || src_size < 0 || dst_stride < width * 4)
        return QXSDK_ERR_INVALID_ARGUMENT;
    if (!qxsdk::v4l2::FrameConverter::supports(fourcc))
        return QXSDK_ERR_UNSUPPORTED;
    qxsdk::v4l2::FrameConverter converter;
    const qxsdk_error_code rc = converter.configure(fourcc, width, height, src_stride);
    if (rc != QXSDK_OK)
        return rc;
    return converter.convert(src, size_t(src_size), dst, dst_stride);
}

// Copies the arguments into a ControlQuery as a device would report them and lets
// describeControl() fill info. A false result from it becomes QXSDK_ERR_UNSUPPORTED.
qxsdk_error_code qxsdk_test_describe_v4l2_control(uint32_t cid, int32_t v4l2_type,
                                                  int32_t minimum, int32_t maximum, int32_t step,
                                                  int32_t default_value, uint32_t v4l2_flags,
                                                  qxsdk_property_info* info)
{
    if (!info)
        return QXSDK_ERR_INVALID_ARGUMENT;
    qxsdk::v4l2::ControlQuery q;
    q.cid = cid;
    q.type = v4l2_type;
    q.minimum = minimum;
    q.maximum = maximum;
    q.step = step;
    q.defaultValue = default_value;
    q.flags = v4l2_flags;
    return qxsdk::v4l2::describeControl(q, info) ? QXSDK_OK : QXSDK_ERR_UNSUPPORTED;
}

// The mapping is looked up before the pointer is judged, so an unmapped control gives
// QXSDK_ERR_UNSUPPORTED even when value is null.
qxsdk_error_code qxsdk_test_v4l2_to_property_value(uint32_t cid, int32_t v4l2_value, double* value)
{
    const auto* mapping = qxsdk::v4l2::mappingForControl(cid);
    if (!mapping || !value)
        return mapping ? QXSDK_ERR_INVALID_ARGUMENT : QXSDK_ERR_UNSUPPORTED;
    *value = qxsdk::v4l2::toPropertyValue(*mapping, v4l2_value);
    return QXSDK_OK;
}

// The reverse of qxsdk_test_v4l2_to_property_value, looked up by property id. It passes a fixed
// V4L2_EXPOSURE_APERTURE_PRIORITY to toControlValue(), so the result does not depend on a device.
// Both outputs stay untouched on error.
qxsdk_error_code qxsdk_test_property_to_v4l2_value(int property_id, double value, uint32_t* cid,
                                                   int32_t* v4l2_value)
{
    const auto* mapping = qxsdk::v4l2::mappingForProperty(property_id);
    if (!mapping || !cid || !v4l2_value)
        return mapping ? QXSDK_ERR_INVALID_ARGUMENT : QXSDK_ERR_UNSUPPORTED;
    *cid = mapping->cid;
    *v4l2_value = qxsdk::v4l2::toControlValue(*mapping, value, V4L2_EXPOSURE_APERTURE_PRIORITY);
    return QXSDK_OK;
}

void qxsdk_test_set_fake_v4l2_device(const qxsdk_test_v4l2_device* device)
{
    qxsdk::v4l2::setFakeDevice(device);
}

void qxsdk_test_send_v4l2_event(const char* action, const char* node)
{
    qxsdk::v4l2::sendFakeDeviceEvent(action, node);
}

void qxsdk_test_set_v4l2_scan_hook(void (*hook)(void* user), void* user)
{
    qxsdk::v4l2::setScanHook(hook, user);
}

} // extern "C"

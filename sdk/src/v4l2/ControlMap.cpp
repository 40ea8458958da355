/*
 * Translates between V4L2 controls and the SDK's camera properties in both directions, with one
 * constant table as the base. A lookup by control id or by property finds a row, and the row's
 * kind decides how values convert. describeControl turns a queried control into a property record
 * and borrows toPropertyValue for the default of a mode. No device is touched here: callers pass
 * in what the driver reported and get plain values back.
 */
#include "v4l2/ControlMap.h"

#include <cmath>
#include <linux/videodev2.h>

namespace qxsdk::v4l2 {

namespace {
// The lookups return pointers into this table, so they stay valid for the life of the program. No
// control id or property appears twice; with a duplicate, the first row would win.
constexpr ControlMapping kMappings[] = {
    {V4L2_CID_BRIGHTNESS, QXSDK_PROP_BRIGHTNESS, ControlKind::Direct},
    {V4L2_CID_CONTRAST, QXSDK_PROP_CONTRAST, ControlKind::Direct},
    {V4L2_CID_SATURATION, QXSDK_PROP_SATURATION, ControlKind::Direct},
    {V4L2_CID_SHARPNESS, QXSDK_PROP_SHARPNESS, ControlKind::Direct},
    {V4L2_CID_HUE, QXSDK_PROP_HUE, ControlKind::Direct},
    {V4L2_CID_GAMMA, QXSDK_PROP_GAMMA, ControlKind::Direct},
    {V4L2_CID_GAIN, QXSDK_PROP_GAIN, ControlKind::Direct},
    {V4L2_CID_EXPOSURE_AUTO, QXSDK_PROP_EXPOSURE_MODE, ControlKind::ExposureMode},
    {V4L2_CID_EXPOSURE_ABSOLUTE, QXSDK_PROP_EXPOSURE_TIME, ControlKind::Direct},
    {V4L2_CID_FOCUS_AUTO, QXSDK_PROP_FOCUS_MODE, ControlKind::InvertedAuto},
    {V4L2_CID_FOCUS_ABSOLUTE, QXSDK_PROP_FOCUS_DISTANCE, ControlKind::Direct},
    {V4L2_CID_AUTO_WHITE_BALANCE, QXSDK_PROP_WHITE_BALANCE_MODE, ControlKind::InvertedAuto},
    {V4L2_CID_WHITE_BALANCE_TEMPERATURE, QXSDK_PROP_COLOR_TEMPERATURE, ControlKind::Direct},
    {V4L2_CID_BACKLIGHT_COMPENSATION, QXSDK_PROP_BACKLIGHT, ControlKind::Direct},
    {V4L2_CID_POWER_LINE_FREQUENCY, QXSDK_PROP_POWER_FREQUENCY, ControlKind::Direct},
    {V4L2_CID_ZOOM_ABSOLUTE, QXSDK_PROP_ZOOM, ControlKind::Direct},
    {V4L2_CID_IRIS_ABSOLUTE, QXSDK_PROP_IRIS, ControlKind::Direct},
    {V4L2_CID_PAN_ABSOLUTE, QXSDK_PROP_PAN, ControlKind::Direct},
    {V4L2_CID_TILT_ABSOLUTE, QXSDK_PROP_TILT, ControlKind::Direct},
};
} // namespace

const ControlMapping* mappingForControl(uint32_t cid)
{
    for (const ControlMapping& m : kMappings)
        if (m.cid == cid)
            return &m;
    return nullptr;
}

const ControlMapping* mappingForProperty(int property)
{
    for (const ControlMapping& m : kMappings)
        if (m.property == property)
            return &m;
    return nullptr;
}

// The record is built in a local and copied out last, so `info` is untouched when the result is
// false.
bool describeControl(const ControlQuery& query, qxsdk_property_info* info)
{
    const ControlMapping* mapping = mappingForControl(query.cid);
    if (!mapping || (query.flags & V4L2_CTRL_FLAG_DISABLED))
        return false;
    qxsdk_property_info out{};
    out.id = mapping->property;
    out.flags = 0;
    if (!(query.flags & V4L2_CTRL_FLAG_WRITE_ONLY))
        out.flags |= QXSDK_PROPERTY_FLAG_READABLE;
    const bool readOnly = query.flags & V4L2_CTRL_FLAG_READ_ONLY;
    if (!readOnly)
        out.flags |= QXSDK_PROPERTY_FLAG_WRITABLE;

    if (mapping->kind != ControlKind::Direct) {
        // Modes: a menu of automatic (0) and manual (1).
        out.type = QXSDK_PROPERTY_TYPE_MENU;
        // The driver's own range is not used: its exposure menu has more entries than the two a
        // mode offers.
        out.min_value = 0;
        out.max_value = 1;
        out.step = 1;
        // The default arrives in control terms: a V4L2_CID_FOCUS_AUTO default of 1 becomes 0,
        // automatic.
        out.default_value = toPropertyValue(*mapping, query.defaultValue);
    } else {
        switch (query.type) {
        case V4L2_CTRL_TYPE_BOOLEAN:
            out.type = QXSDK_PROPERTY_TYPE_SWITCH;
            break;
        case V4L2_CTRL_TYPE_MENU:
        case V4L2_CTRL_TYPE_INTEGER_MENU:
            out.type = QXSDK_PROPERTY_TYPE_MENU;
            break;
        case V4L2_CTRL_TYPE_INTEGER:
            // Only integers get the read-only type; a read-only switch or menu keeps its type and
            // merely lacks the writable flag.
            out.type = readOnly ? QXSDK_PROPERTY_TYPE_READ_ONLY : QXSDK_PROPERTY_TYPE_RANGE;
            break;
        default:
            return false;
        }
        out.min_value = query.minimum;
        out.max_value = query.maximum;
        out.step = query.step > 0 ? query.step : 0;
        out.default_value = query.defaultValue;
        // The power line menu's "auto" entry has no place among the property's choices.
        if (mapping->property == QXSDK_PROP_POWER_FREQUENCY && out.max_value > 2)
            out.max_value = 2;
    }
    *info = out;
    return true;
}

double toPropertyValue(const ControlMapping& mapping, int32_t v4l2Value)
{
    switch (mapping.kind) {
    case ControlKind::InvertedAuto:
        return v4l2Value != 0 ? 0.0 : 1.0;
    case ControlKind::ExposureMode:
        // Shutter priority counts as manual because the exposure time is set by hand there; in the
        // other menu entries the camera chooses it.
        return (v4l2Value == V4L2_EXPOSURE_MANUAL || v4l2Value == V4L2_EXPOSURE_SHUTTER_PRIORITY)
                   ? 1.0
                   : 0.0;
    case ControlKind::Direct:
        break;
    }
    return v4l2Value;
}

int32_t toControlValue(const ControlMapping& mapping, double value, int32_t exposureAutoValue)
{
    // A mode splits at one half: 0.4 is automatic, 0.5 and 1 are manual.
    const bool manual = value >= 0.5;
    switch (mapping.kind) {
    case ControlKind::InvertedAuto:
        return manual ? 0 : 1;
    case ControlKind::ExposureMode:
        // Shutter priority also reads as manual, but writing manual back selects
        // V4L2_EXPOSURE_MANUAL.
        return manual ? V4L2_EXPOSURE_MANUAL : exposureAutoValue;
    case ControlKind::Direct:
        break;
    }
    // Rounds to the nearest integer, halves away from zero: 2.9 gives 3, where a plain cast would
    // give 2, and -2.5 gives -3.
    return int32_t(std::lround(value));
}

} // namespace qxsdk::v4l2

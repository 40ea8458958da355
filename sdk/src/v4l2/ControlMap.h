#pragma once

#include "qxsdk/qxsdk.h"

#include <cstdint>

namespace qxsdk::v4l2 {

// How a V4L2 control stands for a camera property.
enum class ControlKind {
    Direct,       // same value
    InvertedAuto, // boolean "automatic" control behind a mode property (0 automatic, 1 manual)
    ExposureMode  // V4L2 exposure menu behind the exposure mode property
};

struct ControlMapping
{
    uint32_t cid;
    int property;
    ControlKind kind;
};

// The mapping for a V4L2 control or a property id; null when there is none.
const ControlMapping* mappingForControl(uint32_t cid);
const ControlMapping* mappingForProperty(int property);

// What VIDIOC_QUERYCTRL reported, in plain fields.
struct ControlQuery
{
    uint32_t cid = 0;
    int32_t type = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t step = 0;
    int32_t defaultValue = 0;
    uint32_t flags = 0;
};

// The property a control becomes; false when the control is not shown (unmapped, disabled,
// or a type without a property form).
bool describeControl(const ControlQuery& query, qxsdk_property_info* info);

// Value conversions. `exposureAutoValue` is the menu value used for "automatic" exposure
// (V4L2_EXPOSURE_AUTO or, on most USB cameras, V4L2_EXPOSURE_APERTURE_PRIORITY).
double toPropertyValue(const ControlMapping& mapping, int32_t v4l2Value);
int32_t toControlValue(const ControlMapping& mapping, double value, int32_t exposureAutoValue);

} // namespace qxsdk::v4l2

/*
 * Vets the bounds, step and flags a camera reports before a control is built from them. Every
 * function is static and keeps no state, so calls may come in any order. The menu questions rest
 * on menuChoiceCount, which gives 0 for bounds outside the int range, and offersChoice and
 * offeredOptions inherit that refusal.
 */
#include "views/shared/CameraPropertyRange.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// A menu without option texts gets one item per choice; longer ones get no row.
constexpr double kMaxMenuItems = 256;
constexpr double kIntMin = std::numeric_limits<int>::min();
constexpr double kIntMax = std::numeric_limits<int>::max();

bool inIntRange(double value)
{
    return std::isfinite(value) && value >= kIntMin && value <= kIntMax;
}
} // namespace

bool CameraPropertyRange::isReadable(const qxsdk_property_info& info)
{
    return info.flags & QXSDK_PROPERTY_FLAG_READABLE;
}

bool CameraPropertyRange::isWritable(const qxsdk_property_info& info)
{
    return info.flags & QXSDK_PROPERTY_FLAG_WRITABLE;
}

bool CameraPropertyRange::rangeIsShowable(const qxsdk_property_info& info)
{
    if (!inIntRange(info.min_value) || !inIntRange(info.max_value)
        || !(info.min_value < info.max_value))
        return false;
    // Taken in double because two int bounds can lie further apart than an int can hold.
    const double span = info.max_value - info.min_value;
    const bool angle = info.id == QXSDK_PROP_PAN || info.id == QXSDK_PROP_TILT
                       || info.id == QXSDK_PROP_ROLL;
    return span <= (angle ? 360000.0 : 2000000.0);
}

double CameraPropertyRange::menuStep(const qxsdk_property_info& info)
{
    // A step of 2.7 counts as 2; 0.5, 0, negative or NaN steps all end as 1, so later divisions
    // never meet zero.
    const double step = std::trunc(info.step);
    return std::isfinite(step) && step >= 1 ? step : 1;
}

double CameraPropertyRange::menuChoiceCount(const qxsdk_property_info& info)
{
    if (!inIntRange(info.min_value) || !inIntRange(info.max_value))
        return 0;
    const double lo = std::trunc(info.min_value);
    const double hi = std::trunc(info.max_value);
    // Bounds 0 and 10 with step 3 give floor(3.33) + 1 = 4 choices: 0, 3, 6 and 9.
    return hi < lo ? 0 : std::floor((hi - lo) / menuStep(info)) + 1;
}

bool CameraPropertyRange::offersChoice(const qxsdk_property_info& info, double value)
{
    if (menuChoiceCount(info) < 1)
        return false;
    const double lo = std::trunc(info.min_value);
    return value >= lo && value <= std::trunc(info.max_value)
           && std::fmod(value - lo, menuStep(info)) == 0;
}

bool CameraPropertyRange::menuIsShowable(const qxsdk_property_info& info)
{
    const double count = menuChoiceCount(info);
    return count >= 1 && count <= kMaxMenuItems;
}

QList<CameraPropertyDescriptor::Option> CameraPropertyRange::offeredOptions(const qxsdk_property_info& info)
{
    QList<CameraPropertyDescriptor::Option> offered;
    if (const CameraPropertyDescriptor* descriptor = CameraPropertyDescriptor::find(info.id)) {
        for (const CameraPropertyDescriptor::Option& option : descriptor->options) {
            // Entries left out of the table are zero-filled, and 0 is a valid option value, so the
            // null text has to end the list too.
            if (option.value < 0 || !option.text)
                break;
            if (offersChoice(info, option.value))
                offered.append(option);
        }
    }
    return offered;
}

int CameraPropertyRange::sliderValue(double value, int lo, int hi)
{
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(value))
        return lo;
    return int(std::trunc(std::clamp(value, double(lo), double(hi))));
}

#pragma once

#include "views/shared/CameraPropertyDescriptor.h"

#include <qxsdk/qxsdk.h>

#include <QList>

// What the flags and the range a camera reports for a property let the camera properties
// dialog show: whether it can be read or written, whether a range fits a slider, which choices
// a menu or switch offers, and where a value puts a slider. Nothing reported is trusted: a bound
// that is not a finite int, an empty range or a span no control can step through is not shown.
class CameraPropertyRange
{
public:
    static bool isReadable(const qxsdk_property_info& info);
    static bool isWritable(const qxsdk_property_info& info);

    // Whether a range property can be shown as a slider.
    static bool rangeIsShowable(const qxsdk_property_info& info);

    // The distance between a menu's choices: its step when that is a whole number of at least
    // 1, else 1 (a step of 0 allows every integer of the range).
    static double menuStep(const qxsdk_property_info& info);
    // How many choices a menu or switch offers: its minimum plus whole steps up to its maximum
    // (integer parts); 0 for a range that is empty or not a pair of integers.
    static double menuChoiceCount(const qxsdk_property_info& info);
    // Whether the device offers that value among a menu's or switch's choices.
    static bool offersChoice(const qxsdk_property_info& info, double value);
    // Whether a menu without usable option texts can list its choices as numbers.
    static bool menuIsShowable(const qxsdk_property_info& info);
    // The descriptor's options whose values the device offers, in the descriptor's order.
    static QList<CameraPropertyDescriptor::Option> offeredOptions(const qxsdk_property_info& info);

    // The integer a slider shows for a device value, clamped into [lo, hi] while still a double.
    static int sliderValue(double value, int lo, int hi);
};

#pragma once

#include <QString>

// What the camera properties dialog knows about a property id the camera SDK reports: its
// label, unit, page and option texts. Labels, units and option texts are translation sources
// of the "CameraPropertiesDialog" context.
struct CameraPropertyDescriptor
{
    struct Option
    {
        double value; // a negative value ends the list
        const char* text;
    };

    int id;
    int page;         // 0 colour, 1 advanced, 2 device
    const char* label;
    const char* unit; // null: none
    int useSpinBox;   // non-zero: a spin box instead of a slider
    int decimals;
    Option options[4];

    // The record for an id, null when the id is not known.
    static const CameraPropertyDescriptor* find(int id);
    // The mode property that gates a property, 0 when none does.
    static int dependencyOf(int id);
    // Untranslated name of a page (0 to 2), null outside.
    static const char* pageName(int page);
};

// Display order: known ids in the table's order, then unknown ids ascending.
bool propertyDisplayOrderLess(int a, int b);

// A value as the dialog shows it, with the descriptor's decimals and unit; "--" for a value
// that is not a finite number.
QString formatPropertyValue(const CameraPropertyDescriptor* descriptor, double value);

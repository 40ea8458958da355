#pragma once

#include <QMetaType>

// Enumerations of the whiteboard workflow, shared by the view model, the annotation canvas
// and the main window. The values are stored and compared as plain ints (settings, dynamic
// button properties), so they are fixed and only ever appended to.

// The tool of the annotation canvas.
enum class AnnotationTool : int {
    None = 0,        // no tool: the canvas lets the mouse through
    Pencil = 1,      // free-hand path (the default tool)
    Highlighter = 2, // wide translucent free-hand path
    Arrow = 3,       // straight line with an arrow head
    Line = 4,        // straight line
    Rect = 5,        // rectangle
    Ellipse = 6,     // ellipse
    Text = 7,        // text item placed by a click
    Eraser = 8,      // partial eraser
    Move = 9,        // moves annotation items
    Select = 10,     // rubber-band selection of items
};

// What the capture action produces.
enum class CaptureMode : int {
    Photo = 0,
    Record = 1,
    Document = 2,
};

// Where the document corners come from.
enum class DocumentSelectionMode : int {
    Auto = 0,   // automatic detection
    Manual = 1, // set by the user
};

Q_DECLARE_METATYPE(AnnotationTool)
Q_DECLARE_METATYPE(CaptureMode)
Q_DECLARE_METATYPE(DocumentSelectionMode)

// Registers the three enumerations under their names (queued connections, QVariant, lookup
// by name). Cheap to call again; the canvas and the view model call it when they are built.
inline void registerWhiteboardMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<AnnotationTool>("AnnotationTool");
        qRegisterMetaType<CaptureMode>("CaptureMode");
        qRegisterMetaType<DocumentSelectionMode>("DocumentSelectionMode");
        return true;
    }();
    Q_UNUSED(registered);
}

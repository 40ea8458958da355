#pragma once

#include "viewmodels/modules/WhiteboardTypes.h"

// What the workspace chrome is decided from: the whiteboard workflow's state, all false and
// photo mode when there is no workflow.
struct RizadadoreChromeInputs
{
    bool previewAvailable = false;
    bool frozen = false;
    bool recordingStarting = false;
    bool recording = false;
    bool finalizing = false;
    bool canUndo = false;
    bool canRedo = false;
    bool hasAnnotations = false;
    CaptureMode captureMode = CaptureMode::Photo;
    bool microphoneRequesting = false;
};

// Which parts of the workspace show and which controls are enabled.
struct RizadadoreChromeState
{
    bool previewVisible = false;
    bool emptyStateVisible = false;
    bool annotationEnabled = false;
    bool photoEnabled = false;
    bool freezeEnabled = false;
    bool recordEnabled = false;
    bool microphoneEnabled = false;
    bool undoEnabled = false;
    bool redoEnabled = false;
    bool clearEnabled = false;
    bool durationVisible = false;

    bool operator==(const RizadadoreChromeState& other) const;
};

// Pure: a recording that is starting or running keeps its stop button even without a picture,
// and every control is off while a recording is being finalised. `frozen` and
// `microphoneRequesting` do not enter the decision; the window applies them on top.
RizadadoreChromeState computeRizadadoreChromeState(const RizadadoreChromeInputs& inputs);

// The preview is zoomed in past its fit level; zooms within a relative 1e-5 of it count as fit.
bool isPreviewZoomedIn(double zoom, double minZoom);

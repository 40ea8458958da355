/*
 * Works out the visible and enabled flags afresh from the inputs and keeps nothing between calls.
 * A few shared conditions carry the rules, and equality lets two results be compared.
 */
#include "views/workspace/RizadadoreChromeState.h"

#include <QtGlobal>

bool RizadadoreChromeState::operator==(const RizadadoreChromeState& other) const
{
    // A new field has to be added here too, or states that differ only in it compare equal.
    return previewVisible == other.previewVisible && emptyStateVisible == other.emptyStateVisible
        && annotationEnabled == other.annotationEnabled && photoEnabled == other.photoEnabled
        && freezeEnabled == other.freezeEnabled && recordEnabled == other.recordEnabled
        && microphoneEnabled == other.microphoneEnabled && undoEnabled == other.undoEnabled
        && redoEnabled == other.redoEnabled && clearEnabled == other.clearEnabled
        && durationVisible == other.durationVisible;
}

RizadadoreChromeState computeRizadadoreChromeState(const RizadadoreChromeInputs& in)
{
    const bool preview = in.previewAvailable;
    const bool idle = !in.recordingStarting && !in.recording && !in.finalizing;
    // Recording plays no part here, so annotating stays possible during a recording.
    const bool annotating = preview && in.captureMode != CaptureMode::Document;

    RizadadoreChromeState state;
    state.previewVisible = preview;
    state.emptyStateVisible = !preview;
    state.annotationEnabled = annotating;
    state.photoEnabled = preview && in.captureMode == CaptureMode::Photo && idle;
    state.freezeEnabled = state.photoEnabled;
    // With the picture lost during a recording, this stays true while photo, freeze and microphone
    // are off.
    state.recordEnabled = in.captureMode == CaptureMode::Record && (preview || in.recordingStarting || in.recording) && !in.finalizing;
    state.microphoneEnabled = in.captureMode == CaptureMode::Record && preview && idle;
    state.undoEnabled = annotating && in.canUndo;
    state.redoEnabled = annotating && in.canRedo;
    state.clearEnabled = annotating && in.hasAnnotations;
    state.durationVisible = in.recording || in.finalizing;
    return state;
}

bool isPreviewZoomedIn(double zoom, double minZoom)
{
    // The difference is measured against the smaller value: at a fit of 1.0, a zoom of 1.000005
    // counts as fit and 1.0001 as zoomed in. Zooms below the fit give false as well.
    const bool fuzzyEqual = qAbs(zoom - minZoom) * 100000.0 <= qMin(qAbs(zoom), qAbs(minZoom));
    return zoom > minZoom && !fuzzyEqual;
}

/*
 * Answers each question from the struct's flags alone; three rules build on isRecordingBusy, while
 * canRotateFrame names the recording flags itself, so that a pending microphone request does not
 * stop a rotation.
 */
#include "viewmodels/modules/WhiteboardActivity.h"

bool WhiteboardActivity::isRecordingBusy() const
{
    return preparing || recording || finalizing || microphoneRequesting;
}

bool WhiteboardActivity::canChangeCaptureMode() const
{
    return previewAvailable && !isRecordingBusy() && !scanning;
}

bool WhiteboardActivity::blocksGuide() const
{
    return isRecordingBusy() || scanning;
}

bool WhiteboardActivity::blocksUpdate() const
{
    return isRecordingBusy() || scanning || pendingSaves;
}

bool WhiteboardActivity::canRotateFrame() const
{
    return previewAvailable && !frozen && !preparing && !recording && !finalizing && !scanning;
}

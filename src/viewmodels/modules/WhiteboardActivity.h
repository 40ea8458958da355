#pragma once

// What the whiteboard workflow is doing at one moment, and what that rules out. The view model
// fills it from its state and answers its own questions with it, so every view that asks the view
// model gets the same answer.
struct WhiteboardActivity
{
    bool previewAvailable = false;
    bool frozen = false;
    bool preparing = false;
    bool recording = false;
    bool finalizing = false;
    bool microphoneRequesting = false;
    bool scanning = false;
    bool pendingSaves = false;

    // A recording is starting, running or being saved, or the microphone permission it needs is
    // being asked for: the recording's settings, the microphone above all, stay as they are.
    bool isRecordingBusy() const;
    // The live picture is there and no recording or scan is under way (frozen or not).
    bool canChangeCaptureMode() const;
    // A busy recording or a running scan: the guide does not start, and one that runs ends.
    bool blocksGuide() const;
    // A busy recording, a running scan or a photo or document still being saved: an update must
    // not end the application now.
    bool blocksUpdate() const;
    // The live picture shows and no recording or scan is under way; a pending microphone request
    // does not count, the recording it precedes has not started.
    bool canRotateFrame() const;
};

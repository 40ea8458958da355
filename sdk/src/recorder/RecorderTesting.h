#pragma once

// Process-wide test controls of the recorder and the microphones (qxsdk_test.h).

#include <cstdint>
#include <optional>
#include <string>

namespace qxsdk::recorder {

struct VirtualMicrophoneSettings
{
    bool enabled = false;
    int sampleRate = 48000;
    int channels = 2;
    int toneHz = 440;
    std::string name = "Virtual Microphone";
};

VirtualMicrophoneSettings virtualMicrophoneSettings();

// Whether the system's audio inputs may be used: by the test override, else QXSDK_BACKENDS
// (unset, or naming "pulse" or "v4l2", allows them; "virtual" alone hides them).
bool systemAudioAllowed();

// One-shot faults; each take*() consumes its fault.
std::optional<int> takeCreateFault();
std::optional<int> takeStartFault();
bool takeAudioStartFault();
std::optional<int> takeAudioLostFault();   // milliseconds after the start
std::optional<int> takeAudioStallFault();  // milliseconds the audio thread stops reading
std::optional<int64_t> takeWriteFault();   // bytes after which writes fail
bool blockingQueue();
int encoderDelayMs(); // extra time the worker spends on each video frame

// Clears every control of this file (called by qxsdk_test_reset too).
void resetRecorderTestControls();

} // namespace qxsdk::recorder

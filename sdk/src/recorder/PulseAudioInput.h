#pragma once

// The system's microphone through PulseAudio (or PipeWire's PulseAudio server). Never starts a
// sound server itself.

#include <memory>
#include <optional>

#include "recorder/AudioSource.h"

namespace qxsdk::recorder {

// The server's default source when it is a real input (a monitor of an output is not a
// microphone); nothing when there is no server, no default source, or only a monitor.
std::optional<AudioDeviceInfo> queryDefaultPulseSource();

std::unique_ptr<AudioSource> openPulseSource(const AudioDeviceInfo& device, int sampleRate, int channels);

} // namespace qxsdk::recorder

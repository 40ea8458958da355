#pragma once

// Audio input handles: one per input the SDK has ever reported, kept for the life of the
// process so a handle never dangles.

#include <optional>

#include <qxsdk/qxsdk.h>

#include "recorder/AudioSource.h"

namespace qxsdk::recorder {

qxsdk_audio_device_handle defaultAudioDevice();
std::optional<AudioDeviceInfo> audioDeviceInfo(qxsdk_audio_device_handle handle);

} // namespace qxsdk::recorder

#pragma once

// The virtual microphone: a steady sine tone, delivered at the pace of the real clock, for
// tests and machines without sound hardware.

#include <memory>

#include "recorder/AudioSource.h"

namespace qxsdk::virtualdev {

struct VirtualMicrophoneConfig
{
    int sampleRate = 48000;
    int channels = 2;
    int toneHz = 440;
    int failAfterMs = -1; // >= 0: the input fails for good this long after it was opened
};

std::unique_ptr<recorder::AudioSource> openVirtualMicrophone(const VirtualMicrophoneConfig& config, int sampleRate,
                                                             int channels);

} // namespace qxsdk::virtualdev

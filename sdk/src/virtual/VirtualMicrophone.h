#pragma once

// The virtual microphone: a steady sine tone, delivered at the pace of the real clock, for
// tests and machines without sound hardware.

#include <memory>

#include "recorder/AudioSource.h"

namespace qxsdk::virtualdev {

// A tone of `toneHz` at the rate and channel count asked for; null for a format it cannot make.
std::unique_ptr<recorder::AudioSource> openVirtualMicrophone(int toneHz, int sampleRate, int channels);

} // namespace qxsdk::virtualdev

#pragma once

// A running audio capture: 16-bit signed interleaved samples at the rate and channel count it
// was opened with.

#include <cstdint>
#include <memory>
#include <string>

namespace qxsdk::recorder {

class AudioSource
{
public:
    virtual ~AudioSource() = default;

    // Waits up to timeoutMs for samples and copies at most maxFrames frames into `out`.
    // Returns the number of frames copied (0 when none came in time), or -1 once the input
    // has failed for good (unplugged, server gone).
    virtual int read(int16_t* out, int maxFrames, int timeoutMs) = 0;
};

// What a device handle stands for (see AudioDevices).
struct AudioDeviceInfo
{
    enum class Kind { System, Virtual } kind = Kind::System;
    std::string id;          // the system's source name; "virtual" for the virtual microphone
    std::string displayName; // what users see
    int sampleRate = 0;
    int channels = 0;
};

// Starts capturing from the device at the given format; null when it cannot be started.
std::unique_ptr<AudioSource> openAudioSource(const AudioDeviceInfo& device, int sampleRate, int channels);

} // namespace qxsdk::recorder

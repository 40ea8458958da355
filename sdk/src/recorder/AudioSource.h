#pragma once

// A running audio capture: 16-bit signed interleaved samples at the rate and channel count it
// was opened with.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace qxsdk::recorder {

// Sound whose capture time lies this far or more past its sample count follows a stretch the
// source lost: the source confirms such a hole before handing the frames on, and the sound path
// puts silence of the hole's length in front of them.
inline constexpr double kSoundHoleSeconds = 0.04;

class AudioSource
{
public:
    virtual ~AudioSource() = default;

    // Waits up to timeoutMs for samples and copies at most maxFrames frames into `out`, in
    // order, with a hole the source reports as silence. Returns the number of frames copied
    // (0 when none came in time), or -1 once the input has failed for good (unplugged, server
    // gone). `taken` receives when the first copied frame was taken, by the source's own
    // timing: never earlier than it was, and as close as the source can tell.
    virtual int read(int16_t* out, int maxFrames, int timeoutMs, std::chrono::steady_clock::time_point& taken) = 0;
    // The recording is ending: frames a source holds back until it can time them are handed
    // on as soon as they come, timed by what is known by then.
    virtual void finish() {}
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

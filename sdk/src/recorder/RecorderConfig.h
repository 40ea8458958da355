#pragma once

// What a recording is asked to be: the public record's parameters checked and completed with
// their defaults. Built on the caller's thread before the recorder exists.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <qxsdk/qxsdk.h>

#include "recorder/AudioSource.h"

namespace qxsdk::recorder {

enum class Container { Mp4, Avi, Flv };

struct RecorderConfig
{
    std::string path;
    Container container = Container::Mp4;
    int width = 0;
    int height = 0;
    int frameRate = 30;
    int bitrateKbps = 8000;
    int maxBitrateKbps = 12000;
    bool constantRate = false;
    int profile = 2;            // 0 baseline, 1 main, 2 high
    int keyframeSeconds = 2;
    int quality = 80;           // 1..100, chooses the encoder's speed/quality trade-off
    bool audio = false;
    int sampleRate = 48000;
    int channels = 2;
    int audioBitrateKbps = 192;
    std::optional<AudioDeviceInfo> audioDevice; // none: the default input at start
    std::vector<std::pair<int, int>> sizeCandidates;
};

// Checks the public record and turns it into a configuration; QXSDK_OK or an error code.
qxsdk_error_code configFromParams(const qxsdk_record_params& params, RecorderConfig& config);

} // namespace qxsdk::recorder

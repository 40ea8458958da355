/*
 * Checks the public parameters one by one and writes them to the configuration as it goes. Some
 * values out of range are refused, others are replaced by a default or pulled to the nearest
 * limit. After an error the configuration is partly filled and shouldn't be used. The sound fields
 * are looked at only when sound is on, so a bad one doesn't stop a silent recording.
 */
#include "recorder/RecorderConfig.h"

#include <algorithm>

#include "recorder/AudioDevices.h"

namespace qxsdk::recorder {
namespace {

constexpr int kMaxSide = 8192;

} // namespace

qxsdk_error_code configFromParams(const qxsdk_record_params& p, RecorderConfig& c)
{
    if (!p.output_path || !*p.output_path)
        return QXSDK_ERR_INVALID_ARGUMENT;
    c.path = p.output_path;
    switch (p.container) {
    case QXSDK_CONTAINER_MP4: c.container = Container::Mp4; break;
    case QXSDK_CONTAINER_AVI: c.container = Container::Avi; break;
    case QXSDK_CONTAINER_FLV: c.container = Container::Flv; break;
    default: return QXSDK_ERR_INVALID_ARGUMENT;
    }
    if (p.video_codec != QXSDK_VIDEO_CODEC_H264)
        return QXSDK_ERR_INVALID_ARGUMENT;
    // The lower limit of 2 is tested before rounding down to even, so a side can't become 0. For
    // example, 1921x1081 is recorded as 1920x1080.
    if (p.video_width < 2 || p.video_height < 2 || p.video_width > kMaxSide || p.video_height > kMaxSide)
        return QXSDK_ERR_INVALID_ARGUMENT;
    c.width = p.video_width & ~1;
    c.height = p.video_height & ~1;
    if (p.video_frame_rate > 240)
        return QXSDK_ERR_INVALID_ARGUMENT;
    // Negative rates end up as 1 too.
    c.frameRate = std::max(1, p.video_frame_rate); // 0 behaves as one frame a second
    if (p.video_bitrate_kbps < 0 || p.video_max_bitrate_kbps < 0)
        return QXSDK_ERR_INVALID_ARGUMENT;
    c.bitrateKbps = p.video_bitrate_kbps > 0 ? p.video_bitrate_kbps : 8000;
    // The maximum is never below the target: 8000 with a maximum of 5000 gives 8000 for both.
    c.maxBitrateKbps = std::max(c.bitrateKbps, p.video_max_bitrate_kbps);
    c.constantRate = p.video_rate_control == 0;
    c.profile = std::clamp(p.video_profile, 0, 2);
    // Zero or less takes the default of 2 seconds, and 90 is cut to 60.
    c.keyframeSeconds = p.video_keyframe_seconds > 0 ? std::min(p.video_keyframe_seconds, 60) : 2;
    c.quality = p.video_quality > 0 ? std::min(p.video_quality, 100) : 80;
    if (p.video_input_format < 0 || p.video_input_format > 4)
        return QXSDK_ERR_INVALID_ARGUMENT;
    // The count is checked before the array is read, since each candidate takes two integers from
    // it.
    if (p.size_candidate_count < 0 || (p.size_candidate_count > 0 && !p.size_candidates)
        || p.size_candidate_count > 256)
        return QXSDK_ERR_INVALID_ARGUMENT;
    c.sizeCandidates.clear();
    for (int i = 0; i < p.size_candidate_count; ++i) {
        // Width and height alternate, so candidate 1 is read from elements 2 and 3. A pair out of
        // range is skipped without an error, so the list can end up shorter than the count, or
        // empty.
        const int w = p.size_candidates[2 * i] & ~1;
        const int h = p.size_candidates[2 * i + 1] & ~1;
        if (w >= 2 && h >= 2 && w <= kMaxSide && h <= kMaxSide)
            c.sizeCandidates.emplace_back(w, h);
    }
    c.audio = p.audio_enabled != 0;
    if (c.audio) {
        if (p.audio_codec != QXSDK_AUDIO_CODEC_AAC)
            return QXSDK_ERR_INVALID_ARGUMENT;
        if (p.audio_sample_rate < 0 || p.audio_sample_rate > 192000 || p.audio_channels < 0)
            return QXSDK_ERR_INVALID_ARGUMENT;
        c.sampleRate = p.audio_sample_rate > 0 ? p.audio_sample_rate : 48000;
        c.channels = p.audio_channels > 0 ? std::min(p.audio_channels, 2) : 2;
        c.audioBitrateKbps = p.audio_bitrate_kbps > 0 ? std::min(p.audio_bitrate_kbps, 320) : 192;
        // Without a device the field is left alone; in a fresh configuration it is empty, which
        // means the default input.
        if (p.audio_device) {
            c.audioDevice = audioDeviceInfo(p.audio_device);
            if (!c.audioDevice)
                return QXSDK_ERR_INVALID_ARGUMENT;
        }
    }
    return QXSDK_OK;
}

} // namespace qxsdk::recorder

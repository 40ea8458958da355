#pragma once

// The H.264 encoder: opened at the configured size (or the first size candidate it takes),
// fed with copies of the caller's frames that it converts to its own format. The caller's
// thread checks and copies a frame under the recorder's push lock; the recorder's worker
// thread converts and encodes.

#include <cstdint>
#include <vector>

#include <qxsdk/qxsdk.h>

#include "imaging/ImageBuffer.h"
#include "recorder/RecorderConfig.h"

struct AVCodecContext;
struct AVFrame;
struct SwsContext;

namespace qxsdk::recorder {

class VideoEncoder
{
public:
    // A pushed frame as the caller gave it, packed rows, waiting for the worker.
    struct PendingFrame
    {
        std::vector<uint8_t> pixels; // kept between uses: its capacity is reused
        int width = 0;
        int height = 0;
        int rowBytes = 0;
        int format = -1; // AVPixelFormat
        int64_t pts = 0;
    };

    explicit VideoEncoder(const RecorderConfig& config);
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    qxsdk_error_code open();
    // The one frame the encoder is fed from; false when it cannot be had.
    bool allocateFrame();
    AVCodecContext* context() const { return m_video; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Caller's thread: whether the frame's size and format convert to the encoder's.
    bool accepts(const imaging::ImageView& frame);
    // Caller's thread: copies the frame as it is into `target`.
    static void copy(const imaging::ImageView& frame, int64_t pts, PendingFrame& target);
    // Worker: converts a copy into the encoder's frame.
    bool convert(const PendingFrame& frame);
    // Worker: hands the converted frame to the encoder; false when it refuses it.
    bool send();
    // Worker: tells the encoder that no frame follows.
    void flush();

private:
    const RecorderConfig& m_config;
    AVCodecContext* m_video = nullptr;
    int m_width = 0;
    int m_height = 0;
    SwsContext* m_pushSws = nullptr;  // only checks that a frame's size and format convert
    SwsContext* m_sws = nullptr;      // the worker's
    AVFrame* m_encodeFrame = nullptr;
};

} // namespace qxsdk::recorder

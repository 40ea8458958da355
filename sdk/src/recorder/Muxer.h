#pragma once

// The recording's container: the muxer that writes the encoders' packets into the output file,
// and at a normal stop of an MP4 the rewrite with its index in front. Opened and closed by the
// control calls; written by the recorder's worker thread while recording.

#include <string>

#include <qxsdk/qxsdk.h>

#include "recorder/RecorderConfig.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVPacket;
struct AVStream;

namespace qxsdk::recorder {

class OutputFile;

class Muxer
{
public:
    explicit Muxer(const RecorderConfig& config);
    ~Muxer();
    Muxer(const Muxer&) = delete;
    Muxer& operator=(const Muxer&) = delete;

    // Adds the streams of the encoders (`audio` may be null) and writes the header into `file`.
    qxsdk_error_code open(OutputFile& file, AVCodecContext* video, AVCodecContext* audio);
    bool isOpen() const { return m_format != nullptr; }
    AVStream* videoStream() const { return m_videoStream; }
    AVStream* audioStream() const { return m_audioStream; }
    // Writes an encoder's packet; false (logged) when it could not be written.
    bool write(AVPacket* packet, AVCodecContext* encoder, AVStream* stream);
    // av_write_trailer's result.
    int writeTrailer();
    void close();
    // Rewrites the closed MP4 with its index in front; `audio` gives a sound packet's samples.
    void finishMp4(const AVCodecContext* audio);

private:
    const RecorderConfig& m_config;
    OutputFile* m_file = nullptr;
    AVFormatContext* m_format = nullptr;
    AVStream* m_videoStream = nullptr;
    AVStream* m_audioStream = nullptr;
};

} // namespace qxsdk::recorder

#include "recorder/Muxer.h"

#include <cstdio>
#include <cstring>
#include <optional>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "core/Log.h"
#include "recorder/OutputFile.h"
#include "recorder/RecorderFfmpeg.h"

namespace qxsdk::recorder {
namespace {

constexpr const char* kModule = "recorder";

} // namespace

Muxer::Muxer(const RecorderConfig& config) : m_config(config) {}

Muxer::~Muxer()
{
    close();
}

qxsdk_error_code Muxer::open(OutputFile& file, AVCodecContext* video, AVCodecContext* audio)
{
    m_file = &file;
    AVFormatContext* fmt = nullptr;
    if (avformat_alloc_output_context2(&fmt, nullptr, muxerName(m_config.container), nullptr) < 0 || !fmt)
        return QXSDK_ERR_RECORDER_ENCODER;
    m_format = fmt;
    m_videoStream = avformat_new_stream(fmt, nullptr);
    if (!m_videoStream || avcodec_parameters_from_context(m_videoStream->codecpar, video) < 0)
        return QXSDK_ERR_RECORDER_ENCODER;
    m_videoStream->time_base = video->time_base;
    m_videoStream->avg_frame_rate = video->framerate;
    if (audio) {
        m_audioStream = avformat_new_stream(fmt, nullptr);
        if (!m_audioStream || avcodec_parameters_from_context(m_audioStream->codecpar, audio) < 0)
            return QXSDK_ERR_RECORDER_ENCODER;
        m_audioStream->time_base = audio->time_base;
    }
    fmt->pb = m_file->io();
    fmt->flags |= AVFMT_FLAG_CUSTOM_IO;
    // Every packet goes to the file as soon as the muxer lets go of it, so a recording cut
    // short (full disk, killed process, power cut) keeps all but its last moments.
    fmt->flush_packets = 1;
    AVDictionary* options = nullptr;
    if (m_config.container == Container::Mp4) {
        // While recording, MP4 is written in self-contained fragments of at most a second; a
        // normal stop rewrites it as a regular MP4 with its index in front (finishMp4). The
        // header waits for the first fragment, so that it can say where each stream starts:
        // the sound encoder's first packet comes one sound frame before the picture's time 0,
        // and without that every stream would be moved later by as much.
        av_dict_set(&options, "movflags", "frag_keyframe+empty_moov+default_base_moof+delay_moov", 0);
        av_dict_set(&options, "frag_duration", "1000000", 0);
    }
    const int ret = avformat_write_header(fmt, &options);
    av_dict_free(&options);
    if (ret < 0) {
        logf(QXSDK_LOG_ERROR, kModule, "could not write the file header: %s", avError(ret).c_str());
        return m_file->failed() ? m_file->failureCode() : QXSDK_ERR_RECORDER_ENCODER;
    }
    return QXSDK_OK;
}

bool Muxer::write(AVPacket* packet, AVCodecContext* encoder, AVStream* stream)
{
    av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
    packet->stream_index = stream->index;
    const int ret = av_interleaved_write_frame(m_format, packet);
    if (ret < 0 || m_file->failed()) {
        logf(QXSDK_LOG_ERROR, kModule, "writing %s failed: %s", m_config.path.c_str(), avError(ret).c_str());
        return false;
    }
    m_file->markComplete();
    return true;
}

int Muxer::writeTrailer()
{
    return av_write_trailer(m_format);
}

namespace {

// Copies every packet of the fragmented recording `in` into `out` (streams already added).
bool copyPackets(AVFormatContext* in, AVFormatContext* out)
{
    AVPacket* packet = av_packet_alloc();
    if (!packet)
        return false;
    int ret = 0;
    while ((ret = av_read_frame(in, packet)) >= 0) {
        AVStream* from = in->streams[packet->stream_index];
        AVStream* to = out->streams[packet->stream_index];
        av_packet_rescale_ts(packet, from->time_base, to->time_base);
        packet->pos = -1;
        ret = av_interleaved_write_frame(out, packet);
        av_packet_unref(packet);
        if (ret < 0)
            break;
    }
    av_packet_free(&packet);
    return ret == AVERROR_EOF;
}

} // namespace

// Rewrites the fragmented MP4 written while recording as a regular MP4 with its index in
// front, which every player and editor opens and seeks in at once. The new file is written
// beside the recording, written through to the disk, and then takes its place; when any of
// that fails, the fragmented file (itself a playable MP4) stays.
void Muxer::finishMp4(const AVCodecContext* audio)
{
    const std::string& path = m_config.path;
    const std::string temporary = path + ".finishing";
    OutputFile target;
    int fileError = 0;
    if (!target.create(temporary, std::nullopt, fileError)) {
        logf(QXSDK_LOG_WARNING, kModule, "could not create %s (%s); %s stays fragmented", temporary.c_str(),
             std::strerror(fileError), path.c_str());
        return;
    }
    AVFormatContext* in = nullptr;
    AVFormatContext* out = nullptr;
    bool ok = avformat_open_input(&in, path.c_str(), nullptr, nullptr) >= 0
              && avformat_alloc_output_context2(&out, nullptr, "mp4", temporary.c_str()) >= 0 && out;
    for (unsigned i = 0; ok && i < in->nb_streams; ++i) {
        AVStream* stream = avformat_new_stream(out, nullptr);
        ok = stream && avcodec_parameters_copy(stream->codecpar, in->streams[i]->codecpar) >= 0;
        if (ok) {
            stream->codecpar->codec_tag = 0;
            stream->time_base = in->streams[i]->time_base;
            stream->avg_frame_rate = in->streams[i]->avg_frame_rate;
            // Reading the file back does not say how many samples a sound packet holds.
            if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && stream->codecpar->frame_size <= 0 && audio)
                stream->codecpar->frame_size = audio->frame_size;
        }
    }
    if (ok) {
        out->pb = target.io();
        out->flags |= AVFMT_FLAG_CUSTOM_IO;
        AVDictionary* options = nullptr;
        av_dict_set(&options, "movflags", "faststart", 0);
        ok = avformat_write_header(out, &options) >= 0;
        av_dict_free(&options);
        ok = ok && copyPackets(in, out) && av_write_trailer(out) >= 0 && !target.failed();
    }
    if (out) {
        out->pb = nullptr;
        avformat_free_context(out);
    }
    avformat_close_input(&in);
    ok = ok && target.sync() && target.close();
    if (ok && ::rename(temporary.c_str(), path.c_str()) == 0) {
        logf(QXSDK_LOG_INFO, kModule, "%s finished with its index in front", path.c_str());
        return;
    }
    target.remove();
    logf(QXSDK_LOG_WARNING, kModule, "could not rewrite %s with its index in front; it stays fragmented",
         path.c_str());
}

void Muxer::close()
{
    if (m_format) {
        m_format->pb = nullptr;
        avformat_free_context(m_format);
        m_format = nullptr;
        m_videoStream = nullptr;
        m_audioStream = nullptr;
    }
}

} // namespace qxsdk::recorder

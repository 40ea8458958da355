#include "recorder/Recorder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <limits>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <mutex>
#include <stdio.h>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "core/Log.h"
#include "recorder/AudioDevices.h"
#include "recorder/OutputFile.h"
#include "recorder/RecorderTesting.h"

namespace qxsdk::recorder {
namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kModule = "recorder";
// The queue holds up to a second of frames within about 64 MB (20 frames of 1080p), at least 4.
constexpr int64_t kQueueBytes = 64ll << 20;
constexpr int kMaxSide = 8192;
// The largest step between two of a caller's frame stamps (pauses included) taken as real.
constexpr int64_t kMaxStampStepMs = 10'000;

const char* muxerName(Container c)
{
    switch (c) {
    case Container::Avi: return "avi";
    case Container::Flv: return "flv";
    case Container::Mp4: break;
    }
    return "mp4";
}

std::string avError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The encoder's speed for a quality setting. The usual 80 must keep up with 1080p at 30 fps on
// two cores while the caller converts frames on one of them.
const char* presetFor(int quality)
{
    if (quality >= 95)
        return "fast";
    if (quality >= 85)
        return "veryfast";
    if (quality >= 30)
        return "superfast";
    return "ultrafast";
}

AVPixelFormat avFormatOf(imaging::PixelFormat f)
{
    switch (f) {
    case imaging::PixelFormat::Bgrx: return AV_PIX_FMT_BGR0;
    case imaging::PixelFormat::Bgr: return AV_PIX_FMT_BGR24;
    case imaging::PixelFormat::Rgb: return AV_PIX_FMT_RGB24;
    case imaging::PixelFormat::Gray: return AV_PIX_FMT_GRAY8;
    case imaging::PixelFormat::Unspecified: break;
    }
    return AV_PIX_FMT_NONE;
}

// The supported rate closest to the wanted one (the wanted one when the encoder takes any).
int nearestRate(const AVCodec* codec, int wanted)
{
    if (!codec->supported_samplerates)
        return wanted;
    int best = 0;
    for (const int* r = codec->supported_samplerates; *r; ++r) {
        if (*r == wanted)
            return wanted;
        if (best == 0 || std::abs(*r - wanted) < std::abs(best - wanted))
            best = *r;
    }
    return best ? best : wanted;
}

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
    if (p.video_width < 2 || p.video_height < 2 || p.video_width > kMaxSide || p.video_height > kMaxSide)
        return QXSDK_ERR_INVALID_ARGUMENT;
    c.width = p.video_width & ~1;
    c.height = p.video_height & ~1;
    if (p.video_frame_rate > 240)
        return QXSDK_ERR_INVALID_ARGUMENT;
    c.frameRate = std::max(1, p.video_frame_rate); // 0 behaves as one frame a second
    if (p.video_bitrate_kbps < 0 || p.video_max_bitrate_kbps < 0)
        return QXSDK_ERR_INVALID_ARGUMENT;
    c.bitrateKbps = p.video_bitrate_kbps > 0 ? p.video_bitrate_kbps : 8000;
    c.maxBitrateKbps = std::max(c.bitrateKbps, p.video_max_bitrate_kbps);
    c.constantRate = p.video_rate_control == 0;
    c.profile = std::clamp(p.video_profile, 0, 2);
    c.keyframeSeconds = p.video_keyframe_seconds > 0 ? std::min(p.video_keyframe_seconds, 60) : 2;
    c.quality = p.video_quality > 0 ? std::min(p.video_quality, 100) : 80;
    if (p.video_input_format < 0 || p.video_input_format > 4)
        return QXSDK_ERR_INVALID_ARGUMENT;
    if (p.size_candidate_count < 0 || (p.size_candidate_count > 0 && !p.size_candidates)
        || p.size_candidate_count > 256)
        return QXSDK_ERR_INVALID_ARGUMENT;
    c.sizeCandidates.clear();
    for (int i = 0; i < p.size_candidate_count; ++i) {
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
        if (p.audio_device) {
            c.audioDevice = audioDeviceInfo(p.audio_device);
            if (!c.audioDevice)
                return QXSDK_ERR_INVALID_ARGUMENT;
        }
    }
    return QXSDK_OK;
}

Recorder::Recorder(const RecorderConfig& config) : m_config(config) {}

namespace {

// FFmpeg's own messages: errors and warnings go to the SDK log, the chatter is dropped.
void forwardFfmpegLog(void* avcl, int level, const char* format, va_list args)
{
    if (level > AV_LOG_WARNING)
        return;
    char line[1024];
    int prefix = 1;
    av_log_format_line2(avcl, level, format, args, line, sizeof line, &prefix);
    size_t n = std::strlen(line);
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r'))
        line[--n] = '\0';
    if (n > 0)
        log(level <= AV_LOG_ERROR ? QXSDK_LOG_ERROR : QXSDK_LOG_WARNING, "ffmpeg", line);
}

} // namespace

std::unique_ptr<Recorder> Recorder::create(const RecorderConfig& config, qxsdk_error_code& error)
{
    static std::once_flag logOnce;
    std::call_once(logOnce, [] { av_log_set_callback(&forwardFfmpegLog); });
    std::unique_ptr<Recorder> r(new Recorder(config));
    error = r->openVideoEncoder();
    if (error == QXSDK_OK && config.audio)
        error = r->openAudioEncoder();
    if (error != QXSDK_OK)
        return nullptr;
    r->m_packet = av_packet_alloc();
    // The queue's length in frames is that of encoder frames within the byte budget.
    const int64_t frameBytes = int64_t(r->m_width) * r->m_height * 3 / 2;
    const int queueFrames = int(std::clamp<int64_t>(kQueueBytes / std::max<int64_t>(1, frameBytes), 4, std::max(4, config.frameRate)));
    r->m_slots.resize(size_t(queueFrames));
    for (int i = 0; i < queueFrames; ++i)
        r->m_freeSlots.push_back(i);
    AVFrame* f = av_frame_alloc();
    if (f) {
        f->format = AV_PIX_FMT_YUV420P;
        f->width = r->m_width;
        f->height = r->m_height;
        if (av_frame_get_buffer(f, 0) < 0)
            av_frame_free(&f);
    }
    r->m_encodeFrame = f;
    if (!r->m_encodeFrame || !r->m_packet) {
        error = QXSDK_ERR_NO_MEMORY;
        return nullptr;
    }
    return r;
}

qxsdk_error_code Recorder::openVideoEncoder()
{
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec)
        codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!codec) {
        log(QXSDK_LOG_ERROR, kModule, "no H.264 encoder in this build");
        return QXSDK_ERR_RECORDER_ENCODER;
    }
    const AVOutputFormat* muxer = av_guess_format(muxerName(m_config.container), nullptr, nullptr);
    if (!muxer)
        return QXSDK_ERR_RECORDER_ENCODER;

    std::vector<std::pair<int, int>> sizes{{m_config.width, m_config.height}};
    sizes.insert(sizes.end(), m_config.sizeCandidates.begin(), m_config.sizeCandidates.end());
    int lastError = 0;
    for (const auto& [w, h] : sizes) {
        AVCodecContext* ctx = avcodec_alloc_context3(codec);
        if (!ctx)
            return QXSDK_ERR_NO_MEMORY;
        ctx->width = w;
        ctx->height = h;
        ctx->pix_fmt = AV_PIX_FMT_YUV420P;
        ctx->time_base = AVRational{1, m_config.frameRate};
        ctx->framerate = AVRational{m_config.frameRate, 1};
        ctx->gop_size = std::max(1, m_config.keyframeSeconds * m_config.frameRate);
        // No frame reordering. Frames come at irregular times (a late camera, a busy machine,
        // frames left out of a full queue), and a reordered stream decodes each frame at the
        // time of one two frames earlier: a file's video, which ends with its last decoding
        // time, then stopped seconds before its last frame after a few sparse frames at the end.
        // AVI keeps no presentation times at all.
        ctx->max_b_frames = 0;
        ctx->bit_rate = int64_t(m_config.bitrateKbps) * 1000;
        ctx->rc_max_rate = int64_t(m_config.constantRate ? m_config.bitrateKbps : m_config.maxBitrateKbps) * 1000;
        ctx->rc_buffer_size = int(std::min<int64_t>(ctx->rc_max_rate, INT_MAX));
        ctx->thread_count = 0;
        ctx->color_range = AVCOL_RANGE_MPEG;
        if (h >= 720) {
            ctx->colorspace = AVCOL_SPC_BT709;
            ctx->color_primaries = AVCOL_PRI_BT709;
            ctx->color_trc = AVCOL_TRC_BT709;
        } else {
            ctx->colorspace = AVCOL_SPC_SMPTE170M;
            ctx->color_primaries = AVCOL_PRI_SMPTE170M;
            ctx->color_trc = AVCOL_TRC_SMPTE170M;
        }
        if (muxer->flags & AVFMT_GLOBALHEADER)
            ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        static const char* const profiles[] = {"baseline", "main", "high"};
        av_opt_set(ctx->priv_data, "preset", presetFor(m_config.quality), 0);
        av_opt_set(ctx->priv_data, "profile", profiles[m_config.profile], 0);
        const int ret = avcodec_open2(ctx, codec, nullptr);
        if (ret >= 0) {
            m_video = ctx;
            m_width = w;
            m_height = h;
            if (w != m_config.width || h != m_config.height)
                logf(QXSDK_LOG_WARNING, kModule, "encoder refused %dx%d; recording at %dx%d", m_config.width,
                     m_config.height, w, h);
            return QXSDK_OK;
        }
        lastError = ret;
        avcodec_free_context(&ctx);
    }
    logf(QXSDK_LOG_ERROR, kModule, "H.264 encoder could not be opened: %s", avError(lastError).c_str());
    return QXSDK_ERR_RECORDER_ENCODER;
}

qxsdk_error_code Recorder::openAudioEncoder()
{
    const AVCodec* codec = m_config.container == Container::Avi ? avcodec_find_encoder_by_name("libmp3lame")
                                                                : avcodec_find_encoder_by_name("aac");
    if (!codec)
        codec = avcodec_find_encoder(m_config.container == Container::Avi ? AV_CODEC_ID_MP3 : AV_CODEC_ID_AAC);
    if (!codec) {
        log(QXSDK_LOG_ERROR, kModule, "no audio encoder for this container");
        return QXSDK_ERR_RECORDER_ENCODER;
    }
    const AVOutputFormat* muxer = av_guess_format(muxerName(m_config.container), nullptr, nullptr);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    if (!ctx)
        return QXSDK_ERR_NO_MEMORY;
    ctx->sample_rate = nearestRate(codec, m_config.sampleRate);
    av_channel_layout_default(&ctx->ch_layout, m_config.channels);
    ctx->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
    ctx->bit_rate = int64_t(m_config.audioBitrateKbps) * 1000;
    if (m_config.channels == 1)
        ctx->bit_rate = std::min<int64_t>(ctx->bit_rate, 160000);
    ctx->time_base = AVRational{1, ctx->sample_rate};
    if (muxer && (muxer->flags & AVFMT_GLOBALHEADER))
        ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    const int ret = avcodec_open2(ctx, codec, nullptr);
    if (ret < 0) {
        logf(QXSDK_LOG_ERROR, kModule, "audio encoder could not be opened: %s", avError(ret).c_str());
        avcodec_free_context(&ctx);
        return QXSDK_ERR_RECORDER_ENCODER;
    }
    m_audio = ctx;
    // Capture: 16-bit interleaved at the configured rate and channels; the encoder's own
    // format and rate come out of the resampler.
    AVChannelLayout inLayout;
    av_channel_layout_default(&inLayout, m_config.channels);
    // Always resampling, even at the same rate, so the sound can follow the picture's clock by
    // a slight ratio (swr_set_compensation); fine phases make a ratio of 0.01 % take effect.
    if (swr_alloc_set_opts2(&m_swr, &ctx->ch_layout, ctx->sample_fmt, ctx->sample_rate, &inLayout, AV_SAMPLE_FMT_S16,
                            m_config.sampleRate, 0, nullptr) < 0
        || av_opt_set_int(m_swr, "flags", SWR_FLAG_RESAMPLE, 0) < 0
        || av_opt_set_int(m_swr, "phase_shift", 14, 0) < 0
        || swr_init(m_swr) < 0) {
        av_channel_layout_uninit(&inLayout);
        return QXSDK_ERR_RECORDER_ENCODER;
    }
    av_channel_layout_uninit(&inLayout);
    m_fifo = av_audio_fifo_alloc(ctx->sample_fmt, ctx->ch_layout.nb_channels, ctx->sample_rate);
    m_audioFrame = av_frame_alloc();
    if (!m_fifo || !m_audioFrame)
        return QXSDK_ERR_NO_MEMORY;
    return QXSDK_OK;
}

Recorder::~Recorder()
{
    const State s = m_state.load();
    if (s == State::Running || s == State::Paused)
        stop();
    closeMuxer();
    if (m_file)
        m_file->close();
    av_frame_free(&m_encodeFrame);
    av_frame_free(&m_audioFrame);
    if (m_fifo)
        av_audio_fifo_free(m_fifo);
    swr_free(&m_swr);
    sws_freeContext(m_sws);
    sws_freeContext(m_pushSws);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_video);
    avcodec_free_context(&m_audio);
}

void Recorder::setCallback(qxsdk_record_callback callback, void* user)
{
    m_callback.set(callback, user);
}

bool Recorder::isEventThread() const
{
    return m_eventThreadId.load() == std::this_thread::get_id();
}

qxsdk_error_code Recorder::openMuxer()
{
    AVFormatContext* fmt = nullptr;
    if (avformat_alloc_output_context2(&fmt, nullptr, muxerName(m_config.container), nullptr) < 0 || !fmt)
        return QXSDK_ERR_RECORDER_ENCODER;
    m_format = fmt;
    m_videoStream = avformat_new_stream(fmt, nullptr);
    if (!m_videoStream || avcodec_parameters_from_context(m_videoStream->codecpar, m_video) < 0)
        return QXSDK_ERR_RECORDER_ENCODER;
    m_videoStream->time_base = m_video->time_base;
    m_videoStream->avg_frame_rate = m_video->framerate;
    if (m_audio) {
        m_audioStream = avformat_new_stream(fmt, nullptr);
        if (!m_audioStream || avcodec_parameters_from_context(m_audioStream->codecpar, m_audio) < 0)
            return QXSDK_ERR_RECORDER_ENCODER;
        m_audioStream->time_base = m_audio->time_base;
    }
    fmt->pb = m_file->io();
    fmt->flags |= AVFMT_FLAG_CUSTOM_IO;
    // Every packet goes to the file as soon as the muxer lets go of it, so a recording cut
    // short (full disk, killed process, power cut) keeps all but its last moments.
    fmt->flush_packets = 1;
    AVDictionary* options = nullptr;
    if (m_config.container == Container::Mp4) {
        // While recording, MP4 is written in self-contained fragments of at most a second; a
        // normal stop rewrites it as a regular MP4 with its index in front (finishMp4).
        av_dict_set(&options, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
        av_dict_set(&options, "frag_duration", "1000000", 0);
    }
    const int ret = avformat_write_header(fmt, &options);
    av_dict_free(&options);
    if (ret < 0) {
        logf(QXSDK_LOG_ERROR, kModule, "could not write the file header: %s", avError(ret).c_str());
        return m_file->failed() ? QXSDK_ERR_IO : QXSDK_ERR_RECORDER_ENCODER;
    }
    return QXSDK_OK;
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
void Recorder::finishMp4()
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
            if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && stream->codecpar->frame_size <= 0 && m_audio)
                stream->codecpar->frame_size = m_audio->frame_size;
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

void Recorder::closeMuxer()
{
    if (m_format) {
        m_format->pb = nullptr;
        avformat_free_context(m_format);
        m_format = nullptr;
        m_videoStream = nullptr;
        m_audioStream = nullptr;
    }
}

qxsdk_error_code Recorder::start()
{
    std::lock_guard<std::mutex> control(m_controlMutex);
    if (m_state.load() != State::Created)
        return QXSDK_ERR_RECORDER_STATE;

    // The microphone first: when it cannot be started, nothing has been written.
    std::optional<int> audioLostAfter;
    std::optional<int> audioStall;
    if (m_config.audio) {
        std::optional<AudioDeviceInfo> device = m_config.audioDevice;
        if (!device)
            device = audioDeviceInfo(defaultAudioDevice());
        const bool faulted = takeAudioStartFault();
        if (device && !faulted)
            m_source = openAudioSource(*device, m_config.sampleRate, m_config.channels);
        if (!m_source) {
            logf(QXSDK_LOG_WARNING, kModule, "audio input %s could not be started",
                 device ? device->id.c_str() : "(none)");
            return QXSDK_ERR_AUDIO_INPUT;
        }
        audioLostAfter = takeAudioLostFault();
        audioStall = takeAudioStallFault();
    }

    const std::optional<int> startFault = takeStartFault();
    m_file = std::make_unique<OutputFile>();
    int fileError = 0;
    if (!m_file->create(m_config.path, takeWriteFault(), fileError)) {
        logf(QXSDK_LOG_ERROR, kModule, "could not create %s: %s", m_config.path.c_str(), std::strerror(fileError));
        m_file.reset();
        m_source.reset();
        return fileError == ENOMEM ? QXSDK_ERR_NO_MEMORY : QXSDK_ERR_RECORDER_OUTPUT;
    }
    qxsdk_error_code result = startFault ? *startFault : openMuxer();
    if (result != QXSDK_OK) {
        closeMuxer();
        m_file->remove();
        m_file.reset();
        m_source.reset();
        logf(QXSDK_LOG_ERROR, kModule, "start failed (%d); %s removed", result, m_config.path.c_str());
        return result;
    }

    m_audioLostAfterMs = audioLostAfter;
    m_audioStallMs = audioStall;
    m_blocking = blockingQueue();
    m_encoderDelayMs = encoderDelayMs();
    {
        std::lock_guard<std::mutex> lock(m_clockMutex);
        m_startTime = Clock::now();
        m_pausedMicros = 0;
        m_paused = false;
    }
    m_audioActive = m_source != nullptr;
    m_state = State::Running;
    m_eventThread = std::thread(&Recorder::eventLoop, this);
    m_worker = std::thread(&Recorder::workerLoop, this);
    if (m_source)
        m_audioThread = std::thread(&Recorder::audioLoop, this);
    logf(QXSDK_LOG_INFO, kModule, "recording %dx%d at %d fps into %s%s", m_width, m_height, m_config.frameRate,
         m_config.path.c_str(), m_source ? " with sound" : "");
    postEvent(QXSDK_RECORD_EVENT_STARTED);
    return QXSDK_OK;
}

qxsdk_error_code Recorder::stop()
{
    if (isEventThread())
        return QXSDK_ERR_RECORDER_STATE; // would wait for itself
    std::lock_guard<std::mutex> control(m_controlMutex);
    const State state = m_state.load();
    if (state == State::Stopped)
        return m_stopResult;
    if (state == State::Created)
        return QXSDK_ERR_NOT_RUNNING;

    m_finalDurationMs = activeMicros() / 1000;
    {
        // A push under way finishes first, so the frame it takes is queued before the worker
        // is told to drain the queue and end.
        std::lock_guard<std::mutex> push(m_pushMutex);
        m_state = State::Stopped;
    }
    m_stopAudio = true;
    if (m_audioThread.joinable())
        m_audioThread.join();
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_stopWorker = true;
    }
    m_workAvailable.notify_all();
    m_roomAvailable.notify_all();
    if (m_worker.joinable())
        m_worker.join();
    m_source.reset();
    m_audioActive = false;

    qxsdk_error_code result = QXSDK_OK;
    if (m_writeError.load() == 0 && m_format) {
        const int ret = av_write_trailer(m_format);
        if (ret < 0 || m_file->failed()) {
            logf(QXSDK_LOG_ERROR, kModule, "could not finish %s: %s", m_config.path.c_str(), avError(ret).c_str());
            result = QXSDK_ERR_IO;
        }
    } else if (m_writeError.load() != 0) {
        result = m_writeError.load();
        // What was written before the failure stays playable; a half-written tail goes.
        if (m_file)
            m_file->truncateToComplete();
    }
    closeMuxer();
    if (m_file && !m_file->close() && result == QXSDK_OK)
        result = QXSDK_ERR_IO;
    if (result == QXSDK_OK && m_config.container == Container::Mp4 && m_videoPacketsWritten.load() > 0)
        finishMp4();
    if (m_file && m_videoPacketsWritten.load() == 0) {
        // Nothing to watch: no file is left behind.
        m_file->remove();
        logf(QXSDK_LOG_WARNING, kModule, "no video frame was recorded; %s removed", m_config.path.c_str());
    }
    logf(QXSDK_LOG_INFO, kModule, "recording stopped (%d): %lld frames, %lld dropped, %lld ms", result,
         static_cast<long long>(m_framesEncoded.load()), static_cast<long long>(m_framesDropped.load()),
         static_cast<long long>(m_finalDurationMs.load()));
    postEvent(QXSDK_RECORD_EVENT_STOPPED, result == QXSDK_OK ? 0 : result);
    {
        std::lock_guard<std::mutex> lock(m_eventMutex);
        m_stopEvents = true;
    }
    m_eventReady.notify_all();
    if (m_eventThread.joinable())
        m_eventThread.join();
    m_file.reset();
    m_stopResult = result;
    return result;
}

qxsdk_error_code Recorder::pause()
{
    std::lock_guard<std::mutex> control(m_controlMutex);
    if (m_state.load() != State::Running)
        return m_state.load() == State::Paused ? QXSDK_OK : QXSDK_ERR_RECORDER_STATE;
    {
        std::lock_guard<std::mutex> lock(m_clockMutex);
        m_pauseBegin = Clock::now();
        m_paused = true;
    }
    m_state = State::Paused;
    postEvent(QXSDK_RECORD_EVENT_PAUSED);
    return QXSDK_OK;
}

qxsdk_error_code Recorder::resume()
{
    std::lock_guard<std::mutex> control(m_controlMutex);
    if (m_state.load() != State::Paused)
        return m_state.load() == State::Running ? QXSDK_OK : QXSDK_ERR_RECORDER_STATE;
    {
        std::lock_guard<std::mutex> lock(m_clockMutex);
        m_pausedMicros += std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - m_pauseBegin).count();
        m_paused = false;
    }
    m_state = State::Running;
    postEvent(QXSDK_RECORD_EVENT_RESUMED);
    return QXSDK_OK;
}

int64_t Recorder::activeMicros() const
{
    std::lock_guard<std::mutex> lock(m_clockMutex);
    const auto now = m_paused ? m_pauseBegin : Clock::now();
    return std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::microseconds>(now - m_startTime).count()
                                    - m_pausedMicros);
}

int64_t Recorder::pausedMicros() const
{
    std::lock_guard<std::mutex> lock(m_clockMutex);
    return m_pausedMicros;
}

int64_t Recorder::durationMs() const
{
    const int64_t final = m_finalDurationMs.load();
    if (final >= 0)
        return final;
    const State s = m_state.load();
    if (s != State::Running && s != State::Paused)
        return 0;
    return activeMicros() / 1000;
}

void Recorder::videoSize(int& width, int& height) const
{
    width = m_width;
    height = m_height;
}

qxsdk_error_code Recorder::pushFrame(const imaging::ImageView& frame, int64_t timestampMs)
{
    std::lock_guard<std::mutex> push(m_pushMutex);
    const State state = m_state.load();
    if (state != State::Running && state != State::Paused)
        return QXSDK_ERR_RECORDER_STATE;
    if (const int e = m_writeError.load())
        return e;
    if (state == State::Paused)
        return QXSDK_OK; // nothing is recorded while paused
    if (timestampMs < 0)
        return QXSDK_ERR_INVALID_ARGUMENT;

    // A caller's stamp counts from its first frame, with the recorder's pauses taken out; a
    // stamp before the previous one, or far beyond it, is refused.
    const int64_t now = activeMicros();
    int64_t micros = now;
    if (timestampMs > 0) {
        const int64_t paused = pausedMicros();
        if (m_firstStampMs < 0) {
            m_firstStampMs = m_lastStampMs = timestampMs;
            m_firstStampOffset = now;
            m_firstStampPaused = m_lastStampPaused = paused;
        }
        const int64_t stepMs = timestampMs - m_lastStampMs - (paused - m_lastStampPaused) / 1000;
        if (timestampMs < m_lastStampMs || stepMs > kMaxStampStepMs)
            return QXSDK_ERR_INVALID_ARGUMENT;
        micros = m_firstStampOffset + (timestampMs - m_firstStampMs) * 1000 - (paused - m_firstStampPaused);
        m_lastStampMs = timestampMs;
        m_lastStampPaused = paused;
    }

    // The frame's slot on the recorder's clock. Frames that come faster than the frame rate
    // may run one slot ahead; beyond that they are surplus and left out, so the video never
    // drifts ahead of the sound. A late frame leaves a gap (the previous frame stays longer).
    const int64_t slot = (micros * m_config.frameRate + 500000) / 1000000;
    const int64_t pts = std::max(m_lastPts + 1, slot);
    if (pts > slot + 1)
        return QXSDK_OK;

    int index = -1;
    {
        std::unique_lock<std::mutex> lock(m_queueMutex);
        if (m_freeSlots.empty() && m_blocking)
            m_roomAvailable.wait(lock, [&] { return !m_freeSlots.empty() || m_stopWorker; });
        if (m_freeSlots.empty()) {
            ++m_framesDropped;
            return QXSDK_OK;
        }
        index = m_freeSlots.front();
        m_freeSlots.pop_front();
    }
    PendingFrame& target = m_slots[size_t(index)];
    const AVPixelFormat srcFormat = avFormatOf(frame.format);
    // Refused here, while the caller can still hear of it, rather than by the worker.
    m_pushSws = sws_getCachedContext(m_pushSws, frame.mat.cols, frame.mat.rows, srcFormat, m_width,
                                     m_height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_pushSws) {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_freeSlots.push_front(index);
        return QXSDK_ERR_RECORDER_FRAME;
    }
    // Only a copy is made here; the conversion is the worker's, so the caller's frame loop
    // is not held up by it.
    const int rowBytes = frame.mat.cols * int(frame.mat.elemSize());
    target.pixels.resize(size_t(rowBytes) * size_t(frame.mat.rows));
    for (int y = 0; y < frame.mat.rows; ++y)
        std::memcpy(target.pixels.data() + size_t(y) * size_t(rowBytes), frame.mat.ptr(y), size_t(rowBytes));
    target.width = frame.mat.cols;
    target.height = frame.mat.rows;
    target.rowBytes = rowBytes;
    target.format = srcFormat;
    target.pts = pts;
    m_lastPts = pts;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_pendingSlots.push_back(index);
    }
    m_workAvailable.notify_one();
    return QXSDK_OK;
}

bool Recorder::convertPending(const PendingFrame& frame)
{
    if (av_frame_make_writable(m_encodeFrame) < 0)
        return false;
    m_sws = sws_getCachedContext(m_sws, frame.width, frame.height, AVPixelFormat(frame.format), m_width,
                                 m_height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_sws)
        return false;
    const int* coefficients = sws_getCoefficients(m_height >= 720 ? SWS_CS_ITU709 : SWS_CS_ITU601);
    sws_setColorspaceDetails(m_sws, sws_getCoefficients(SWS_CS_DEFAULT), 1, coefficients, 0, 0, 1 << 16, 1 << 16);
    const uint8_t* srcData[4] = {frame.pixels.data(), nullptr, nullptr, nullptr};
    const int srcStride[4] = {frame.rowBytes, 0, 0, 0};
    sws_scale(m_sws, srcData, srcStride, 0, frame.height, m_encodeFrame->data, m_encodeFrame->linesize);
    m_encodeFrame->pts = frame.pts;
    return true;
}

bool Recorder::writePacket(AVPacket* packet, AVCodecContext* encoder, AVStream* stream)
{
    if (m_writeError.load() != 0)
        return false;
    av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
    packet->stream_index = stream->index;
    const bool video = stream == m_videoStream;
    const int ret = av_interleaved_write_frame(m_format, packet);
    if (ret < 0 || m_file->failed()) {
        logf(QXSDK_LOG_ERROR, kModule, "writing %s failed: %s", m_config.path.c_str(), avError(ret).c_str());
        failWriting(QXSDK_ERR_IO);
        return false;
    }
    m_file->markComplete();
    if (video)
        ++m_videoPacketsWritten;
    return true;
}

void Recorder::failWriting(int code)
{
    int expected = 0;
    if (m_writeError.compare_exchange_strong(expected, code))
        postEvent(QXSDK_RECORD_EVENT_ERROR, code);
}

bool Recorder::drainEncoder(AVCodecContext* encoder, AVStream* stream)
{
    for (;;) {
        const int ret = avcodec_receive_packet(encoder, m_packet);
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF)
            return true;
        if (ret < 0) {
            failWriting(QXSDK_ERR_RECORDER_ENCODER);
            return false;
        }
        writePacket(m_packet, encoder, stream);
        av_packet_unref(m_packet);
    }
}

void Recorder::encodeAudio(const int16_t* samples, int frames, double stretch, bool flush)
{
    if (!m_audio)
        return;
    // Resample into the FIFO, then encode whole encoder frames. `stretch` input frames more
    // (or fewer) come out, spread evenly over these frames.
    if (frames > 0 || flush) {
        int delta = 0;
        if (frames > 0) {
            const double outPerIn = double(m_audio->sample_rate) / double(m_config.sampleRate);
            const int distance = std::max(1, int(std::lround(frames * outPerIn)));
            m_stretchCarry += stretch * outPerIn;
            delta = std::clamp(int(std::lround(m_stretchCarry)), -distance / 8, distance / 8);
            m_stretchCarry -= delta;
            swr_set_compensation(m_swr, delta, distance);
        }
        const int outMax = swr_get_out_samples(m_swr, frames) + std::abs(delta) + 64;
        if (outMax > 0) {
            uint8_t** out = nullptr;
            if (av_samples_alloc_array_and_samples(&out, nullptr, m_audio->ch_layout.nb_channels, outMax,
                                                   m_audio->sample_fmt, 0) >= 0) {
                const uint8_t* in[1] = {reinterpret_cast<const uint8_t*>(samples)};
                const int got = swr_convert(m_swr, out, outMax, frames > 0 ? in : nullptr, frames);
                if (got > 0)
                    av_audio_fifo_write(m_fifo, reinterpret_cast<void**>(out), got);
                av_freep(&out[0]);
                av_freep(&out);
            }
        }
    }
    const int frameSize = m_audio->frame_size > 0 ? m_audio->frame_size : 1024;
    while (av_audio_fifo_size(m_fifo) >= frameSize || (flush && av_audio_fifo_size(m_fifo) > 0)) {
        const int n = std::min(frameSize, av_audio_fifo_size(m_fifo));
        av_frame_unref(m_audioFrame);
        m_audioFrame->nb_samples = frameSize;
        m_audioFrame->format = m_audio->sample_fmt;
        m_audioFrame->sample_rate = m_audio->sample_rate;
        av_channel_layout_copy(&m_audioFrame->ch_layout, &m_audio->ch_layout);
        if (av_frame_get_buffer(m_audioFrame, 0) < 0)
            return;
        av_samples_set_silence(m_audioFrame->data, 0, frameSize, m_audio->ch_layout.nb_channels, m_audio->sample_fmt);
        av_audio_fifo_read(m_fifo, reinterpret_cast<void**>(m_audioFrame->data), n);
        m_audioFrame->pts = m_audioPts;
        m_audioPts += frameSize;
        if (avcodec_send_frame(m_audio, m_audioFrame) >= 0)
            drainEncoder(m_audio, m_audioStream);
    }
}

void Recorder::workerLoop()
{
    std::vector<int16_t> audio;
    for (;;) {
        int index = -1;
        bool finish = false;
        double stretch = 0;
        {
            std::unique_lock<std::mutex> lock(m_queueMutex);
            m_workAvailable.wait(lock, [&] { return m_stopWorker || !m_pendingSlots.empty() || !m_pendingAudio.empty(); });
            if (!m_pendingSlots.empty()) {
                index = m_pendingSlots.front();
                m_pendingSlots.pop_front();
            }
            audio.swap(m_pendingAudio); // `audio` was emptied last round: the buffers trade places
            stretch = std::exchange(m_pendingStretch, 0.0);
            finish = m_stopWorker && m_pendingSlots.empty() && index < 0;
        }
        if (!audio.empty()) {
            const auto frames = int(audio.size() / size_t(m_config.channels));
            if (m_writeError.load() == 0)
                encodeAudio(audio.data(), frames, stretch, false);
            audio.clear();
            // Where the sound has got to, resampling included, for the audio thread's drift check.
            const int64_t landsAt = m_audioPts + av_audio_fifo_size(m_fifo) + swr_get_delay(m_swr, m_audio->sample_rate);
            std::lock_guard<std::mutex> lock(m_queueMutex);
            m_audioConverted += frames;
            m_audioLandsAt = landsAt;
        }
        if (index >= 0) {
            if (m_encoderDelayMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(m_encoderDelayMs));
            const bool converted = m_writeError.load() == 0 && convertPending(m_slots[size_t(index)]);
            {
                // The copy is converted: its buffer is free for the next push.
                std::lock_guard<std::mutex> lock(m_queueMutex);
                m_freeSlots.push_back(index);
            }
            m_roomAvailable.notify_one();
            if (m_writeError.load() == 0) {
                if (converted && avcodec_send_frame(m_video, m_encodeFrame) >= 0) {
                    ++m_framesEncoded;
                    drainEncoder(m_video, m_videoStream);
                } else {
                    failWriting(QXSDK_ERR_RECORDER_ENCODER);
                }
            }
        }
        if (finish)
            break;
    }
    if (m_writeError.load() == 0) {
        avcodec_send_frame(m_video, nullptr);
        drainEncoder(m_video, m_videoStream);
        if (m_audio) {
            encodeAudio(nullptr, 0, 0.0, true);
            avcodec_send_frame(m_audio, nullptr);
            drainEncoder(m_audio, m_audioStream);
        }
    }
}

int64_t Recorder::recorderMicros(Clock::time_point when) const
{
    std::lock_guard<std::mutex> lock(m_clockMutex);
    return std::chrono::duration_cast<std::chrono::microseconds>(when - m_startTime).count() - m_pausedMicros;
}

// Where the next frame the audio thread queues lands on the sound's timeline, in input frames:
// what the worker has resampled, then what still waits for it at about the current ratio.
double Recorder::soundPosition(double ratio)
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    const double outPerIn = double(m_audio->sample_rate) / double(m_config.sampleRate);
    return double(m_audioLandsAt) / outPerIn + double(m_audioHandedOn - m_audioConverted) * (1.0 + ratio);
}

void Recorder::audioLoop()
{
    using std::chrono::milliseconds;
    // Drift: the offset between where frames land and where their own times put them is taken
    // as the least over a window (a late delivery only makes a frame look later), and worked
    // off over kHorizonSeconds, never faster than kMaxRatio: clocks differ by about 0.1 %.
    constexpr double kWindowSeconds = 8;
    constexpr double kHorizonSeconds = 10;
    constexpr double kMaxRatio = 0.002;
    // A source that goes this long without a frame and without reporting a hole is taken as
    // silent for that stretch.
    constexpr double kHoleSeconds = 1.0;
    // Before the first frame comes, silence follows the clock this far behind, so a source that
    // wakes slowly or delivers in blocks still has its first frames placed where they belong.
    constexpr int64_t kFirstFrameGraceMicros = 3'000'000;
    // The longest the stop waits for the frames up to it.
    constexpr auto kLongestWait = milliseconds(3000);

    const int rate = m_config.sampleRate;
    const int channels = m_config.channels;
    std::vector<int16_t> buffer(size_t(rate / 10) * size_t(channels));
    const auto opened = Clock::now();
    double ratio = 0;
    bool placed = false; // the next frame that comes is placed by its own time (start, resume)
    bool heard = false;
    std::deque<std::pair<Clock::time_point, double>> offsets;
    auto lastData = opened;
    auto longestGap = Clock::duration::zero();
    std::optional<Clock::time_point> stopSeen;
    int64_t endFrames = 0;
    double position = 0;

    const auto deliver = [&](const int16_t* data, int64_t frames) { // null data: silence
        if (frames <= 0)
            return;
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            if (!data)
                m_pendingAudio.insert(m_pendingAudio.end(), size_t(frames) * size_t(channels), int16_t(0));
            else
                m_pendingAudio.insert(m_pendingAudio.end(), data, data + frames * channels);
            m_pendingStretch += double(frames) * ratio;
            m_audioHandedOn += frames;
        }
        position += double(frames) * (1.0 + ratio);
        m_audioSamples += frames;
        m_workAvailable.notify_one();
    };
    const auto framesAt = [&](int64_t micros) { return double(micros) * rate / 1e6; };

    for (;;) {
        const auto now = Clock::now();
        position = soundPosition(ratio);
        if (m_stopAudio.load()) {
            if (!stopSeen) {
                stopSeen = now;
                endFrames = int64_t(framesAt(m_finalDurationMs.load() * 1000));
            }
            // The frames up to the stop may still be on their way: wait for them about as long
            // as this source has kept its frames back, or the longest wait when the recording
            // was too short to tell.
            const auto patience = endFrames >= 3 * rate
                                      ? std::clamp<Clock::duration>(longestGap + milliseconds(300), milliseconds(300),
                                                                    kLongestWait)
                                      : kLongestWait;
            if (!m_source || position >= double(endFrames) || now - *stopSeen > patience)
                break;
        }
        if (m_audioStallMs && heard && now - opened >= milliseconds(500)) {
            std::this_thread::sleep_for(milliseconds(*std::exchange(m_audioStallMs, std::nullopt)));
            continue;
        }
        int n = 0;
        Clock::time_point taken;
        if (m_source) {
            n = m_source->read(buffer.data(), rate / 10, 20, taken);
            if (n >= 0 && m_audioLostAfterMs
                && std::chrono::duration_cast<milliseconds>(Clock::now() - opened).count() >= *m_audioLostAfterMs)
                n = -1;
            if (n < 0) {
                // The input is gone: say so once, then keep the sound track going with silence.
                m_source.reset();
                m_audioActive = false;
                log(QXSDK_LOG_WARNING, kModule, "audio input lost; recording goes on without sound");
                postEvent(QXSDK_RECORD_EVENT_ERROR, QXSDK_ERR_AUDIO_INPUT);
                n = 0;
            }
        } else if (!stopSeen) {
            std::this_thread::sleep_for(milliseconds(20));
        }
        const bool paused = m_state.load() == State::Paused;
        if (!m_source) {
            // No input any more: silence follows the clock.
            if (!paused)
                deliver(nullptr, int64_t(stopSeen ? double(endFrames) - position : framesAt(activeMicros()) - position));
            continue;
        }
        if (n == 0) {
            if (!placed && !paused && !stopSeen)
                deliver(nullptr, int64_t(framesAt(activeMicros() - kFirstFrameGraceMicros) - position));
            continue;
        }
        const auto arrived = Clock::now();
        longestGap = std::max(longestGap, arrived - lastData);
        lastData = arrived;

        // Where this chunk's first frame belongs on the timeline, by the source's own time.
        const double at = framesAt(recorderMicros(taken));
        // Frames past this point are not recorded: the pause began or the recording ended there.
        double limit = std::numeric_limits<double>::infinity();
        if (stopSeen)
            limit = double(endFrames);
        else if (paused)
            limit = framesAt(activeMicros());
        int skip = 0;
        if (!placed) {
            if (paused || at + n <= position)
                continue; // taken before the start or while paused
            // The start, or a resume: silence up to the chunk's own time, and what was taken
            // before it is left out.
            if (at > position)
                deliver(nullptr, int64_t(std::min(at, limit) - position));
            else
                skip = int(position - at);
            placed = true;
            offsets.clear();
            if (!heard) {
                heard = true;
                logf(QXSDK_LOG_INFO, kModule, "first sound %lld ms after the start, placed at %.0f ms",
                     static_cast<long long>(std::chrono::duration_cast<milliseconds>(arrived - m_startTime).count()),
                     std::max(at, 0.0) * 1000.0 / rate);
            }
        } else if (!paused && !stopSeen) {
            const double offset = at - position; // > 0: the sound runs behind its own time
            if (offset > kHoleSeconds * rate) {
                deliver(nullptr, int64_t(offset));
                offsets.clear();
            } else {
                offsets.emplace_back(arrived, offset);
                while (arrived - offsets.front().first > std::chrono::duration<double>(kWindowSeconds))
                    offsets.pop_front();
                double least = offsets.front().second;
                for (const auto& o : offsets)
                    least = std::min(least, o.second);
                ratio = std::clamp(least / (kHorizonSeconds * rate), -kMaxRatio, kMaxRatio);
            }
        }
        const double room = std::max(0.0, limit - position);
        const int count = int(std::min<double>(n - skip, std::ceil(room / (1.0 + ratio))));
        deliver(buffer.data() + size_t(skip) * size_t(channels), count);
        if (paused)
            placed = false;
    }
    // Up to the end: a source that never delivered, or stopped delivering, is silent there.
    deliver(nullptr, int64_t(double(endFrames) - soundPosition(ratio)));
}

qxsdk_record_stats Recorder::stats() const
{
    qxsdk_record_stats s;
    std::memset(&s, 0, sizeof s);
    s.duration_ms = durationMs();
    s.video_frames = m_framesEncoded.load();
    s.dropped_frames = m_framesDropped.load();
    s.bytes_written = m_file ? m_file->bytesWritten() : 0;
    s.audio_samples = m_audioSamples.load();
    s.audio_active = m_audioActive.load() ? 1 : 0;
    return s;
}

void Recorder::postEvent(qxsdk_record_event event, int errorCode)
{
    {
        std::lock_guard<std::mutex> lock(m_eventMutex);
        m_events.push_back(Event{event, errorCode});
    }
    m_eventReady.notify_all();
}

void Recorder::eventLoop()
{
    m_eventThreadId = std::this_thread::get_id();
    auto nextProgress = Clock::now() + std::chrono::seconds(1);
    for (;;) {
        std::deque<Event> batch;
        bool finish = false;
        {
            std::unique_lock<std::mutex> lock(m_eventMutex);
            m_eventReady.wait_until(lock, nextProgress, [&] { return m_stopEvents || !m_events.empty(); });
            batch.swap(m_events);
            finish = m_stopEvents;
        }
        for (const Event& e : batch) {
            qxsdk_record_stats s = stats();
            s.error_code = e.event == QXSDK_RECORD_EVENT_ERROR ? e.errorCode : 0;
            m_callback.invoke(e.event, static_cast<const qxsdk_record_stats*>(&s));
        }
        if (finish)
            break;
        if (Clock::now() >= nextProgress) {
            nextProgress += std::chrono::seconds(1);
            if (m_state.load() == State::Running) {
                const qxsdk_record_stats s = stats();
                m_callback.invoke(QXSDK_RECORD_EVENT_PROGRESS, static_cast<const qxsdk_record_stats*>(&s));
            }
        }
    }
    m_eventThreadId = std::thread::id();
}

} // namespace qxsdk::recorder

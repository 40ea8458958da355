#include "recorder/SoundPath.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <limits>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include "core/Log.h"
#include "recorder/AudioDevices.h"
#include "recorder/RecorderClock.h"
#include "recorder/RecorderFfmpeg.h"
#include "recorder/RecorderTesting.h"

namespace qxsdk::recorder {
namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kModule = "recorder";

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

SoundPath::SoundPath(const RecorderConfig& config, Links links) : m_config(config), m_links(std::move(links)) {}

SoundPath::~SoundPath()
{
    av_frame_free(&m_audioFrame);
    if (m_fifo)
        av_audio_fifo_free(m_fifo);
    swr_free(&m_swr);
    avcodec_free_context(&m_audio);
}

qxsdk_error_code SoundPath::openEncoder()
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

qxsdk_error_code SoundPath::openInput()
{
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
    m_audioLostAfterMs = takeAudioLostFault();
    m_audioStallMs = takeAudioStallFault();
    return QXSDK_OK;
}

void SoundPath::closeInput()
{
    m_source.reset();
    m_audioActive = false;
}

void SoundPath::start()
{
    m_audioActive = m_source != nullptr;
    if (m_source)
        m_audioThread = std::thread(&SoundPath::audioLoop, this);
}

void SoundPath::stop()
{
    m_stopAudio = true;
    if (m_audioThread.joinable())
        m_audioThread.join();
}

double SoundPath::takePending(std::vector<int16_t>& audio)
{
    audio.swap(m_pendingAudio); // `audio` was emptied last round: the buffers trade places
    return std::exchange(m_pendingStretch, 0.0);
}

void SoundPath::encodePending(std::vector<int16_t>& audio, double stretch, bool encode)
{
    const auto frames = int(audio.size() / size_t(m_config.channels));
    if (encode)
        encodeAudio(audio.data(), frames, stretch, false);
    audio.clear();
    // Where the sound has got to, resampling included, for the audio thread's drift check.
    const int64_t landsAt = m_audioPts + av_audio_fifo_size(m_fifo) + swr_get_delay(m_swr, m_audio->sample_rate);
    std::lock_guard<std::mutex> lock(m_links.queueMutex);
    m_audioConverted += frames;
    m_audioLandsAt = landsAt;
}

void SoundPath::flush()
{
    encodeAudio(nullptr, 0, 0.0, true);
    avcodec_send_frame(m_audio, nullptr);
    m_links.drain();
}

void SoundPath::encodeAudio(const int16_t* samples, int frames, double stretch, bool flush)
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
            m_links.drain();
    }
}

// Where the next frame the audio thread queues lands on the sound's timeline, in input frames:
// what the worker has resampled, then what still waits for it at about the current ratio.
double SoundPath::soundPosition(double ratio)
{
    std::lock_guard<std::mutex> lock(m_links.queueMutex);
    const double outPerIn = double(m_audio->sample_rate) / double(m_config.sampleRate);
    return double(m_audioLandsAt) / outPerIn + double(m_audioHandedOn - m_audioConverted) * (1.0 + ratio);
}

void SoundPath::audioLoop()
{
    using std::chrono::milliseconds;
    // Drift: the offset between where frames land and where their own times put them is taken
    // as the least over a window (a late delivery only makes a frame look later), and worked
    // off over kHorizonSeconds, never faster than kMaxRatio: clocks differ by about 0.1 %.
    constexpr double kWindowSeconds = 8;
    constexpr double kHorizonSeconds = 10;
    constexpr double kMaxRatio = 0.002;
    // Frames taken kSoundHoleSeconds or more later than the sound has got to follow a stretch
    // the source lost: silence of that length goes in, so that they land at their own time.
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
    bool placed = false; // the first frames came and were placed by their own time
    bool heard = false;
    std::deque<std::pair<Clock::time_point, double>> offsets;
    auto lastData = opened;
    auto longestGap = Clock::duration::zero();
    std::optional<Clock::time_point> stopSeen;
    int64_t endFrames = 0;
    double position = 0;

    // Frames that would land ahead of the recorder's clock wait here until it reaches them (a
    // source placed by when its blocks arrive can run ahead), so the stop leaves them out like
    // the frames taken after it.
    std::vector<int16_t> held;
    const auto heldFrames = [&] { return int64_t(held.size() / size_t(channels)); };
    const auto deliver = [&](const int16_t* data, int64_t frames) { // null data: silence
        if (frames <= 0)
            return;
        if (!data)
            held.insert(held.end(), size_t(frames) * size_t(channels), int16_t(0));
        else
            held.insert(held.end(), data, data + frames * channels);
        position += double(frames) * (1.0 + ratio);
    };
    // Hands on the held frames that land before `until` to the worker.
    const auto release = [&](double until) {
        const int64_t frames = std::min<int64_t>(
            heldFrames(), int64_t(std::max(0.0, std::ceil((until - soundPosition(ratio)) / (1.0 + ratio)))));
        if (frames <= 0)
            return;
        const auto end = held.begin() + long(frames * channels);
        {
            std::lock_guard<std::mutex> lock(m_links.queueMutex);
            m_pendingAudio.insert(m_pendingAudio.end(), held.begin(), end);
            m_pendingStretch += double(frames) * ratio;
            m_audioHandedOn += frames;
        }
        held.erase(held.begin(), end);
        m_audioSamples += frames;
        m_links.workAvailable.notify_one();
    };
    const auto framesAt = [&](int64_t micros) { return double(micros) * rate / 1e6; };

    // Puts `count` frames, the first taken at `when` (a recorded moment), on the timeline.
    double firstAt = 0;
    const auto place = [&](const int16_t* data, int count, Clock::time_point when) {
        const double at = framesAt(m_links.clock.recorderMicros(when));
        // Frames past the stop are not recorded.
        const double limit = stopSeen ? double(endFrames) : std::numeric_limits<double>::infinity();
        int skip = 0;
        if (!placed) {
            // The first frames: silence up to their own time; those that the silence played
            // while waiting for them has passed are left out.
            if (at + count <= position)
                return;
            if (at > position)
                deliver(nullptr, int64_t(std::min(at, limit) - position));
            else
                skip = std::min(count, int(position - at));
            placed = true;
            firstAt = std::max(at, position);
        } else if (!stopSeen) {
            const double offset = at - position; // > 0: the sound runs behind its own time
            if (offset >= kSoundHoleSeconds * rate) {
                deliver(nullptr, int64_t(offset));
                offsets.clear();
            } else {
                // The window's least offset stays at the front: an offset that a later, smaller
                // one undercuts can never be the least again.
                const auto arrived = Clock::now();
                while (!offsets.empty() && offsets.back().second >= offset)
                    offsets.pop_back();
                offsets.emplace_back(arrived, offset);
                while (arrived - offsets.front().first > std::chrono::duration<double>(kWindowSeconds))
                    offsets.pop_front();
                const double least = offsets.front().second;
                ratio = std::clamp(least / (kHorizonSeconds * rate), -kMaxRatio, kMaxRatio);
            }
        }
        const double room = std::max(0.0, limit - position);
        deliver(data + size_t(skip) * size_t(channels), int64_t(std::min<double>(count - skip, std::ceil(room / (1.0 + ratio)))));
    };

    for (;;) {
        const auto now = Clock::now();
        if (m_stopAudio.load() && !stopSeen) {
            stopSeen = now;
            endFrames = int64_t(framesAt(m_links.finalDurationMs.load() * 1000));
            if (m_source)
                m_source->finish();
        }
        release(stopSeen ? double(endFrames) : framesAt(m_links.clock.activeMicros()));
        position = soundPosition(ratio) + double(heldFrames()) * (1.0 + ratio);
        if (stopSeen) {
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
                m_links.post(QXSDK_RECORD_EVENT_ERROR, QXSDK_ERR_AUDIO_INPUT);
                n = 0;
            }
        } else if (!stopSeen) {
            std::this_thread::sleep_for(milliseconds(20));
        }
        const bool paused = m_links.paused();
        if (!m_source) {
            // No input any more: silence follows the clock.
            if (!paused)
                deliver(nullptr, int64_t(stopSeen ? double(endFrames) - position : framesAt(m_links.clock.activeMicros()) - position));
            continue;
        }
        if (n == 0) {
            if (!placed && !paused && !stopSeen)
                deliver(nullptr, int64_t(framesAt(m_links.clock.activeMicros() - kFirstFrameGraceMicros) - position));
            continue;
        }
        const auto arrived = Clock::now();
        longestGap = std::max(longestGap, arrived - lastData);
        lastData = arrived;

        // The chunk's frames by their own times: those taken before the start or during a
        // pause are left out, whenever they come; the rest land at their time on the recorder's
        // clock, which runs on from a pause's beginning at its end.
        for (int i = 0; i < n;) {
            const auto at = taken + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(i) / rate));
            const RecorderClock::Span span = m_links.clock.spanAt(at);
            int count = n - i;
            if (span.until != Clock::time_point::max())
                count = std::clamp(int(std::ceil(std::chrono::duration<double>(span.until - at).count() * rate)), 1, count);
            if (span.recorded)
                place(buffer.data() + size_t(i) * size_t(channels), count, at);
            i += count;
        }
        if (!placed || heard)
            continue;
        heard = true;
        logf(QXSDK_LOG_INFO, kModule, "first sound %lld ms after the start, placed at %.0f ms",
             static_cast<long long>(std::chrono::duration_cast<milliseconds>(arrived - m_links.clock.startTime()).count()),
             firstAt * 1000.0 / rate);
    }
    // Up to the end: a source that never delivered, or stopped delivering, is silent there.
    // What would land past the end is left out.
    deliver(nullptr, int64_t(double(endFrames) - position));
    release(double(endFrames));
}

} // namespace qxsdk::recorder

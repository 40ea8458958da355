/*
 * Records pushed video frames, and sound when configured, into a file that one worker thread
 * encodes and writes. A push copies the frame into a free slot and queues the slot's index; the
 * worker converts, encodes and hands the packets to the muxer, and takes pending sound in the same
 * rounds. Slots, pending sound and the stop flag share m_queueMutex, while start, stop, pause and
 * resume are serialised by m_controlMutex. The first failure is kept in m_writeError, which ends
 * writing but lets the worker go on emptying the queue. A recorder runs once: create, start,
 * pushes, then stop, which joins the worker before it finishes the file.
 */
#include "recorder/Recorder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "core/Log.h"
#include "recorder/OutputFile.h"
#include "recorder/RecorderFfmpeg.h"
#include "recorder/RecorderTesting.h"
#include "recorder/SoundPath.h"

namespace qxsdk::recorder {
namespace {

constexpr const char* kModule = "recorder";
// The queue holds up to a second of frames within about 64 MB (20 frames of 1080p), at least 4.
constexpr int64_t kQueueBytes = 64ll << 20;
// The largest step between two of a caller's frame stamps (pauses included) taken as real.
constexpr int64_t kMaxStampStepMs = 10'000;

} // namespace

Recorder::Recorder(const RecorderConfig& config) : m_config(config) {}

namespace {

// FFmpeg's own messages: errors and warnings go to the SDK log, the chatter is dropped.
void forwardFfmpegLog(void* avcl, int level, const char* format, va_list args)
{
    // FFmpeg's level numbers grow as severity falls, so a greater number is a less serious
    // message.
    if (level > AV_LOG_WARNING)
        return;
    char line[1024];
    int prefix = 1;
    av_log_format_line2(avcl, level, format, args, line, sizeof line, &prefix);
    size_t n = std::strlen(line);
    // FFmpeg ends its messages with a line break; a message that is nothing else becomes empty
    // here and is not logged.
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r'))
        line[--n] = '\0';
    if (n > 0)
        log(level <= AV_LOG_ERROR ? QXSDK_LOG_ERROR : QXSDK_LOG_WARNING, "ffmpeg", line);
}

} // namespace

// Opens the encoders and reserves the queue but touches neither the output file nor the
// microphone; those wait for start(). On failure the half-built recorder is destroyed on return
// and `error` holds the reason.
std::unique_ptr<Recorder> Recorder::create(const RecorderConfig& config, qxsdk_error_code& error)
{
    static std::once_flag logOnce;
    // The callback is global to the process, so it is installed once, however many recorders are
    // made.
    std::call_once(logOnce, [] { av_log_set_callback(&forwardFfmpegLog); });
    std::unique_ptr<Recorder> r(new Recorder(config));
    error = r->m_video.open();
    if (error == QXSDK_OK && config.audio) {
        Recorder* self = r.get();
        // The lambdas hold a plain pointer to the recorder, so the sound path must not outlive it.
        // The last one looks up the encoder and the audio stream when it is called, because
        // openEncoder() and the muxer's open() run later than this.
        r->m_sound = std::make_unique<SoundPath>(
            r->m_config,
            SoundPath::Links{self->m_queueMutex, self->m_workAvailable, self->m_clock,
                             [self] { return self->m_state.load() == State::Paused; }, self->m_finalDurationMs,
                             [self](qxsdk_record_event event, int code) { self->postEvent(event, code); },
                             [self] { self->drainEncoder(self->m_sound->encoder(), self->m_muxer.audioStream()); }});
        error = r->m_sound->openEncoder();
    }
    if (error != QXSDK_OK)
        return nullptr;
    r->m_packet = av_packet_alloc();
    // The queue's length in frames is that of encoder frames within the byte budget.
    const int64_t frameBytes = int64_t(r->m_video.width()) * r->m_video.height() * 3 / 2;
    // At 30 fps, 3840x2160 needs 12,441,600 bytes a frame, so 5 fit the budget; 640x360 would fit
    // 194 and is cut to 30. The inner max keeps the upper limit from falling below 4 at low frame
    // rates, which std::clamp does not allow.
    const int queueFrames = int(std::clamp<int64_t>(kQueueBytes / std::max<int64_t>(1, frameBytes), 4, std::max(4, config.frameRate)));
    r->m_slots.resize(size_t(queueFrames));
    // An index is in m_freeSlots, in m_pendingSlots, or held by the one push or worker round that
    // took it out.
    for (int i = 0; i < queueFrames; ++i)
        r->m_freeSlots.push_back(i);
    if (!r->m_video.allocateFrame() || !r->m_packet) {
        error = QXSDK_ERR_NO_MEMORY;
        return nullptr;
    }
    return r;
}

Recorder::~Recorder()
{
    const State s = m_state.load();
    if (s == State::Running || s == State::Paused)
        stop();
    m_muxer.close();
    if (m_file)
        m_file->close();
    av_packet_free(&m_packet);
}

void Recorder::setCallback(qxsdk_record_callback callback, void* user)
{
    m_events.setCallback(callback, user);
}

bool Recorder::isEventThread() const
{
    return m_events.isCurrent();
}

qxsdk_error_code Recorder::start()
{
    std::lock_guard<std::mutex> control(m_controlMutex);
    // A failed start leaves the state at Created, so it may be tried again; a stopped recorder
    // cannot be restarted.
    if (m_state.load() != State::Created)
        return QXSDK_ERR_RECORDER_STATE;

    // The microphone first: when it cannot be started, nothing has been written.
    if (m_sound) {
        const qxsdk_error_code audio = m_sound->openInput();
        if (audio != QXSDK_OK)
            return audio;
    }

    const std::optional<int> startFault = takeStartFault();
    m_file = std::make_unique<OutputFile>();
    int fileError = 0;
    // When creation fails there is nothing to remove: the path may hold somebody else's file.
    if (!m_file->create(m_config.path, takeWriteFault(), fileError)) {
        logf(QXSDK_LOG_ERROR, kModule, "could not create %s: %s", m_config.path.c_str(), std::strerror(fileError));
        m_file.reset();
        if (m_sound)
            m_sound->closeInput();
        return fileError == ENOMEM ? QXSDK_ERR_NO_MEMORY : QXSDK_ERR_RECORDER_OUTPUT;
    }
    qxsdk_error_code result = startFault ? *startFault : m_muxer.open(*m_file, m_video.context(), m_sound ? m_sound->encoder() : nullptr);
    if (result != QXSDK_OK) {
        // The muxer was opened on this file, so it is closed before the file goes.
        m_muxer.close();
        m_file->remove();
        m_file.reset();
        if (m_sound)
            m_sound->closeInput();
        logf(QXSDK_LOG_ERROR, kModule, "start failed (%d); %s removed", result, m_config.path.c_str());
        return result;
    }

    m_blocking = blockingQueue();
    m_encoderDelayMs = encoderDelayMs();
    // The clock runs before the state says Running, because a push on another thread reads it as
    // soon as it sees that state.
    m_clock.start();
    m_state = State::Running;
    m_events.start([this] { return stats(); }, [this] { return m_state.load() == State::Running; });
    m_worker = std::thread(&Recorder::workerLoop, this);
    if (m_sound)
        m_sound->start();
    logf(QXSDK_LOG_INFO, kModule, "recording %dx%d at %d fps into %s%s", m_video.width(), m_video.height(),
         m_config.frameRate, m_config.path.c_str(), m_sound && m_sound->hasInput() ? " with sound" : "");
    postEvent(QXSDK_RECORD_EVENT_STARTED);
    return QXSDK_OK;
}

qxsdk_error_code Recorder::stop()
{
    if (isEventThread())
        return QXSDK_ERR_RECORDER_STATE; // would wait for itself
    std::lock_guard<std::mutex> control(m_controlMutex);
    const State state = m_state.load();
    // A second caller waits on m_controlMutex until the first stop is through, then gets the same
    // result.
    if (state == State::Stopped)
        return m_stopResult;
    if (state == State::Created)
        return QXSDK_ERR_NOT_RUNNING;

    // Set before the state changes: durationMs() would otherwise report 0 between the two.
    m_finalDurationMs = m_clock.activeMicros() / 1000;
    {
        // A push under way finishes first, so the frame it takes is queued before the worker
        // is told to drain the queue and end.
        std::lock_guard<std::mutex> push(m_pushMutex);
        m_state = State::Stopped;
    }
    // Comes before m_stopWorker is set, so sound that is pending by then is still taken in the
    // worker's remaining rounds.
    if (m_sound)
        m_sound->stop();
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // Set under the mutex so that the worker cannot miss the wake-up between testing its
        // condition and going to sleep.
        m_stopWorker = true;
    }
    m_workAvailable.notify_all();
    m_roomAvailable.notify_all();
    // The worker flushes the encoders as it ends, so only after the join has the last packet been
    // written and may the trailer follow.
    if (m_worker.joinable())
        m_worker.join();
    if (m_sound)
        m_sound->closeInput();

    qxsdk_error_code result = QXSDK_OK;
    if (m_writeError.load() == 0 && m_muxer.isOpen()) {
        const int ret = m_muxer.writeTrailer();
        if (ret < 0 || m_file->failed()) {
            logf(QXSDK_LOG_ERROR, kModule, "could not finish %s: %s", m_config.path.c_str(), avError(ret).c_str());
            result = m_file->failureCode();
        }
    } else if (m_writeError.load() != 0) {
        result = m_writeError.load();
        // What was written before the failure stays playable; a half-written tail goes.
        if (m_file)
            m_file->truncateToComplete();
    }
    m_muxer.close();
    // A failure on closing counts only when nothing failed earlier; the first error is the one
    // reported.
    if (m_file && !m_file->close() && result == QXSDK_OK)
        result = m_file->failureCode();
    if (result == QXSDK_OK && m_config.container == Container::Mp4 && m_videoPacketsWritten.load() > 0)
        m_muxer.finishMp4(m_sound ? m_sound->encoder() : nullptr);
    if (m_file && m_videoPacketsWritten.load() == 0) {
        // Nothing to watch: no file is left behind.
        m_file->remove();
        logf(QXSDK_LOG_WARNING, kModule, "no video frame was recorded; %s removed", m_config.path.c_str());
    }
    logf(QXSDK_LOG_INFO, kModule, "recording stopped (%d): %lld frames, %lld dropped, %lld ms", result,
         static_cast<long long>(m_framesEncoded.load()), static_cast<long long>(m_framesDropped.load()),
         static_cast<long long>(m_finalDurationMs.load()));
    postEvent(QXSDK_RECORD_EVENT_STOPPED, result == QXSDK_OK ? 0 : result);
    m_events.stop();
    // The stats function given to m_events reads m_file, so the file object stays until the events
    // have been stopped.
    m_file.reset();
    m_stopResult = result;
    return result;
}

// Pausing twice is accepted; pausing before start or after stop is an error. The worker keeps
// running, so frames queued before the pause are still encoded.
qxsdk_error_code Recorder::pause()
{
    std::lock_guard<std::mutex> control(m_controlMutex);
    if (m_state.load() != State::Running)
        return m_state.load() == State::Paused ? QXSDK_OK : QXSDK_ERR_RECORDER_STATE;
    m_clock.pause();
    m_state = State::Paused;
    postEvent(QXSDK_RECORD_EVENT_PAUSED);
    return QXSDK_OK;
}

qxsdk_error_code Recorder::resume()
{
    std::lock_guard<std::mutex> control(m_controlMutex);
    if (m_state.load() != State::Paused)
        return m_state.load() == State::Running ? QXSDK_OK : QXSDK_ERR_RECORDER_STATE;
    // The clock resumes before pushes are let in again, so the first accepted frame is not timed
    // by a halted clock.
    m_clock.resume();
    m_state = State::Running;
    postEvent(QXSDK_RECORD_EVENT_RESUMED);
    return QXSDK_OK;
}

int64_t Recorder::durationMs() const
{
    // Negative until stop() stores the final length, which then holds for good.
    const int64_t final = m_finalDurationMs.load();
    if (final >= 0)
        return final;
    const State s = m_state.load();
    if (s != State::Running && s != State::Paused)
        return 0;
    return m_clock.activeMicros() / 1000;
}

void Recorder::videoSize(int& width, int& height) const
{
    width = m_video.width();
    height = m_video.height();
}

// m_pushMutex serialises callers and guards the stamp fields and m_lastPts. QXSDK_OK does not
// promise that the frame is recorded: paused, surplus and dropped frames return it too.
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
    const int64_t now = m_clock.activeMicros();
    // A stamp of 0 means the caller gave none, and the time of the push is used.
    int64_t micros = now;
    if (timestampMs > 0) {
        const int64_t paused = m_clock.pausedMicros();
        if (m_firstStampMs < 0) {
            m_firstStampMs = m_lastStampMs = timestampMs;
            m_firstStampOffset = now;
            m_firstStampPaused = m_lastStampPaused = paused;
        }
        // With the last stamp at 5000 and a 4 s pause since, a stamp of 17000 is a step of 8000 ms
        // and passes; without the pause it would be 12000 and be refused.
        const int64_t stepMs = timestampMs - m_lastStampMs - (paused - m_lastStampPaused) / 1000;
        if (timestampMs < m_lastStampMs || stepMs > kMaxStampStepMs)
            return QXSDK_ERR_INVALID_ARGUMENT;
        // If the first stamp was 1000 when the clock stood at 200,000 us, a stamp of 1500 gives
        // 700,000 us, or 600,000 if 100 ms of pause lay between.
        micros = m_firstStampOffset + (timestampMs - m_firstStampMs) * 1000 - (paused - m_firstStampPaused);
        m_lastStampMs = timestampMs;
        m_lastStampPaused = paused;
    }

    // The frame's slot on the recorder's clock. Frames that come faster than the frame rate
    // may run one slot ahead; beyond that they are surplus and left out, so the video never
    // drifts ahead of the sound. A late frame leaves a gap (the previous frame stays longer).
    const int64_t slot = (micros * m_config.frameRate + 500000) / 1000000;
    // With m_lastPts at 10, a frame for slot 10 gets 11; another for slot 10 would get 12 and is
    // left out. One for slot 14 gets 14, leaving 11 to 13 unused.
    const int64_t pts = std::max(m_lastPts + 1, slot);
    if (pts > slot + 1)
        return QXSDK_OK;

    int index = -1;
    {
        std::unique_lock<std::mutex> lock(m_queueMutex);
        if (m_freeSlots.empty() && m_blocking)
            m_roomAvailable.wait(lock, [&] { return !m_freeSlots.empty() || m_stopWorker; });
        if (m_freeSlots.empty()) {
            // m_lastPts stays as it was, so the dropped frame uses up no slot. Surplus frames left
            // out above are not counted here.
            ++m_framesDropped;
            return QXSDK_OK;
        }
        // Out of both lists, the slot belongs to this push alone, so the frame can be copied into
        // it without holding the lock.
        index = m_freeSlots.front();
        m_freeSlots.pop_front();
    }
    // Refused here, while the caller can still hear of it, rather than by the worker.
    if (!m_video.accepts(frame)) {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_freeSlots.push_front(index);
        return QXSDK_ERR_RECORDER_FRAME;
    }
    // Only a copy is made here; the conversion is the worker's, so the caller's frame loop
    // is not held up by it.
    VideoEncoder::copy(frame, pts, m_slots[size_t(index)]);
    m_lastPts = pts;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_pendingSlots.push_back(index);
    }
    m_workAvailable.notify_one();
    return QXSDK_OK;
}

bool Recorder::writePacket(AVPacket* packet, AVCodecContext* encoder, AVStream* stream)
{
    if (m_writeError.load() != 0)
        return false;
    const bool video = stream == m_muxer.videoStream();
    if (!m_muxer.write(packet, encoder, stream)) {
        failWriting(m_file->failureCode());
        return false;
    }
    // stop() removes the file when this count is still zero, so sound alone does not keep it.
    if (video)
        ++m_videoPacketsWritten;
    return true;
}

void Recorder::failWriting(int code)
{
    int expected = 0;
    // Only the change from 0 succeeds, so the first code stays and a single error event is posted,
    // however many failures follow.
    if (m_writeError.compare_exchange_strong(expected, code))
        postEvent(QXSDK_RECORD_EVENT_ERROR, code);
}

// Takes packets until the encoder wants more input (EAGAIN) or has been flushed to its end (EOF).
// It uses the shared m_packet, so it must not run on two threads at once. True means the encoder
// worked; a failed write shows in m_writeError.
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

void Recorder::workerLoop()
{
    std::vector<int16_t> audio;
    for (;;) {
        int index = -1;
        bool finish = false;
        double stretch = 0;
        {
            std::unique_lock<std::mutex> lock(m_queueMutex);
            m_workAvailable.wait(lock, [&] { return m_stopWorker || !m_pendingSlots.empty() || (m_sound && m_sound->hasPending()); });
            if (!m_pendingSlots.empty()) {
                index = m_pendingSlots.front();
                m_pendingSlots.pop_front();
            }
            if (m_sound)
                stretch = m_sound->takePending(audio);
            // A round that took a frame is never the last: with two frames queued at stop, two
            // rounds encode them and a third ends the loop, still encoding any sound it took.
            finish = m_stopWorker && m_pendingSlots.empty() && index < 0;
        }
        if (!audio.empty())
            m_sound->encodePending(audio, stretch, m_writeError.load() == 0);
        if (index >= 0) {
            if (m_encoderDelayMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(m_encoderDelayMs));
            // After a failure frames are no longer converted, but their slots still go back, so a
            // push waiting for room is not stuck.
            const bool converted = m_writeError.load() == 0 && m_video.convert(m_slots[size_t(index)]);
            {
                // The copy is converted: its buffer is free for the next push.
                std::lock_guard<std::mutex> lock(m_queueMutex);
                m_freeSlots.push_back(index);
            }
            m_roomAvailable.notify_one();
            if (m_writeError.load() == 0) {
                if (converted && m_video.send()) {
                    ++m_framesEncoded;
                    drainEncoder(m_video.context(), m_muxer.videoStream());
                } else {
                    failWriting(QXSDK_ERR_RECORDER_ENCODER);
                }
            }
        }
        if (finish)
            break;
    }
    // The encoders may hold back frames until flushed; after a failure nothing more can be
    // written, so they are left alone.
    if (m_writeError.load() == 0) {
        m_video.flush();
        drainEncoder(m_video.context(), m_muxer.videoStream());
        if (m_sound)
            m_sound->flush();
    }
}

qxsdk_record_stats Recorder::stats() const
{
    qxsdk_record_stats s;
    std::memset(&s, 0, sizeof s);
    s.duration_ms = durationMs();
    s.video_frames = m_framesEncoded.load();
    s.dropped_frames = m_framesDropped.load();
    // There is no file object before start() or after stop(), and the size then reads 0.
    s.bytes_written = m_file ? m_file->bytesWritten() : 0;
    s.audio_samples = m_sound ? m_sound->samples() : 0;
    s.audio_active = m_sound && m_sound->active() ? 1 : 0;
    return s;
}

void Recorder::postEvent(qxsdk_record_event event, int errorCode)
{
    m_events.post(event, errorCode);
}

} // namespace qxsdk::recorder

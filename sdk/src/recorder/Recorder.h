#pragma once

// The video recorder: H.264 video with AAC (MP4, FLV) or MP3 (AVI) sound, encoded and muxed
// with FFmpeg's libraries on a worker thread of its own. It holds the parts together: the
// video encoder, the sound path, the muxer and the event thread.
//
// Threads: the caller pushes frames (copied as they come into a bounded pool of buffers; a
// full pool drops the frame and counts it); the worker converts them to the encoder's format,
// encodes and writes, and encodes the sound the audio thread hands on (see SoundPath); the
// event thread delivers events to the callback, never under a lock of the recorder.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <qxsdk/qxsdk.h>

#include "imaging/ImageBuffer.h"
#include "recorder/EventThread.h"
#include "recorder/Muxer.h"
#include "recorder/RecorderClock.h"
#include "recorder/RecorderConfig.h"
#include "recorder/VideoEncoder.h"

struct AVCodecContext;
struct AVPacket;
struct AVStream;

namespace qxsdk::recorder {

class OutputFile;
class SoundPath;

class Recorder
{
public:
    // Prepares the encoders; null (with `error`) when the configuration cannot be encoded.
    static std::unique_ptr<Recorder> create(const RecorderConfig& config, qxsdk_error_code& error);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void setCallback(qxsdk_record_callback callback, void* user);
    qxsdk_error_code start();
    qxsdk_error_code stop();
    qxsdk_error_code pause();
    qxsdk_error_code resume();
    qxsdk_error_code pushFrame(const imaging::ImageView& frame, int64_t timestampMs);
    int64_t durationMs() const;
    void videoSize(int& width, int& height) const;
    bool isEventThread() const;

private:
    enum class State { Created, Running, Paused, Stopped };

    explicit Recorder(const RecorderConfig& config);
    void workerLoop();
    void postEvent(qxsdk_record_event event, int errorCode = 0);
    void failWriting(int code);
    bool writePacket(AVPacket* packet, AVCodecContext* encoder, AVStream* stream);
    bool drainEncoder(AVCodecContext* encoder, AVStream* stream);
    qxsdk_record_stats stats() const;

    RecorderConfig m_config;

    // Encoders and muxer: touched by the worker thread while running, else by the caller.
    VideoEncoder m_video{m_config};
    std::unique_ptr<SoundPath> m_sound; // with sound only
    Muxer m_muxer{m_config};
    AVPacket* m_packet = nullptr;
    std::unique_ptr<OutputFile> m_file;

    // Public calls are serialised by the control mutex (never held while the callback runs).
    mutable std::mutex m_controlMutex;
    std::atomic<State> m_state{State::Created};
    qxsdk_error_code m_stopResult = QXSDK_OK;

    RecorderClock m_clock;
    std::atomic<int64_t> m_finalDurationMs{-1};

    // Video frames: a fixed pool of copies; pending ones wait for the worker, which converts
    // each into the one encoder frame.
    std::mutex m_pushMutex; // one push at a time (size check, last timestamp)
    int64_t m_lastPts = -1;
    int64_t m_firstStampMs = -1;     // the caller's stamp of its first stamped frame
    int64_t m_firstStampOffset = 0;  // the recorder's clock then (microseconds)
    int64_t m_firstStampPaused = 0;  // pause time before it (microseconds)
    int64_t m_lastStampMs = -1;
    int64_t m_lastStampPaused = 0;
    std::mutex m_queueMutex;
    std::condition_variable m_workAvailable;
    std::condition_variable m_roomAvailable;
    std::vector<VideoEncoder::PendingFrame> m_slots;
    std::deque<int> m_freeSlots;
    std::deque<int> m_pendingSlots;
    bool m_stopWorker = false;
    bool m_blocking = false;
    int m_encoderDelayMs = 0;

    // Counters.
    std::atomic<int64_t> m_framesEncoded{0};
    std::atomic<int64_t> m_framesDropped{0};
    std::atomic<int64_t> m_videoPacketsWritten{0};
    std::atomic<int> m_writeError{0};

    EventThread m_events;
    std::thread m_worker;
};

} // namespace qxsdk::recorder

#pragma once

// The video recorder: H.264 video with AAC (MP4, FLV) or MP3 (AVI) sound, encoded and muxed
// with FFmpeg's libraries on a worker thread of its own.
//
// Threads: the caller pushes frames (copied as they come into a bounded pool of buffers; a
// full pool drops the frame and counts it); the worker converts them to the encoder's format,
// encodes and writes; the audio thread reads the microphone and hands every sample on in order:
// the sound's timeline is its sample count, placed at the start by the source's own timing and
// kept with the picture's clock against drift by a slight resampling ratio (silence only before
// the first sample, after a lost input, and where the source reports a hole); the event thread
// delivers events to the callback, never under a lock of the recorder.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <qxsdk/qxsdk.h>

#include "core/CallbackSlot.h"
#include "imaging/ImageBuffer.h"
#include "recorder/AudioSource.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct AVAudioFifo;
struct SwsContext;
struct SwrContext;

namespace qxsdk::recorder {

class OutputFile;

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
    struct Event
    {
        qxsdk_record_event event;
        int errorCode;
    };

    explicit Recorder(const RecorderConfig& config);
    qxsdk_error_code openVideoEncoder();
    qxsdk_error_code openAudioEncoder();
    qxsdk_error_code openMuxer();
    void closeMuxer();
    void finishMp4();
    void workerLoop();
    void audioLoop();
    void eventLoop();
    void postEvent(qxsdk_record_event event, int errorCode = 0);
    void failWriting(int code);
    bool writePacket(AVPacket* packet, AVCodecContext* encoder, AVStream* stream);
    bool drainEncoder(AVCodecContext* encoder, AVStream* stream);
    void encodeAudio(const int16_t* samples, int frames, double stretch, bool flush);
    int64_t activeMicros() const;
    int64_t recorderMicros(std::chrono::steady_clock::time_point when) const;
    double soundPosition(double ratio);
    int64_t pausedMicros() const;
    qxsdk_record_stats stats() const;

    RecorderConfig m_config;
    int m_width = 0;
    int m_height = 0;

    // Encoders and muxer: touched by the worker thread while running, else by the caller.
    AVCodecContext* m_video = nullptr;
    AVCodecContext* m_audio = nullptr;
    AVFormatContext* m_format = nullptr;
    AVStream* m_videoStream = nullptr;
    AVStream* m_audioStream = nullptr;
    AVPacket* m_packet = nullptr;
    SwrContext* m_swr = nullptr;
    AVAudioFifo* m_fifo = nullptr;
    AVFrame* m_audioFrame = nullptr;
    int64_t m_audioPts = 0;
    double m_stretchCarry = 0; // resampling compensation owed below one sample (worker)
    std::unique_ptr<OutputFile> m_file;

    // Public calls are serialised by the control mutex (never held while the callback runs).
    mutable std::mutex m_controlMutex;
    std::atomic<State> m_state{State::Created};
    qxsdk_error_code m_stopResult = QXSDK_OK;

    // The recorder's clock.
    mutable std::mutex m_clockMutex;
    std::chrono::steady_clock::time_point m_startTime;
    std::chrono::steady_clock::time_point m_pauseBegin;
    int64_t m_pausedMicros = 0;
    bool m_paused = false;
    std::atomic<int64_t> m_finalDurationMs{-1};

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
    bool convertPending(const PendingFrame& frame); // into m_encodeFrame (worker)

    // Video frames: a fixed pool of copies; pending ones wait for the worker, which converts
    // each into the one encoder frame.
    std::mutex m_pushMutex; // one push at a time (size check, last timestamp)
    SwsContext* m_pushSws = nullptr;  // only checks that a frame's size and format convert
    SwsContext* m_sws = nullptr;      // the worker's
    AVFrame* m_encodeFrame = nullptr;
    int64_t m_lastPts = -1;
    int64_t m_firstStampMs = -1;     // the caller's stamp of its first stamped frame
    int64_t m_firstStampOffset = 0;  // the recorder's clock then (microseconds)
    int64_t m_firstStampPaused = 0;  // pause time before it (microseconds)
    int64_t m_lastStampMs = -1;
    int64_t m_lastStampPaused = 0;
    std::mutex m_queueMutex;
    std::condition_variable m_workAvailable;
    std::condition_variable m_roomAvailable;
    std::vector<PendingFrame> m_slots;
    std::deque<int> m_freeSlots;
    std::deque<int> m_pendingSlots;
    std::vector<int16_t> m_pendingAudio;
    // The sound's way to the encoder, in input frames unless said otherwise (m_queueMutex).
    double m_pendingStretch = 0;     // frames to add over m_pendingAudio by resampling
    int64_t m_audioHandedOn = 0;     // frames the audio thread has queued
    int64_t m_audioConverted = 0;    // of those, frames the worker has resampled
    int64_t m_audioLandsAt = 0;      // output frames where the next converted frame lands
    bool m_stopWorker = false;
    bool m_blocking = false;
    int m_encoderDelayMs = 0;

    // Audio input.
    std::unique_ptr<AudioSource> m_source;
    std::optional<int> m_audioLostAfterMs;
    std::optional<int> m_audioStallMs; // test hook: the audio thread stops reading once
    std::atomic<bool> m_stopAudio{false};
    std::atomic<bool> m_audioActive{false};

    // Counters.
    std::atomic<int64_t> m_framesEncoded{0};
    std::atomic<int64_t> m_framesDropped{0};
    std::atomic<int64_t> m_videoPacketsWritten{0};
    std::atomic<int64_t> m_audioSamples{0};
    std::atomic<int> m_writeError{0};

    // Events.
    CallbackSlot<qxsdk_record_callback> m_callback;
    std::mutex m_eventMutex;
    std::condition_variable m_eventReady;
    std::deque<Event> m_events;
    bool m_stopEvents = false;
    std::atomic<std::thread::id> m_eventThreadId{};

    std::thread m_worker;
    std::thread m_audioThread;
    std::thread m_eventThread;
};

} // namespace qxsdk::recorder

#pragma once

// The recording's sound: the microphone input, read on an audio thread of its own that hands
// every sample on in order to the recorder's worker thread, and the worker's side, which
// resamples and encodes it. The sound's timeline is its sample count, placed at the start by
// the source's own timing and kept with the recorder's clock against drift by a slight
// resampling ratio; silence only before the first sample, after a lost input, and where frames
// were lost (40 ms or more). A pause leaves out what was taken during it, by the frames' own
// times. Opened, started and stopped by the control calls.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <qxsdk/qxsdk.h>

#include "recorder/AudioSource.h"
#include "recorder/RecorderConfig.h"

struct AVAudioFifo;
struct AVCodecContext;
struct AVFrame;
struct SwrContext;

namespace qxsdk::recorder {

class RecorderClock;

class SoundPath
{
public:
    // What the sound path uses of the recorder.
    struct Links
    {
        std::mutex& queueMutex;                  // the worker's queue, which the sound shares
        std::condition_variable& workAvailable;  // wakes the worker
        const RecorderClock& clock;
        std::function<bool()> paused;
        const std::atomic<int64_t>& finalDurationMs; // set by the stop before the audio thread ends
        std::function<void(qxsdk_record_event, int)> post;
        std::function<void()> drain; // worker: writes the packets the sound encoder has ready
    };

    SoundPath(const RecorderConfig& config, Links links);
    ~SoundPath();
    SoundPath(const SoundPath&) = delete;
    SoundPath& operator=(const SoundPath&) = delete;

    qxsdk_error_code openEncoder();
    AVCodecContext* encoder() const { return m_audio; }

    // Control: starts the microphone; QXSDK_ERR_AUDIO_INPUT when it cannot be started.
    qxsdk_error_code openInput();
    bool hasInput() const { return m_source != nullptr; }
    void closeInput();
    // Control: starts and ends the audio thread (the end waits for the sound up to the stop).
    void start();
    void stop();

    bool active() const { return m_audioActive.load(); }
    int64_t samples() const { return m_audioSamples.load(); }

    // Worker, under the queue mutex: whether sound waits, and taking it (returns the frames
    // to add over it by resampling).
    bool hasPending() const { return !m_pendingAudio.empty(); }
    double takePending(std::vector<int16_t>& audio);
    // Worker: resamples and encodes what it took (when `encode`), and notes how far it got.
    void encodePending(std::vector<int16_t>& audio, double stretch, bool encode);
    // Worker: encodes what is left and ends the encoder.
    void flush();

private:
    void encodeAudio(const int16_t* samples, int frames, double stretch, bool flush);
    double soundPosition(double ratio);
    void audioLoop();

    const RecorderConfig& m_config;
    Links m_links;

    // Encoder and resampler: the worker's while running, else the caller's.
    AVCodecContext* m_audio = nullptr;
    SwrContext* m_swr = nullptr;
    AVAudioFifo* m_fifo = nullptr;
    AVFrame* m_audioFrame = nullptr;
    int64_t m_audioPts = 0;
    double m_stretchCarry = 0; // resampling compensation owed below one sample (worker)

    // The sound's way to the encoder, in input frames unless said otherwise (queue mutex).
    std::vector<int16_t> m_pendingAudio;
    double m_pendingStretch = 0;     // frames to add over m_pendingAudio by resampling
    int64_t m_audioHandedOn = 0;     // frames the audio thread has queued
    int64_t m_audioConverted = 0;    // of those, frames the worker has resampled
    int64_t m_audioLandsAt = 0;      // output frames where the next converted frame lands

    // Audio input.
    std::unique_ptr<AudioSource> m_source;
    std::optional<int> m_audioLostAfterMs;
    std::optional<int> m_audioStallMs; // test hook: the audio thread stops reading once
    std::atomic<bool> m_stopAudio{false};
    std::atomic<bool> m_audioActive{false};
    std::atomic<int64_t> m_audioSamples{0};
    std::thread m_audioThread;
};

} // namespace qxsdk::recorder

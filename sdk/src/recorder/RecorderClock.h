#pragma once

// The recorder's clock: time since the start with the pauses taken out. Started, paused and
// resumed by the control calls; read from any thread (its own mutex).

#include <chrono>
#include <cstdint>
#include <mutex>

namespace qxsdk::recorder {

class RecorderClock
{
public:
    using Clock = std::chrono::steady_clock;

    void start();
    void pause();
    void resume();
    // Recorded time up to now (up to the pause while paused).
    int64_t activeMicros() const;
    // Time spent paused so far, a running pause left out.
    int64_t pausedMicros() const;
    // `when` on the recorder's clock, the pauses so far taken out.
    int64_t recorderMicros(Clock::time_point when) const;
    // Set before any thread that reads it starts.
    Clock::time_point startTime() const { return m_startTime; }

private:
    mutable std::mutex m_mutex;
    Clock::time_point m_startTime;
    Clock::time_point m_pauseBegin;
    int64_t m_pausedMicros = 0;
    bool m_paused = false;
};

} // namespace qxsdk::recorder

#pragma once

// The recorder's clock: time since the start with the pauses taken out. Started, paused and
// resumed by the control calls; read from any thread (its own mutex). It keeps every pause, so
// that a moment can be told apart as recorded or not after the fact (sound arrives late).

#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

namespace qxsdk::recorder {

class RecorderClock
{
public:
    using Clock = std::chrono::steady_clock;

    // Whether a moment is recorded, and until when that stays so (Clock::time_point::max():
    // as far as is known now).
    struct Span
    {
        bool recorded = false;
        Clock::time_point until;
    };

    void start();
    void pause();
    void resume();
    // Recorded time up to now (up to the pause while paused).
    int64_t activeMicros() const;
    // Time spent paused so far, a running pause left out.
    int64_t pausedMicros() const;
    // `when` on the recorder's clock: the pauses before it taken out; a moment within a pause
    // is where that pause began.
    int64_t recorderMicros(Clock::time_point when) const;
    // Before the start and within a pause nothing is recorded.
    Span spanAt(Clock::time_point when) const;
    // Set before any thread that reads it starts.
    Clock::time_point startTime() const { return m_startTime; }

private:
    struct Pause
    {
        Clock::time_point begin;
        Clock::time_point end; // Clock::time_point::max() while it lasts
    };

    mutable std::mutex m_mutex;
    Clock::time_point m_startTime;
    std::vector<Pause> m_pauses;
    int64_t m_pausedMicros = 0; // the finished pauses
};

} // namespace qxsdk::recorder

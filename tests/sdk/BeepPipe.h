#pragma once

// A sound source with a clock of its own for recorder tests and benchmarks: writes a 440 Hz
// tone with short 2 kHz beeps into a pipe source's FIFO (module-pipe-source), in pieces written
// all at once, a piece apart, as a source that hands over its sound in blocks does. Frame i is
// taken at the writer's start plus i / rate; a piece goes out as soon as its last frame is
// taken, or later when the writer is held up. Once, a stretch can be lost (never written), as
// in a capture overrun, and once a piece can be held up halfway, as a busy sound server does.
// Runs from construction until destroyed.

#include <QString>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace sdktest {

class BeepPipe
{
public:
    using Clock = std::chrono::steady_clock;

    struct Options
    {
        int rate = 48000;
        int pieceMs = 1000;
        int beepEveryMs = 1300; // the first beep 250 ms after the start
        int lostMs = 0;         // a stretch this long is lost once...
        int lostAfterMs = 0;    // ...at the first piece that starts this long after the start
        int heldUpMs = 0;       // a piece is held up this long after its first quarter once...
        int heldUpAfterMs = 0;  // ...the first piece that starts this long after the start
    };

    BeepPipe(const QString& fifo, const Options& options);
    ~BeepPipe();
    BeepPipe(const BeepPipe&) = delete;
    BeepPipe& operator=(const BeepPipe&) = delete;

    bool isRunning() const { return m_fd >= 0; }
    // When beep k is taken (whether it has been written yet or not).
    Clock::time_point beepTime(int k) const;
    // When the beeps written so far were taken.
    std::vector<Clock::time_point> beeps() const;
    // When the lost stretch began, once it was lost.
    std::optional<Clock::time_point> lostAt() const;

private:
    void write();
    // Writes all of `samples` unless stopped; false when the pipe is gone.
    bool writeAll(const std::vector<int16_t>& samples, size_t from, size_t to);

    const Options m_options;
    int m_fd = -1;
    Clock::time_point m_start;
    mutable std::mutex m_mutex;
    std::vector<Clock::time_point> m_beeps;
    std::optional<Clock::time_point> m_lostAt;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The starts of the beeps in a file's sound track, in seconds from the track's start as ffmpeg
// plays it.
std::vector<double> beepsIn(const QString& file);

} // namespace sdktest

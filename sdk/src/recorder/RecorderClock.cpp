/*
 * Turns steady-clock moments into recorded time from a start time and a list of pauses in time
 * order. Pausing appends an entry whose end is the largest time point; resuming closes it and adds
 * its length to a running total. The readers use the total for the present and walk the list for
 * past moments, under the same mutex. start() clears both, so it has to come first.
 */
#include "recorder/RecorderClock.h"

#include <algorithm>

namespace qxsdk::recorder {
namespace {

int64_t micros(RecorderClock::Clock::duration d)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(d).count();
}

} // namespace

void RecorderClock::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_startTime = Clock::now();
    m_pauses.clear();
    m_pausedMicros = 0;
}

void RecorderClock::pause()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only the last entry is ever closed, so a pause must not begin while another is open.
    m_pauses.push_back(Pause{Clock::now(), Clock::time_point::max()});
}

void RecorderClock::resume()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Without an open pause there is nothing to close, and the total stays as it is.
    if (m_pauses.empty() || m_pauses.back().end != Clock::time_point::max())
        return;
    m_pauses.back().end = Clock::now();
    m_pausedMicros += micros(m_pauses.back().end - m_pauses.back().begin);
}

int64_t RecorderClock::activeMicros() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool paused = !m_pauses.empty() && m_pauses.back().end == Clock::time_point::max();
    // While paused, time stands still at the pause's beginning, as the open pause isn't in the
    // total yet. Started at 0 s and paused from 2 s to 5 s, the clock reads 2 s at 4 s and 6 s at
    // 9 s.
    const auto now = paused ? m_pauses.back().begin : Clock::now();
    return std::max<int64_t>(0, micros(now - m_startTime) - m_pausedMicros);
}

int64_t RecorderClock::pausedMicros() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pausedMicros;
}

int64_t RecorderClock::recorderMicros(Clock::time_point when) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int64_t paused = 0;
    for (const Pause& p : m_pauses) {
        if (when < p.begin)
            break;
        if (when < p.end) {
            when = p.begin;
            break;
        }
        paused += micros(p.end - p.begin);
    }
    // A moment before the start comes out negative; it isn't raised to 0 as in activeMicros().
    return micros(when - m_startTime) - paused;
}

RecorderClock::Span RecorderClock::spanAt(Clock::time_point when) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (when < m_startTime)
        return Span{false, m_startTime};
    for (const Pause& p : m_pauses) {
        if (when < p.begin)
            return Span{true, p.begin};
        // An open pause ends at the largest time point, so it covers all later moments.
        if (when < p.end)
            return Span{false, p.end};
    }
    return Span{true, Clock::time_point::max()};
}

} // namespace qxsdk::recorder

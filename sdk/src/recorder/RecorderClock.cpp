#include "recorder/RecorderClock.h"

#include <algorithm>

namespace qxsdk::recorder {

void RecorderClock::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_startTime = Clock::now();
    m_pausedMicros = 0;
    m_paused = false;
}

void RecorderClock::pause()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pauseBegin = Clock::now();
    m_paused = true;
}

void RecorderClock::resume()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pausedMicros += std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - m_pauseBegin).count();
    m_paused = false;
}

int64_t RecorderClock::activeMicros() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto now = m_paused ? m_pauseBegin : Clock::now();
    return std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::microseconds>(now - m_startTime).count()
                                    - m_pausedMicros);
}

int64_t RecorderClock::pausedMicros() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pausedMicros;
}

int64_t RecorderClock::recorderMicros(Clock::time_point when) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::chrono::duration_cast<std::chrono::microseconds>(when - m_startTime).count() - m_pausedMicros;
}

} // namespace qxsdk::recorder

/*
 * Runs one thread that passes queued events to the caller's callback in posting order, and adds a
 * progress report about once a second while the running check holds. Posting and stopping change
 * shared state under one mutex and wake the loop, which takes the whole queue at once and calls
 * back with that mutex released, so a callback can post further events.
 */
#include "recorder/EventThread.h"

#include <chrono>
#include <utility>

namespace qxsdk::recorder {

void EventThread::setCallback(qxsdk_record_callback callback, void* user)
{
    m_callback.set(callback, user);
}

bool EventThread::isCurrent() const
{
    return m_eventThreadId.load() == std::this_thread::get_id();
}

void EventThread::start(Stats stats, Running running)
{
    m_stats = std::move(stats);
    m_running = std::move(running);
    // Started last, because the loop uses both functions without a lock.
    m_thread = std::thread(&EventThread::loop, this);
}

void EventThread::post(qxsdk_record_event event, int errorCode)
{
    {
        std::lock_guard<std::mutex> lock(m_eventMutex);
        m_events.push_back(Event{event, errorCode});
    }
    m_eventReady.notify_all();
}

void EventThread::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_eventMutex);
        m_stopEvents = true;
    }
    m_eventReady.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void EventThread::loop()
{
    using Clock = std::chrono::steady_clock;
    m_eventThreadId = std::this_thread::get_id();
    auto nextProgress = Clock::now() + std::chrono::seconds(1);
    for (;;) {
        std::deque<Event> batch;
        bool finish = false;
        {
            std::unique_lock<std::mutex> lock(m_eventMutex);
            m_eventReady.wait_until(lock, nextProgress, [&] { return m_stopEvents || !m_events.empty(); });
            batch.swap(m_events);
            // Read under the same lock as the swap, so events posted before the stop are in this
            // batch and are delivered before the loop ends.
            finish = m_stopEvents;
        }
        for (const Event& e : batch) {
            qxsdk_record_stats s = m_stats();
            s.error_code = e.event == QXSDK_RECORD_EVENT_ERROR ? e.errorCode : 0;
            m_callback.invoke(e.event, static_cast<const qxsdk_record_stats*>(&s));
        }
        if (finish)
            break;
        if (Clock::now() >= nextProgress) {
            // Advances from the due time, not from now, so delays do not add up: a report sent at
            // 1.2 s is followed by one due at 2 s.
            nextProgress += std::chrono::seconds(1);
            if (m_running()) {
                const qxsdk_record_stats s = m_stats();
                m_callback.invoke(QXSDK_RECORD_EVENT_PROGRESS, static_cast<const qxsdk_record_stats*>(&s));
            }
        }
    }
    m_eventThreadId = std::thread::id();
}

} // namespace qxsdk::recorder

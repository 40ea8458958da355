#pragma once

// The recorder's event thread: delivers the events other threads post, and a progress report
// every second while recording, to the caller's callback, never under a lock of the recorder.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include <qxsdk/qxsdk.h>

#include "core/CallbackSlot.h"

namespace qxsdk::recorder {

class EventThread
{
public:
    using Stats = std::function<qxsdk_record_stats()>;
    using Running = std::function<bool()>;

    void setCallback(qxsdk_record_callback callback, void* user);
    // Starts delivering; `stats` fills each event's figures, `running` says whether progress
    // is due. Both are called on the event thread.
    void start(Stats stats, Running running);
    // Any thread; delivered in order.
    void post(qxsdk_record_event event, int errorCode = 0);
    // Delivers what was posted, then ends the thread.
    void stop();
    bool isCurrent() const;

private:
    struct Event
    {
        qxsdk_record_event event;
        int errorCode;
    };

    void loop();

    Stats m_stats;
    Running m_running;
    CallbackSlot<qxsdk_record_callback> m_callback;
    std::mutex m_eventMutex;
    std::condition_variable m_eventReady;
    std::deque<Event> m_events;
    bool m_stopEvents = false;
    std::atomic<std::thread::id> m_eventThreadId{};
    std::thread m_thread;
};

} // namespace qxsdk::recorder

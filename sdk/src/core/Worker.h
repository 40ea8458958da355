#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace qxsdk {

// A thread that runs one loop until asked to stop. stop() joins, except when called from
// the thread itself: then it only asks, and the next start() or the destructor joins.
class Worker
{
public:
    Worker() = default;
    ~Worker() { stop(); joinFinished(); }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void start(std::function<void()> loop)
    {
        stop();
        joinFinished();
        m_stop.store(false);
        m_thread = std::thread(std::move(loop));
    }

    // Asks the loop to end without waiting; set before waking a loop that sleeps in poll().
    void requestStop() { m_stop.store(true); }

    // Asks the loop to end and waits for it (not when called from the loop itself).
    void stop()
    {
        m_stop.store(true);
        if (m_thread.joinable() && std::this_thread::get_id() != m_thread.get_id())
            m_thread.join();
    }

    bool stopRequested() const { return m_stop.load(std::memory_order_relaxed); }
    bool isCurrentThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

private:
    void joinFinished()
    {
        if (m_thread.joinable() && std::this_thread::get_id() != m_thread.get_id())
            m_thread.join();
        else if (m_thread.joinable())
            m_thread.detach();
    }

    std::thread m_thread;
    std::atomic<bool> m_stop{false};
};

} // namespace qxsdk

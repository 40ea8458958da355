#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace qxsdk {

namespace detail {
// Slots whose callback runs on this thread right now (innermost last).
inline std::vector<const void*>& enteredSlots()
{
    thread_local std::vector<const void*> slots;
    return slots;
}
} // namespace detail

// True while this thread runs any SDK callback.
inline bool insideAnyCallback()
{
    return !detail::enteredSlots().empty();
}

// One registered C callback with its user pointer.
//
// invoke() calls the callback without holding any lock. set()/clear() replace the
// registration and then wait until no call of an earlier registration is still running on
// another thread, so nothing is delivered through the old registration after they return.
// Called from inside the callback itself, they do not wait for that call.
template <typename Fn>
class CallbackSlot
{
public:
    CallbackSlot() = default;
    CallbackSlot(const CallbackSlot&) = delete;
    CallbackSlot& operator=(const CallbackSlot&) = delete;

    void set(Fn fn, void* user)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_fn = fn;
        m_user = user;
        const int own = ownCalls();
        m_idle.wait(lock, [&] { return m_inFlight <= own; });
    }

    void clear() { set(nullptr, nullptr); }

    bool isSet() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fn != nullptr;
    }

    // True while this thread runs the callback of this slot.
    bool insideOnThisThread() const { return ownCalls() > 0; }

    // Calls fn(args..., user). Returns false when nothing is registered.
    template <typename... Args>
    bool invoke(Args... args)
    {
        return invokeCounted(static_cast<std::atomic<long long>*>(nullptr), args...);
    }

    // As invoke(), and adds one to `calls` after the call while the registration is still
    // held: once set() or clear() has returned, the slot's owner may be gone.
    template <typename... Args>
    bool invokeCounted(std::atomic<long long>* calls, Args... args)
    {
        Fn fn;
        void* user;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_fn)
                return false;
            fn = m_fn;
            user = m_user;
            ++m_inFlight;
        }
        detail::enteredSlots().push_back(this);
        fn(args..., user);
        detail::enteredSlots().pop_back();
        if (calls)
            calls->fetch_add(1, std::memory_order_relaxed);
        // Notified under the lock: a waiter in set() may destroy the slot as soon as it runs.
        std::lock_guard<std::mutex> lock(m_mutex);
        --m_inFlight;
        m_idle.notify_all();
        return true;
    }

private:
    int ownCalls() const
    {
        const auto& slots = detail::enteredSlots();
        return int(std::count(slots.begin(), slots.end(), static_cast<const void*>(this)));
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    Fn m_fn = nullptr;
    void* m_user = nullptr;
    int m_inFlight = 0;
};

} // namespace qxsdk

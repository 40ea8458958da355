#include "recorder/PulseAudioInput.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

#include <pulse/pulseaudio.h>

#include "core/Log.h"

namespace qxsdk::recorder {
namespace {

constexpr const char* kModule = "recorder";
constexpr int kConnectTimeoutMs = 3000;
// What the server holds for a reader that falls behind, in seconds; older samples go first.
constexpr int kPendingSeconds = 10;
// The largest stream latency believed. Sources that are not clocked (a pipe) report swings of
// a second either way, and a monitor reports its sink's buffer; a microphone stays far below.
// A source that reported a latency out of that range once is not believed for a while.
constexpr pa_usec_t kMaxBelievedLatencyUs = 100000;
constexpr auto kLatencyDoubtTime = std::chrono::seconds(10);
// Frames wait until nothing more came for kQuietTime (the rest of a piece) or kHoldMargin at
// most; frames that seem to follow a hole wait that much longer than the longest pause between
// two deliveries seen so far (up to kLongestHold), to see whether the deliveries after them
// confirm it.
constexpr auto kQuietTime = std::chrono::milliseconds(30);
constexpr auto kHoldMargin = std::chrono::milliseconds(100);
constexpr auto kLongestHold = std::chrono::milliseconds(2500);
// Frames whose time lies this far past the sample count follow a hole (microseconds).
constexpr double kHoleMicros = kSoundHoleSeconds * 1e6;
// The stretch over which the least bound is taken as the source's timing against drift.
constexpr auto kDriftWindow = std::chrono::seconds(8);

// Runs a non-threaded main loop until `done` says so or the time is up.
template <typename Done>
bool iterateUntil(pa_mainloop* loop, Done done, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        if (pa_mainloop_prepare(loop, int(std::min<long long>(left.count(), 100000))) < 0)
            return false;
        if (pa_mainloop_poll(loop) < 0)
            return false;
        if (pa_mainloop_dispatch(loop) < 0)
            return false;
    }
    return true;
}

struct Query
{
    bool serverDone = false;
    bool sourceDone = false;
    std::string defaultSource;
    std::optional<AudioDeviceInfo> found;
};

class PulseSource final : public AudioSource
{
    using Clock = std::chrono::steady_clock;

public:
    ~PulseSource() override { shutdown(); }

    bool open(const AudioDeviceInfo& device, int sampleRate, int channels)
    {
        m_channels = channels;
        m_rate = sampleRate;
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop)
            return false;
        pa_threaded_mainloop_lock(m_loop);
        bool ok = false;
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "qxsdk recorder");
        if (m_context) {
            pa_context_set_state_callback(m_context, &PulseSource::contextState, this);
            // A server that accepts but never answers must not hold the caller: the same
            // limit as the source query applies to connecting and to starting the stream.
            pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
            timeval when;
            pa_timeval_add(pa_gettimeofday(&when), pa_usec_t(kConnectTimeoutMs) * 1000);
            m_deadline = api->time_new(api, &when, &PulseSource::deadlinePassed, this);
            if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0
                && pa_threaded_mainloop_start(m_loop) >= 0) {
                m_started = true;
                ok = waitContextReady();
            }
        }
        if (ok) {
            pa_sample_spec sampleSpec{PA_SAMPLE_S16LE, uint32_t(sampleRate), uint8_t(channels)};
            m_stream = pa_stream_new(m_context, "recording", &sampleSpec, nullptr);
            ok = m_stream != nullptr;
            if (ok) {
                pa_stream_set_state_callback(m_stream, &PulseSource::streamState, this);
                pa_stream_set_read_callback(m_stream, &PulseSource::streamRead, this);
                pa_buffer_attr attr;
                std::memset(&attr, 0xff, sizeof attr);
                attr.fragsize = uint32_t(pa_usec_to_bytes(20000, &sampleSpec));
                // Never moved to another source when this one goes away (it could be a monitor
                // of the speakers): the stream fails and the recording goes on in silence.
                ok = pa_stream_connect_record(m_stream, device.id.c_str(), &attr,
                                              pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE
                                                                | PA_STREAM_INTERPOLATE_TIMING
                                                                | PA_STREAM_AUTO_TIMING_UPDATE)) >= 0
                     && waitStreamReady();
            }
        }
        if (m_deadline) {
            pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
            api->time_free(m_deadline);
            m_deadline = nullptr;
        }
        pa_threaded_mainloop_unlock(m_loop);
        if (!ok)
            logf(QXSDK_LOG_WARNING, kModule, "audio input \"%s\" could not be started: %s", device.id.c_str(),
                 m_timedOut ? "the sound server did not answer in time"
                 : m_context ? pa_strerror(pa_context_errno(m_context)) : "no context");
        return ok;
    }

    int read(int16_t* out, int maxFrames, int timeoutMs, std::chrono::steady_clock::time_point& taken) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_ready.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
            timeWaiting(Clock::now());
            return m_failed || m_settled > 0;
        });
        if (m_settled == 0)
            return m_failed ? -1 : 0;
        // The timed frames from the front, as far as their times run on without a step.
        int copied = 0;
        double next = 0;
        while (copied < maxFrames && !m_timed.empty()) {
            Timed& t = m_timed.front();
            if (copied > 0 && std::abs(t.taken - next) > 1000.0)
                break;
            if (copied == 0)
                taken = m_epoch + std::chrono::microseconds(std::llround(t.taken));
            const int n = int(std::min<int64_t>(maxFrames - copied, t.frames));
            const auto samples = long(n) * m_channels;
            std::copy(m_pending.begin(), m_pending.begin() + samples, out + long(copied) * m_channels);
            m_pending.erase(m_pending.begin(), m_pending.begin() + samples);
            m_settled -= size_t(samples);
            copied += n;
            t.frames -= n;
            t.taken += double(n) * 1e6 / m_rate;
            next = t.taken;
            if (t.frames == 0)
                m_timed.pop_front();
        }
        return copied;
    }

    void finish() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finishing = true;
        }
        m_ready.notify_all();
    }

private:
    bool waitContextReady()
    {
        for (;;) {
            const pa_context_state_t s = pa_context_get_state(m_context);
            if (s == PA_CONTEXT_READY)
                return true;
            if (!PA_CONTEXT_IS_GOOD(s) || m_timedOut)
                return false;
            pa_threaded_mainloop_wait(m_loop);
        }
    }

    bool waitStreamReady()
    {
        for (;;) {
            const pa_stream_state_t s = pa_stream_get_state(m_stream);
            if (s == PA_STREAM_READY)
                return true;
            if (!PA_STREAM_IS_GOOD(s) || m_timedOut)
                return false;
            pa_threaded_mainloop_wait(m_loop);
        }
    }

    void fail()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_failed = true;
        }
        m_ready.notify_all();
    }

    static void deadlinePassed(pa_mainloop_api*, pa_time_event*, const timeval*, void* self)
    {
        auto* me = static_cast<PulseSource*>(self);
        me->m_timedOut = true;
        pa_threaded_mainloop_signal(me->m_loop, 0);
    }

    static void contextState(pa_context* c, void* self)
    {
        auto* me = static_cast<PulseSource*>(self);
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(c)))
            me->fail();
        pa_threaded_mainloop_signal(me->m_loop, 0);
    }

    static void streamState(pa_stream* s, void* self)
    {
        auto* me = static_cast<PulseSource*>(self);
        if (!PA_STREAM_IS_GOOD(pa_stream_get_state(s)))
            me->fail();
        pa_threaded_mainloop_signal(me->m_loop, 0);
    }

    static void streamRead(pa_stream* s, size_t, void* self)
    {
        auto* me = static_cast<PulseSource*>(self);
        bool failed = false;
        bool received = false;
        {
            std::lock_guard<std::mutex> lock(me->m_mutex);
            auto& pending = me->m_pending;
            const size_t before = pending.size();
            const void* data = nullptr;
            size_t bytes = 0;
            while (pa_stream_readable_size(s) > 0) {
                if (pa_stream_peek(s, &data, &bytes) < 0) {
                    failed = true;
                    break;
                }
                if (bytes == 0)
                    break;
                const size_t samples = bytes / sizeof(int16_t);
                if (data) {
                    const auto* p = static_cast<const int16_t*>(data);
                    pending.insert(pending.end(), p, p + samples);
                } else {
                    pending.insert(pending.end(), samples, 0); // a hole: silence
                }
                pa_stream_drop(s);
            }
            if (failed)
                pending.resize(before); // nothing of a failed read is given out
            received = pending.size() > before;
            if (received)
                me->delivered(s, int64_t((pending.size() - before) / size_t(me->m_channels)));
        }
        if (failed)
            me->fail();
        else if (received)
            me->m_ready.notify_all();
    }

    // Timing. The stream's frames are continuous: frame i was taken at origin + i / rate, where
    // origin is when frame 0 was. Every delivery bounds the origin: the frames received so far
    // were taken before it arrived (less the stream's latency, where that can be believed). A
    // source that hands over its sound in pieces (a pipe, a source clocked in blocks) delivers a
    // piece in several callbacks close together, and only the last of them bounds the piece's
    // frames closely; the earlier ones are later by the rest of the piece. So frames wait for
    // the rest of their piece and are timed by the least bound from their own delivery on. The
    // origin follows that bound over a window of seconds (drift; a late delivery only makes a
    // bound later), and where even the least bound after some frames lies kHoleMicros or more
    // past it, frames were lost before them (an overrun, a writer that skipped): once the
    // deliveries after them confirm it (a piece held up halfway is no hole), the origin moves on
    // by that much, so the frames after the hole keep their own times.

    // Under the mutex: `frames` new frames arrived, the last of them at the end of `pending`.
    void delivered(pa_stream* s, int64_t frames)
    {
        const auto now = Clock::now();
        pa_usec_t latency = 0;
        int negative = 0;
        if (pa_stream_get_latency(s, &latency, &negative) < 0)
            latency = 0; // not known yet: the arrival alone bounds the frames
        else if (negative || latency > kMaxBelievedLatencyUs)
            m_latencyDoubted = now;
        if (m_latencyDoubted && now - *m_latencyDoubted < kLatencyDoubtTime)
            latency = 0;
        if (m_received > 0)
            m_longestQuiet = std::max(m_longestQuiet, now - m_lastArrival);
        m_lastArrival = now;
        m_received += frames;
        const double bound = micros(now) - double(latency) - double(m_received) * 1e6 / m_rate;
        m_waiting.push_back(Delivery{m_received - frames, frames, now, bound});
        const size_t cap = size_t(m_channels) * size_t(m_rate) * kPendingSeconds;
        if (m_pending.size() > cap)
            dropFront(int64_t((m_pending.size() - cap) / size_t(m_channels)));
    }

    // Under the mutex: times the waiting deliveries that have waited long enough: until nothing
    // more came for a moment or for a while at most, and where their least bound says that
    // frames were lost before them, until the deliveries after them have had time to come.
    void timeWaiting(Clock::time_point now)
    {
        if (m_waiting.empty())
            return;
        std::vector<double> least(m_waiting.size());
        double bound = std::numeric_limits<double>::infinity();
        for (size_t i = m_waiting.size(); i-- > 0;)
            least[i] = bound = std::min(bound, m_waiting[i].bound);
        const bool quiet = now - m_lastArrival >= kQuietTime;
        const auto confirm = std::clamp<Clock::duration>(m_longestQuiet + kHoldMargin, kHoldMargin, kLongestHold);
        size_t ready = 0;
        for (; ready < m_waiting.size() && !m_finishing; ++ready) {
            const auto waited = now - m_waiting[ready].arrival;
            const bool lost = !m_window.empty() && least[ready] - m_window.front().second >= kHoleMicros;
            if (lost ? waited < confirm : !quiet && waited < kHoldMargin)
                break;
        }
        if (m_finishing)
            ready = m_waiting.size();
        for (size_t i = 0; i < ready; ++i) {
            const Delivery& d = m_waiting[i];
            if (!m_window.empty() && least[i] - m_window.front().second >= kHoleMicros && !m_finishing) {
                logf(QXSDK_LOG_INFO, kModule, "audio input skipped %.0f ms", (least[i] - m_window.front().second) / 1000.0);
                m_window.clear();
            }
            // The window's least bound stays at the front: a bound that a later, smaller one
            // undercuts can never be the least again.
            while (!m_window.empty() && m_window.back().second >= least[i])
                m_window.pop_back();
            m_window.emplace_back(d.arrival, least[i]);
            while (d.arrival - m_window.front().first > kDriftWindow)
                m_window.pop_front();
            m_timed.push_back(Timed{d.frames, m_window.front().second + double(d.first) * 1e6 / m_rate});
            m_settled += size_t(d.frames) * size_t(m_channels);
        }
        m_waiting.erase(m_waiting.begin(), m_waiting.begin() + long(ready));
    }

    // Under the mutex: the oldest frames go (the reader fell too far behind).
    void dropFront(int64_t frames)
    {
        m_pending.erase(m_pending.begin(), m_pending.begin() + long(frames * m_channels));
        while (frames > 0 && !m_timed.empty()) {
            Timed& t = m_timed.front();
            const int64_t n = std::min(frames, t.frames);
            t.frames -= n;
            t.taken += double(n) * 1e6 / m_rate;
            m_settled -= size_t(n) * size_t(m_channels);
            frames -= n;
            if (t.frames == 0)
                m_timed.pop_front();
        }
        while (frames > 0 && !m_waiting.empty()) {
            Delivery& d = m_waiting.front();
            const int64_t n = std::min(frames, d.frames);
            d.frames -= n;
            d.first += n;
            frames -= n;
            if (d.frames == 0)
                m_waiting.pop_front();
        }
    }

    double micros(Clock::time_point t) const
    {
        return double(std::chrono::duration_cast<std::chrono::microseconds>(t - m_epoch).count());
    }

    void shutdown()
    {
        if (!m_loop)
            return;
        if (m_started)
            pa_threaded_mainloop_lock(m_loop);
        if (m_stream) {
            pa_stream_set_state_callback(m_stream, nullptr, nullptr);
            pa_stream_set_read_callback(m_stream, nullptr, nullptr);
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
            m_stream = nullptr;
        }
        if (m_context) {
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
            m_context = nullptr;
        }
        if (m_started) {
            pa_threaded_mainloop_unlock(m_loop);
            pa_threaded_mainloop_stop(m_loop);
        }
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    bool m_started = false;
    pa_time_event* m_deadline = nullptr; // open() only, under the loop lock
    bool m_timedOut = false;
    int m_channels = 1;
    int m_rate = 48000;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    // A delivery's frames: the index of the first, how many, when they came, and the origin
    // they bound (microseconds from m_epoch).
    struct Delivery
    {
        int64_t first;
        int64_t frames;
        Clock::time_point arrival;
        double bound;
    };
    // Timed frames: how many, and when the first was taken (microseconds from m_epoch).
    struct Timed
    {
        int64_t frames;
        double taken;
    };
    const Clock::time_point m_epoch = Clock::now();
    std::deque<int16_t> m_pending;  // every sample not read yet: the timed ones, then the waiting
    size_t m_settled = 0;           // samples at the front of m_pending that are timed
    std::deque<Timed> m_timed;
    std::deque<Delivery> m_waiting;
    std::deque<std::pair<Clock::time_point, double>> m_window; // bounds over the drift window
    int64_t m_received = 0;
    Clock::time_point m_lastArrival;
    Clock::duration m_longestQuiet = Clock::duration::zero();
    std::optional<Clock::time_point> m_latencyDoubted;
    bool m_finishing = false;
    bool m_failed = false;
};

} // namespace

std::optional<AudioDeviceInfo> queryDefaultPulseSource()
{
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop)
        return std::nullopt;
    pa_context* ctx = pa_context_new(pa_mainloop_get_api(loop), "qxsdk");
    Query q;
    if (ctx && pa_context_connect(ctx, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        const bool ready = iterateUntil(loop, [&] {
            const pa_context_state_t s = pa_context_get_state(ctx);
            return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
        }, kConnectTimeoutMs);
        if (ready && pa_context_get_state(ctx) == PA_CONTEXT_READY) {
            pa_operation* op = pa_context_get_server_info(ctx, [](pa_context*, const pa_server_info* info, void* user) {
                auto* query = static_cast<Query*>(user);
                if (info && info->default_source_name)
                    query->defaultSource = info->default_source_name;
                query->serverDone = true;
            }, &q);
            if (op) {
                iterateUntil(loop, [&] { return q.serverDone || pa_context_get_state(ctx) != PA_CONTEXT_READY; },
                             kConnectTimeoutMs);
                pa_operation_unref(op);
            }
            if (!q.defaultSource.empty()) {
                op = pa_context_get_source_info_by_name(ctx, q.defaultSource.c_str(),
                    [](pa_context*, const pa_source_info* info, int eol, void* user) {
                        auto* query = static_cast<Query*>(user);
                        if (eol != 0 || !info) {
                            query->sourceDone = true;
                            return;
                        }
                        if (info->monitor_of_sink != PA_INVALID_INDEX)
                            return; // a monitor of an output is not a microphone
                        AudioDeviceInfo d;
                        d.kind = AudioDeviceInfo::Kind::System;
                        d.id = info->name ? info->name : "";
                        d.displayName = info->description && *info->description ? info->description : d.id;
                        d.sampleRate = int(info->sample_spec.rate);
                        d.channels = int(info->sample_spec.channels);
                        query->found = d;
                    }, &q);
                if (op) {
                    iterateUntil(loop, [&] { return q.sourceDone || pa_context_get_state(ctx) != PA_CONTEXT_READY; },
                                 kConnectTimeoutMs);
                    pa_operation_unref(op);
                }
            }
        }
        pa_context_disconnect(ctx);
    }
    if (ctx)
        pa_context_unref(ctx);
    pa_mainloop_free(loop);
    return q.found;
}

std::unique_ptr<AudioSource> openPulseSource(const AudioDeviceInfo& device, int sampleRate, int channels)
{
    if (sampleRate <= 0 || channels <= 0 || channels > 8)
        return nullptr;
    auto source = std::make_unique<PulseSource>();
    if (!source->open(device, sampleRate, channels))
        return nullptr;
    return source;
}

} // namespace qxsdk::recorder

#include "recorder/PulseAudioInput.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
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
constexpr pa_usec_t kMaxBelievedLatencyUs = 100000;
// Frames that came with a longer latency wait this long for the rest of their block.
constexpr auto kSettleTime = std::chrono::milliseconds(30);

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
        m_ready.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_failed || m_settled > 0; });
        if (m_settled < m_pending.size() && std::chrono::steady_clock::now() - m_lastArrival >= kSettleTime)
            settle(m_lastArrival - std::chrono::microseconds(std::min(m_lastLatency, kMaxBelievedLatencyUs)));
        if (m_settled == 0)
            return m_failed ? -1 : 0;
        const size_t want = size_t(maxFrames) * size_t(m_channels);
        const size_t n = std::min(want, m_settled) / size_t(m_channels) * size_t(m_channels);
        const auto settledFrames = int64_t(m_settled / size_t(m_channels));
        taken = m_endTaken - std::chrono::microseconds(settledFrames * 1000000 / m_rate);
        std::copy(m_pending.begin(), m_pending.begin() + long(n), out);
        m_pending.erase(m_pending.begin(), m_pending.begin() + long(n));
        m_settled -= n;
        return int(n / size_t(m_channels));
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
            if (received) {
                // What the stream says is still on its way: for a source that hands over its
                // sound in blocks, the rest of the block. The frames are given out once the block
                // is in (or nothing more comes for a moment), timed by the latency then. Before
                // the stream's first timing report the latency is not known: the frames wait.
                pa_usec_t latency = 0;
                int negative = 0;
                if (pa_stream_get_latency(s, &latency, &negative) < 0)
                    latency = std::numeric_limits<pa_usec_t>::max();
                else if (negative)
                    latency = 0;
                const auto now = std::chrono::steady_clock::now();
                const size_t cap = size_t(me->m_channels) * size_t(me->m_rate) * kPendingSeconds;
                if (pending.size() > cap) {
                    const size_t drop = pending.size() - cap;
                    pending.erase(pending.begin(), pending.begin() + long(drop));
                    me->m_settled -= std::min(drop, me->m_settled);
                }
                me->m_lastArrival = now;
                me->m_lastLatency = latency;
                if (latency <= kMaxBelievedLatencyUs)
                    me->settle(now - std::chrono::microseconds(latency));
            }
        }
        if (failed)
            me->fail();
        else if (received)
            me->m_ready.notify_all();
    }

    // Everything received may be read; the frame after it is taken at `end`.
    void settle(std::chrono::steady_clock::time_point end)
    {
        m_settled = m_pending.size();
        m_endTaken = end;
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
    std::deque<int16_t> m_pending;
    size_t m_settled = 0; // samples at the front of m_pending that may be read
    std::chrono::steady_clock::time_point m_endTaken; // when the frame after the settled ones is taken
    std::chrono::steady_clock::time_point m_lastArrival;
    pa_usec_t m_lastLatency = 0;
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

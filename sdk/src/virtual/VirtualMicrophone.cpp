/*
 * Produces a sine tone paced by the steady clock, with no device or thread behind it. The factory
 * checks the format and creates the source; each read() works out how many frames should exist by
 * now, subtracts those already delivered and sleeps in short steps until enough are due or the
 * timeout ends. The running frame count sets both the pace and the phase, so the tone continues
 * smoothly from one read to the next.
 */
#include "virtual/VirtualMicrophone.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>

namespace qxsdk::virtualdev {
namespace {

using Clock = std::chrono::steady_clock;

class ToneSource final : public recorder::AudioSource
{
public:
    ToneSource(int rate, int channels, int toneHz)
        : m_rate(rate), m_channels(channels), m_toneHz(toneHz), m_start(Clock::now())
    {
    }

    int read(int16_t* out, int maxFrames, int timeoutMs, Clock::time_point& taken) override
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const auto now = Clock::now();
            // Frames due since the start: at 48000 Hz, 10 ms is 10000 us, giving 480. Counting
            // from the start keeps rounding errors from adding up.
            const long long due =
                std::chrono::duration_cast<std::chrono::microseconds>(now - m_start).count() * m_rate / 1000000;
            const long long ready = due - m_produced;
            // Deliver in chunks of at least 10 ms, as a sound server would.
            if (ready >= m_rate / 100 || (ready > 0 && now >= deadline)) {
                // Frames beyond maxFrames stay due, so a late reader catches up over its next
                // calls without sleeping.
                const int n = int(std::min<long long>(ready, maxFrames));
                // The moment the first frame of this chunk was due, not the moment of the call.
                taken = m_start + std::chrono::microseconds(m_produced * 1000000 / m_rate);
                for (int i = 0; i < n; ++i) {
                    const double t = double(m_produced + i) / m_rate;
                    const auto v = int16_t(std::lround(0.3 * 32767.0 * std::sin(2.0 * M_PI * m_toneHz * t)));
                    for (int c = 0; c < m_channels; ++c)
                        out[i * m_channels + c] = v;
                }
                m_produced += n;
                return n;
            }
            if (now >= deadline)
                return 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

private:
    const int m_rate;
    const int m_channels;
    const int m_toneHz;
    const Clock::time_point m_start;
    long long m_produced = 0;
};

} // namespace

std::unique_ptr<recorder::AudioSource> openVirtualMicrophone(int toneHz, int sampleRate, int channels)
{
    if (sampleRate <= 0 || channels <= 0 || channels > 8)
        return nullptr;
    return std::make_unique<ToneSource>(sampleRate, channels, std::max(1, toneHz));
}

} // namespace qxsdk::virtualdev

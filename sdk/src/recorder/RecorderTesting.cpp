/*
 * Keeps the process-wide switches with which tests steer the recorder. The C functions at the end
 * set them and the accessors hand them out, under one mutex. Faults work once: the first reader
 * takes the value and clears it. The microphone, system audio, blocking and delay settings stay
 * until changed or reset, and the first two fall back on environment variables.
 */
#include "recorder/RecorderTesting.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

#include <qxsdk/qxsdk_test.h>

#include "core/Sdk.h"

namespace qxsdk::recorder {
namespace {

// The defaults mean that nothing is injected, and a reset returns to exactly these values.
struct Controls
{
    VirtualMicrophoneSettings mic;
    int systemAudio = -1; // -1 environment, 0 hidden, 1 allowed
    // Optional, so that a fault with the value 0 differs from no fault.
    std::optional<int> createFault;
    std::optional<int> startFault;
    bool audioStartFault = false;
    std::optional<int> audioLostFault;
    std::optional<int> audioStallFault;
    std::optional<int64_t> writeFault;
    bool blocking = false;
    int encoderDelayMs = 0;
};

std::mutex g_mutex;
Controls& controls()
{
    static Controls c;
    return c;
}

// Reads a one-shot control and clears it.
template <typename T>
T take(T Controls::*slot)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // Reading and clearing happen under one lock, so of two threads asking at once only one gets
    // the fault. T{} is an empty optional or false, which is the unarmed state for either type.
    return std::exchange(controls().*slot, T{});
}

} // namespace

VirtualMicrophoneSettings virtualMicrophoneSettings()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    VirtualMicrophoneSettings s = controls().mic;
    // The environment is asked whenever the test setting is off, so switching the microphone off
    // by the test call doesn't override a variable set to 1. Only the flag comes from the
    // environment; rate, channels, tone and name come from the controls.
    if (!s.enabled) {
        const char* env = std::getenv("QXSDK_VIRTUAL_MICROPHONE");
        s.enabled = env && std::strcmp(env, "1") == 0;
    }
    return s;
}

bool systemAudioAllowed()
{
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // An explicit 0 or 1 wins over the environment; -1 falls through to it.
        if (controls().systemAudio >= 0)
            return controls().systemAudio == 1;
    }
    const char* env = std::getenv("QXSDK_BACKENDS");
    // With no backend list, system audio is allowed; with one, either of the two backends below is
    // enough.
    if (!env || !*env)
        return true;
    return backendEnabled(env, "pulse") || backendEnabled(env, "v4l2");
}

std::optional<int> takeCreateFault()
{
    return take(&Controls::createFault);
}

std::optional<int> takeStartFault()
{
    return take(&Controls::startFault);
}

bool takeAudioStartFault()
{
    return take(&Controls::audioStartFault);
}

std::optional<int> takeAudioLostFault()
{
    return take(&Controls::audioLostFault);
}

std::optional<int> takeAudioStallFault()
{
    return take(&Controls::audioStallFault);
}

std::optional<int64_t> takeWriteFault()
{
    return take(&Controls::writeFault);
}

bool blockingQueue()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // Read without clearing, unlike the faults, so it holds for later recorders too.
    return controls().blocking;
}

int encoderDelayMs()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return controls().encoderDelayMs;
}

void resetRecorderTestControls()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    controls() = Controls{};
}

} // namespace qxsdk::recorder

using namespace qxsdk::recorder;

extern "C" {

QXSDK_API void qxsdk_test_set_virtual_microphone(int enabled, int sample_rate, int channels, int tone_hz,
                                                 const char* name)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    VirtualMicrophoneSettings& mic = controls().mic;
    // The settings are replaced as a whole, even when disabling: numbers of zero or less and a
    // null name go back to the defaults.
    mic.enabled = enabled != 0;
    mic.sampleRate = sample_rate > 0 ? sample_rate : 48000;
    mic.channels = channels > 0 ? channels : 2;
    mic.toneHz = tone_hz > 0 ? tone_hz : 440;
    mic.name = name ? name : "Virtual Microphone";
}

QXSDK_API void qxsdk_test_set_system_audio(int mode)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // Reduced to the three states: -5 becomes -1, and 2 becomes 1.
    controls().systemAudio = mode < 0 ? -1 : (mode ? 1 : 0);
}

QXSDK_API void qxsdk_test_inject_recorder_fault(qxsdk_test_recorder_fault fault, int value)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Controls& c = controls();
    // Each fault has its own slot, so different ones can be armed together, while arming the same
    // one again replaces its value. An unknown fault changes nothing.
    switch (fault) {
    case QXSDK_TEST_RECORDER_FAULT_CREATE: c.createFault = value; break;
    // A start fault of 0 would equal no particular error, so it becomes the general failure code.
    case QXSDK_TEST_RECORDER_FAULT_START: c.startFault = value ? value : QXSDK_ERR_FAILED; break;
    case QXSDK_TEST_RECORDER_FAULT_AUDIO_START: c.audioStartFault = true; break;
    // A negative value becomes 0 and still arms the fault.
    case QXSDK_TEST_RECORDER_FAULT_AUDIO_LOST: c.audioLostFault = value < 0 ? 0 : value; break;
    case QXSDK_TEST_RECORDER_FAULT_WRITE: c.writeFault = value < 0 ? 0 : value; break;
    case QXSDK_TEST_RECORDER_FAULT_AUDIO_STALL: c.audioStallFault = value < 0 ? 0 : value; break;
    }
}

QXSDK_API void qxsdk_test_set_recorder_blocking(int enabled)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    controls().blocking = enabled != 0;
}

QXSDK_API void qxsdk_test_set_recorder_encoder_delay(int milliseconds)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    controls().encoderDelayMs = milliseconds > 0 ? milliseconds : 0;
}

QXSDK_API void qxsdk_test_reset_recorder(void)
{
    resetRecorderTestControls();
}

} // extern "C"

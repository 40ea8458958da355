/*
 * Hands out stable handles for audio inputs and opens capture from them. The default-device lookup
 * picks the virtual microphone or the system source and interns its description in a process-wide
 * registry under a mutex; the handle is the address of that entry. Later calls turn a handle back
 * into a copy of the description by searching the registry, and the C functions at the end wrap
 * these steps for callers outside.
 */
#include "recorder/AudioDevices.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "core/CallCounter.h"
#include "core/Log.h"
#include "recorder/PulseAudioInput.h"
#include "recorder/RecorderTesting.h"
#include "virtual/VirtualMicrophone.h"

struct qxsdk_audio_device
{
    qxsdk::recorder::AudioDeviceInfo info; // guarded by the registry mutex
};

namespace qxsdk::recorder {
namespace {

std::mutex g_mutex;
// Read or change the map only with g_mutex held. Nothing erases entries, and each device sits in
// its own heap block, so its address stays the same as the map grows.
std::map<std::string, std::unique_ptr<qxsdk_audio_device>>& registry()
{
    static std::map<std::string, std::unique_ptr<qxsdk_audio_device>> map;
    return map;
}

// The same kind and id give the same handle again, with its description refreshed. The prefix
// keeps a system source that happens to be called "virtual" apart from the virtual microphone.
qxsdk_audio_device_handle intern(const AudioDeviceInfo& info)
{
    const std::string key = (info.kind == AudioDeviceInfo::Kind::Virtual ? "virtual:" : "system:") + info.id;
    std::lock_guard<std::mutex> lock(g_mutex);
    auto& slot = registry()[key];
    if (!slot)
        slot = std::make_unique<qxsdk_audio_device>();
    slot->info = info;
    return slot.get();
}

} // namespace

qxsdk_audio_device_handle defaultAudioDevice()
{
    // An enabled virtual microphone wins, and the system is then not asked at all.
    const VirtualMicrophoneSettings mic = virtualMicrophoneSettings();
    if (mic.enabled) {
        AudioDeviceInfo info;
        info.kind = AudioDeviceInfo::Kind::Virtual;
        info.id = "virtual";
        info.displayName = mic.name;
        info.sampleRate = mic.sampleRate;
        info.channels = mic.channels;
        return intern(info);
    }
    if (!systemAudioAllowed())
        return nullptr;
    const std::optional<AudioDeviceInfo> found = queryDefaultPulseSource();
    if (!found)
        return nullptr;
    return intern(*found);
}

std::optional<AudioDeviceInfo> audioDeviceInfo(qxsdk_audio_device_handle handle)
{
    if (!handle)
        return std::nullopt;
    std::lock_guard<std::mutex> lock(g_mutex);
    // Handles are compared by address and not dereferenced, so an unknown pointer yields nullopt
    // instead of a bad read.
    for (const auto& entry : registry()) {
        if (entry.second.get() == handle)
            return entry.second->info;
    }
    return std::nullopt;
}

std::unique_ptr<AudioSource> openAudioSource(const AudioDeviceInfo& device, int sampleRate, int channels)
{
    // The tone comes from the settings at the time of opening, not from when the handle was made.
    if (device.kind == AudioDeviceInfo::Kind::Virtual)
        return virtualdev::openVirtualMicrophone(virtualMicrophoneSettings().toneHz, sampleRate, channels);
    return openPulseSource(device, sampleRate, channels);
}

} // namespace qxsdk::recorder

using namespace qxsdk::recorder;

extern "C" {

QXSDK_API qxsdk_audio_device_handle qxsdk_get_default_audio_device(void)
{
    qxsdk::countCall("qxsdk_get_default_audio_device");
    return defaultAudioDevice();
}

QXSDK_API qxsdk_error_code qxsdk_audio_device_get_info(qxsdk_audio_device_handle device, qxsdk_audio_device_info* info)
{
    qxsdk::countCall("qxsdk_audio_device_get_info");
    if (!device || !info)
        return QXSDK_ERR_INVALID_ARGUMENT;
    const std::optional<AudioDeviceInfo> d = audioDeviceInfo(device);
    if (!d)
        return QXSDK_ERR_INVALID_ARGUMENT;
    // Zeroing first also supplies the terminator, since at most size minus one bytes of the name
    // are copied.
    std::memset(info, 0, sizeof(*info));
    // Cut at a character boundary so the name stays valid UTF-8.
    size_t n = std::min(d->displayName.size(), sizeof(info->name) - 1);
    // With room for 7 bytes and a two-byte character at bytes 6 and 7, n falls from 7 to 6 and the
    // whole character is dropped.
    while (n > 0 && n < d->displayName.size() && (static_cast<unsigned char>(d->displayName[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(info->name, d->displayName.data(), n);
    info->channels = d->channels;
    info->sample_rate = d->sampleRate;
    return QXSDK_OK;
}

} // extern "C"

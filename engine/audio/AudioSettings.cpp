/*
 * Runs the audio output of a world and the static calls that reach it. The system swaps devices
 * around one mixer, falling back to the virtual device so that `output` is there to use between
 * calls. Once a frame, in the Input phase, it updates the device, syncs the sources with the mixer
 * under one lock and then tells listeners of a device change.
 */
#include "engine/audio/AudioSettings.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SourceMixer.h"
#include "engine/audio/VirtualAudioDevice.h"
#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"

namespace engine {

// --- the per-world system ------------------------------------------------------------------------

AudioSystem::AudioSystem() : mix(std::make_shared<SourceMixer>(wanted.sampleRate, wanted.speakerChannels)) {
    output = std::make_unique<VirtualAudioDevice>();
    output->Open(mix, wanted);
}

AudioSystem::~AudioSystem() {
    if (output) output->Close();  // stops the device thread before the mixer can go
}

bool AudioSystem::OpenOutput(std::unique_ptr<AudioDevice> device) {
    // The old device is closed before the new one opens, so two never pull from the mixer at once.
    // A null `device` goes straight to the virtual output and returns false.
    if (output) output->Close();
    output.reset();
    if (device && device->Open(mix, wanted)) {
        output = std::move(device);
        return true;
    }
    Log::Error("audio output could not be opened; using the virtual (silent) output");
    output = std::make_unique<VirtualAudioDevice>();
    output->Open(mix, wanted);
    return false;
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    OpenOutput(std::move(device));
    // The notice waits for the next Input phase, unlike in Reset, which raises it before
    // returning.
    outputChangePending = true;
}

bool AudioSystem::Reset(const AudioConfiguration& config) {
    wanted = config;
    if (!output->Open(mix, wanted)) {
        OpenOutput(nullptr);
        return false;
    }
    RaiseConfigurationChanged(false);
    return true;
}

void AudioSystem::Register(AudioSource* source) { sources.emplace_back(source); }

void AudioSystem::RaiseConfigurationChanged(bool deviceWasChanged) {
    // A listener's std::exception is logged and goes no further, so it cannot break the frame or a
    // Reset.
    try {
        configurationChanged.Invoke(deviceWasChanged);
    } catch (const std::exception& e) {
        Log::Error(std::string("audio configuration listener failed: ") + e.what());
    }
}

void AudioSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    output->Update();
    bool changed = output->TakeOutputChange() || std::exchange(outputChangePending, false);
    const double now = output->Now();
    lastSync = now;
    {
        auto lock = mix->Lock();
        // Destroyed sources read as null and are dropped before the loop calls through them.
        std::erase_if(sources, [](const Ref<AudioSource>& s) { return !s; });
        for (auto& s : sources) s->SyncWithMixer(now);
    }
    // Raised after the lock is released, since a listener may call source methods that take the
    // lock themselves, or register a new source, which must not happen while the loop walks the
    // list.
    if (changed) RaiseConfigurationChanged(true);
}

// --- facade --------------------------------------------------------------------------------------

int AudioSettings::outputSampleRate() { return AudioSystem::Get().mixer()->sampleRate(); }
double AudioSettings::dspTime() { return AudioSystem::Get().mixer()->dspTime(); }
AudioConfiguration AudioSettings::GetConfiguration() { return AudioSystem::Get().device().configuration(); }
bool AudioSettings::Reset(const AudioConfiguration& config) { return AudioSystem::Get().Reset(config); }
Event<bool>& AudioSettings::OnAudioConfigurationChanged() { return AudioSystem::Get().configurationChanged; }
std::vector<AudioOutputDevice> AudioSettings::GetOutputDevices() { return AudioSystem::Get().device().OutputDevices(); }
AudioOutputDevice AudioSettings::GetCurrentOutputDevice() { return AudioSystem::Get().device().CurrentOutput(); }
void AudioSettings::SetDevice(std::unique_ptr<AudioDevice> device) { AudioSystem::Get().SetDevice(std::move(device)); }
AudioDevice& AudioSettings::device() { return AudioSystem::Get().device(); }
void AudioSettings::NotifyOutputDevicesChanged() { AudioSystem::Get().NotifyOutputChanged(); }

bool LooksLikeBluetooth(std::string_view deviceName) {
    const std::string lower = ToLowerAscii(deviceName);
    // The search is literal, so both spellings of hands-free are listed; the marks are lower case
    // to match the lowered name.
    static constexpr std::string_view kMarks[] = {"bluetooth", "bluez", "a2dp", "hands-free", "handsfree", "headset unit"};
    return std::any_of(std::begin(kMarks), std::end(kMarks), [&](std::string_view m) { return lower.find(m) != std::string::npos; });
}

}  // namespace engine

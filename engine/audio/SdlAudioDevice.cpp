/*
 * Plays a SourceMixer through SDL: SDL's audio thread asks for each block, the mixer renders into
 * it, and the frame count and time are published for other threads to read without a lock. Open
 * keeps the mixer until Close, which stops the callback before letting the mixer go. Update has to
 * be polled: it notices a lost output, moves to the default one and raises a flag that
 * TakeOutputChange hands out once.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/audio/SourceMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

SdlAudioDevice::SdlAudioDevice(std::string deviceName) : wantedName(std::move(deviceName)) {}

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::Open(std::shared_ptr<SourceMixer> m, const AudioConfiguration& wanted) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("cannot start SDL audio: ") + SDL_GetError());
        return false;
    }
    subsystemUp = true;
    mixer = std::move(m);
    wantedConfig = wanted;
    if (OpenDevice(wantedName.empty() ? nullptr : wantedName.c_str())) return true;
    if (!wantedName.empty() && OpenDevice(nullptr)) return true;  // the named device is gone
    Close();
    return false;
}

// The device stays paused until config, the mixer's format and a first publication are in place,
// since Callback relies on them from SDL's thread. Needs `mixer` and the subsystem up; a failure
// leaves both as they are and `device` at 0, so Open can try another name.
bool SdlAudioDevice::OpenDevice(const char* name) {
    SDL_AudioSpec want{};
    want.freq = std::clamp(wantedConfig.sampleRate, 8000, 192000);
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(std::clamp(wantedConfig.speakerChannels, 1, 2));
    want.samples = static_cast<Uint16>(std::clamp(wantedConfig.dspBufferSize, 64, 8192));
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No format changes allowed: SDL converts, and the mixer always runs at the wanted format.
    device = SDL_OpenAudioDevice(name, 0, &want, &have, 0);
    if (device == 0) {
        Log::Error(std::string("cannot open audio output ") + (name ? name : "(default)") + ": " + SDL_GetError());
        return false;
    }
    config.sampleRate = have.freq;
    config.speakerChannels = have.channels;
    config.dspBufferSize = have.samples;
    openedName = name ? name : "";
    {
        auto lock = mixer->Lock();
        mixer->SetFormat(config.sampleRate, config.speakerChannels);
    }
    // Gives readers a count and a time before the first block. No callback runs yet, so Publish
    // still has one writer at a time.
    Publish(mixer->renderedFrames(), SystemClock().Now());
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void SdlAudioDevice::Close() {
    if (device != 0) {
        SDL_CloseAudioDevice(device);  // waits for a running callback
        device = 0;
    }
    if (subsystemUp) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemUp = false;
    }
    mixer.reset();
}

void SdlAudioDevice::Callback(void* userdata, uint8_t* stream, int length) {
    auto* self = static_cast<SdlAudioDevice*>(userdata);
    const int ch = self->config.speakerChannels;
    // `length` is in bytes: 8192 of them in stereo make 8192 / (4 * 2) = 1024 frames.
    const int frames = length / static_cast<int>(sizeof(float) * ch);
    const double now = SystemClock().Now();
    // The block handed out now starts playing when the one before it has drained; its stamp is
    // the time of the hand-out, the calibration of the output covers the rest.
    self->mixer->Render(reinterpret_cast<float*>(stream), frames, now);
    self->Publish(self->mixer->renderedFrames(), now);
    if (self->blockTap) self->blockTap(now, reinterpret_cast<const float*>(stream), frames, ch);
}

// The sequence is odd while the pair is being written: 4 before, 5 during, 6 after. Two writers at
// once would break that parity.
void SdlAudioDevice::Publish(int64_t frames, double time) {
    sequence.fetch_add(1, std::memory_order_acq_rel);
    publishedFrames.store(frames, std::memory_order_relaxed);
    publishedTime.store(time, std::memory_order_relaxed);
    sequence.fetch_add(1, std::memory_order_acq_rel);
}

// Accepts a count only if the sequence is even and unchanged after the load; 5, or 4 followed by
// 6, means another try. A separate call to lastCallbackTime may already belong to a later block.
int64_t SdlAudioDevice::playedFrames() const {
    for (;;) {
        uint32_t s = sequence.load(std::memory_order_acquire);
        int64_t f = publishedFrames.load(std::memory_order_relaxed);
        if ((s & 1u) == 0 && sequence.load(std::memory_order_acquire) == s) return f;
    }
}

double SdlAudioDevice::lastCallbackTime() const {
    for (;;) {
        uint32_t s = sequence.load(std::memory_order_acquire);
        double t = publishedTime.load(std::memory_order_relaxed);
        if ((s & 1u) == 0 && sequence.load(std::memory_order_acquire) == s) return t;
    }
}

double SdlAudioDevice::Now() { return SystemClock().Now(); }

void SdlAudioDevice::Update() {
    if (device == 0) return;
    bool lost = SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED;
    bool listChanged = devicesChanged.exchange(false);
    if (!lost && !listChanged) return;
    if (lost) {
        Log::Warning("audio output " + (openedName.empty() ? std::string("(default)") : openedName) +
                     " was lost; switching to the default output");
        SDL_CloseAudioDevice(device);
        device = 0;
        // On failure `device` stays 0 and later Updates return at once, but the change is still
        // reported below.
        if (!OpenDevice(nullptr)) Log::Error("no audio output left; sound is off");
    }
    // A changed device list alone also counts, though the open device plays on.
    outputChanged = true;
}

bool SdlAudioDevice::TakeOutputChange() { return std::exchange(outputChanged, false); }

std::vector<AudioOutputDevice> SdlAudioDevice::OutputDevices() {
    std::vector<AudioOutputDevice> list;
    if (!subsystemUp) return list;
    int n = SDL_GetNumAudioDevices(0);
    for (int i = 0; i < n; ++i) {
        const char* name = SDL_GetAudioDeviceName(i, 0);
        if (!name) continue;
        list.push_back({name, LooksLikeBluetooth(name)});
    }
    return list;
}

AudioOutputDevice SdlAudioDevice::CurrentOutput() {
    std::string name = openedName;
    // An empty openedName stands for the default output, so SDL is asked which one that is; if it
    // cannot tell, the name stays empty.
    if (name.empty() && subsystemUp) {
        char* defaultName = nullptr;
        SDL_AudioSpec format{};
        if (SDL_GetDefaultAudioInfo(&defaultName, &format, 0) == 0 && defaultName) {
            name = defaultName;
            SDL_free(defaultName);
        }
    }
    return {name, LooksLikeBluetooth(name)};
}

}  // namespace engine

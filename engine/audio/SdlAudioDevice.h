#pragma once
// The real output, through SDL2's audio callback thread. The callback mixes a block and
// publishes the device position with the time it was handed out; the main thread reads that
// atomically and carries it forward. A lost device (unplugged) is replaced by the default one
// and reported as an output change. Its timeline is the steady clock, as SystemClock.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    // `deviceName` empty: the system's default output.
    explicit SdlAudioDevice(std::string deviceName = {});
    ~SdlAudioDevice() override;

    bool Open(std::shared_ptr<SourceMixer> mixer, const AudioConfiguration& wanted) override;
    void Close() override;
    AudioConfiguration configuration() const override { return config; }
    double Now() override;
    void Update() override;
    bool TakeOutputChange() override;
    std::vector<AudioOutputDevice> OutputDevices() override;
    AudioOutputDevice CurrentOutput() override;
    const char* kind() const override { return "sdl"; }

    // The platform's event loop calls this on SDL_AUDIODEVICEADDED / SDL_AUDIODEVICEREMOVED.
    void NotifyDevicesChanged() { devicesChanged = true; }

    // Frames handed to SDL and the steady-clock time of the last hand-out (any thread).
    int64_t playedFrames() const;
    double lastCallbackTime() const;

    // Measurements: called on the device thread with every block just mixed (interleaved) and
    // the time it was handed out. Set it before Open.
    using BlockTap = std::function<void(double time, const float* block, int frames, int channels)>;
    void SetBlockTap(BlockTap tap) { blockTap = std::move(tap); }

private:
    static void Callback(void* self, uint8_t* stream, int length);
    bool OpenDevice(const char* name);
    void Publish(int64_t frames, double time);

    BlockTap blockTap;
    std::string wantedName;
    std::string openedName;
    std::shared_ptr<SourceMixer> mixer;
    AudioConfiguration config;
    AudioConfiguration wantedConfig;
    uint32_t device = 0;
    bool subsystemUp = false;
    bool outputChanged = false;
    std::atomic<bool> devicesChanged{false};

    // Seqlock: the callback writes, any thread reads a consistent pair.
    std::atomic<uint32_t> sequence{0};
    std::atomic<int64_t> publishedFrames{0};
    std::atomic<double> publishedTime{0.0};
};

}  // namespace engine

#pragma once
// The headless output. It plays nothing aloud: at the start of every frame it consumes exactly
// the audio of the time that passed on the engine's clock, so sources advance in lock-step with
// frames and a whole song can be played in a test in milliseconds. What was played can be
// captured into a buffer for inspection, and the device list is scripted.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class VirtualAudioDevice final : public AudioDevice {
public:
    VirtualAudioDevice();

    bool Open(std::shared_ptr<SourceMixer> mixer, const AudioConfiguration& wanted) override;
    void Close() override;
    AudioConfiguration configuration() const override { return config; }
    double Now() override;
    void Update() override;
    bool TakeOutputChange() override;
    std::vector<AudioOutputDevice> OutputDevices() override { return devices; }
    AudioOutputDevice CurrentOutput() override;
    const char* kind() const override { return "virtual"; }

    // Keeps what is played from now on (interleaved, at most `maxFrames` frames).
    void StartCapture(int64_t maxFrames = 48000 * 60);
    void StopCapture() { capturing = false; }
    const std::vector<float>& captured() const { return capture; }
    void ClearCapture() { capture.clear(); }

    // Scripted outputs. Switching the current one raises the configuration-changed notice at the
    // next frame, as a real device change does.
    void SetOutputDevices(std::vector<AudioOutputDevice> list, int current = 0);
    void SwitchOutput(int index);

    int64_t consumedFrames() const { return consumed; }

    // More than this much time passing in one frame (a clock jump) is not played; it is skipped.
    static constexpr double kMaxCatchUpSeconds = 60.0;

private:
    std::shared_ptr<SourceMixer> mixer;
    AudioConfiguration config;
    double origin = 0;         // engine clock reading that matches `originFrames`
    int64_t originFrames = 0;  // mixer frames at `origin`
    int64_t consumed = 0;
    bool open = false;
    bool capturing = false;
    int64_t captureLimit = 0;
    std::vector<float> capture;
    std::vector<float> block;
    std::vector<AudioOutputDevice> devices;
    int currentDevice = 0;
    bool outputChanged = false;
};

}  // namespace engine

#pragma once
// Engine-internal: the per-world audio state behind AudioSource and AudioSettings. It owns the
// mixer and the output device; at the start of every frame it lets the device play (the virtual
// device consumes the frame's audio here) and moves every source's clock to what was heard.
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace engine {

class AudioSource;
class SourceMixer;

class AudioSystem final : public FrameSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    static AudioSystem& Get() { return Engine::System<AudioSystem>(); }

    const std::shared_ptr<SourceMixer>& mixer() const { return mix; }
    AudioDevice& device() { return *output; }
    const AudioConfiguration& wantedConfiguration() const { return wanted; }

    // Opens `device` as the output (the virtual device when it cannot be opened) and raises the
    // configuration-changed notice with deviceWasChanged true.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    // Reopens the output with a new configuration; notice with deviceWasChanged false.
    bool Reset(const AudioConfiguration& config);
    void NotifyOutputChanged() { outputChangePending = true; }

    // The device time this frame's sources were moved to.
    double frameTime() const { return lastSync; }

    void Register(AudioSource* source);
    void OnPhase(FramePhase phase) override;

    Event<bool> configurationChanged;

private:
    bool OpenOutput(std::unique_ptr<AudioDevice> device);
    void RaiseConfigurationChanged(bool deviceWasChanged);

    std::shared_ptr<SourceMixer> mix;
    std::unique_ptr<AudioDevice> output;
    AudioConfiguration wanted;
    std::vector<Ref<AudioSource>> sources;
    bool outputChangePending = false;
    double lastSync = 0;
};

}  // namespace engine

#pragma once
// A sound asset: decoded PCM with its frequency, channel count and length. Whoever loads a clip
// owns it; sources hold Ref<AudioClip>. The samples are shared with playing voices, so changing
// or unloading a clip never pulls data out from under the audio thread (a voice keeps the data it
// started with until it is played again).
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioPcm.h"
#include "engine/core/Object.h"

namespace engine {

class AudioClip final : public Object {
public:
    AudioClip() = default;

    // A silent clip of `lengthSamples` frames, to fill with SetData. None (logged) for bad sizes.
    static std::unique_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    static std::unique_ptr<AudioClip> FromPcm(std::string name, AudioPcm pcm);

    const char* TypeName() const override { return "AudioClip"; }

    float length() const;  // seconds
    int samples() const;   // frames per channel
    int channels() const { return channelCount; }
    int frequency() const { return sampleRate; }
    bool isLoaded() const { return data != nullptr; }  // false after UnloadAudioData

    // Interleaved samples from frame `offsetSamples` on; false when out of range or unloaded.
    bool GetData(std::span<float> out, int offsetSamples) const;
    bool SetData(std::span<const float> in, int offsetSamples);
    // Frees the samples; the clip keeps its length and format, and a source started on it stops.
    void UnloadAudioData();

    // The samples for the mixer (none when unloaded).
    std::shared_ptr<const AudioPcm> pcm() const { return data; }

private:
    std::shared_ptr<const AudioPcm> data;
    int64_t frameCount = 0;
    int channelCount = 0;
    int sampleRate = 0;
};

}  // namespace engine

#pragma once
// Listens to what an audio source plays: once a frame it takes a window of the clip's samples
// at the source's position, reports the magnitudes of `bandCount` frequency bands (rising,
// spaced by octaves) and raises a beat when the window's energy jumps above its recent average.
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

namespace starcue {

class AudioSpectrumAnalyzer : public engine::Component {
    ENGINE_COMPONENT(AudioSpectrumAnalyzer)

public:
    void Update() override;
    void Reflect(engine::Reflector& r) override;

    // Band magnitudes of a mono window (its length a power of two, at least 2), lowest band
    // first; silence gives zeros and a full-scale sine about 1 in its band.
    static std::vector<float> ComputeBands(std::span<const float> window, int bandCount);

    engine::Ref<engine::AudioSource> audioSource;
    int bandCount = 8;
    int windowSize = 1024;        // frames; a power of two
    float beatThreshold = 1.5f;   // energy over its running average that counts as a beat

    engine::Event<const std::vector<float>&> onSpectrum;
    engine::Event<> onBeat;

private:
    bool TakeWindow(std::vector<float>& window) const;
    void DetectBeat(std::span<const float> window);

    float averageEnergy = 0.f;
    bool aboveThreshold = false;  // a beat is raised once per rise
};

}  // namespace starcue

#pragma once
// Listens to what an audio source plays: once a frame it takes a window of the clip's samples
// at the source's position, reports the magnitudes of `bandCount` frequency bands (rising,
// spaced by octaves) and raises a beat when the window's energy jumps above its recent average.
// SpectrumEffects, the bars that follow those bands, lives here beside it.
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class GameObject;
}

namespace starcue {

class AudioBandAnalyzer : public engine::Component {
    ENGINE_COMPONENT(AudioBandAnalyzer)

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

// Scales a row of bars with the audio spectrum of the scene's analyser: each spectrum moves bar
// i a fifth of the way towards band i's value times `height`. Needs at least as many bars as
// the analyser reports bands.
class SpectrumEffects : public engine::Component {
    ENGINE_COMPONENT(SpectrumEffects)

public:
    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::Reflector& r) override;

    // One spectrum: band values, lowest first.
    void OnSpectrum(std::span<const float> values);

    std::vector<engine::Ref<engine::GameObject>> cubeList;
    float height = 1.f;  // bar height per unit of band value
    float width = 1.f;   // bar thickness in x and z

private:
    engine::Ref<AudioBandAnalyzer> analyzer;
    int beatListener = -1;
    int spectrumListener = -1;
};

}  // namespace starcue

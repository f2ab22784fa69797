#pragma once
// Scales a row of bars with the audio spectrum of the scene's analyser: each spectrum moves bar
// i a fifth of the way towards band i's value times `height`. Needs at least as many bars as
// the analyser reports bands.
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace starcue {

class AudioSpectrumAnalyzer;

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
    engine::Ref<AudioSpectrumAnalyzer> analyzer;
    int beatListener = -1;
    int spectrumListener = -1;
};

}  // namespace starcue

/*
 * Finds the scene's spectrum analyser at start, subscribes to its beat and spectrum events, and
 * eases the bars towards each new spectrum. The listener ids kept from Start are what OnDestroy
 * needs to unsubscribe.
 */
#include "songs/SpectrumEffects.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "songs/AudioSpectrumAnalyzer.h"

namespace starcue {

namespace {

// Share of the way to its target a bar moves on each spectrum.
constexpr float kFollow = 0.2f;

}  // namespace

void SpectrumEffects::Start() {
    analyzer.Reset(engine::FindObjectOfType<AudioSpectrumAnalyzer>());
    if (!analyzer) {
        engine::Log::Warning("SpectrumEffects " + gameObject()->name + ": no audio analyser in the scene");
        return;
    }
    beatListener = analyzer->onBeat.AddListener([] { engine::Log::Info("Beat!!!"); });
    engine::Ref<SpectrumEffects> self(this);
    spectrumListener = analyzer->onSpectrum.AddListener([self](const std::vector<float>& values) {
        if (self) self->OnSpectrum(values);
    });
}

void SpectrumEffects::OnDestroy() {
    // None when Start found no analyser or when it was destroyed first; there is nothing to
    // unsubscribe from.
    if (!analyzer) return;
    analyzer->onBeat.RemoveListener(beatListener);
    analyzer->onSpectrum.RemoveListener(spectrumListener);
}

void SpectrumEffects::OnSpectrum(std::span<const float> values) {
    // Bands beyond the last bar have nowhere to show.
    const size_t count = std::min(values.size(), cubeList.size());
    for (size_t i = 0; i < count; ++i) {
        engine::GameObject* bar = cubeList[i].get();
        // An empty slot still uses up its band, so later bars keep theirs.
        if (!bar) continue;
        engine::Transform* t = bar->transform();
        const float y = t->localScale().y;
        // With height 10, a band value of 0.5 aims at 5: a bar at 1 moves to 1.8, then 2.44.
        t->SetLocalScale({width, y + (values[i] * height - y) * kFollow, width});
    }
}

void SpectrumEffects::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("cubeList", cubeList);
    r.Field("height", height);
    r.Field("width", width);
}

}  // namespace starcue

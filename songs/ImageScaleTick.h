#pragma once
// The simplest tickable: pulses a flat interface image on every beat, out to `scale` and back to
// the scale it woke with, each half lasting `time` seconds. A beat during a pulse cuts it short
// and starts over from the stored scale.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "songs/ITickable.h"

namespace starcue {

class ImageScaleTick : public engine::Component, public ITickable {
    ENGINE_COMPONENT(ImageScaleTick)

public:
    void Tick(int bpm) override;  // the tempo is not used

    void Awake() override;
    void Reflect(engine::Reflector& r) override;

    engine::Vector2 scale{1.f, 1.f};  // reached at the top of the pulse
    float time = 0.5f;                // seconds, each half of the pulse
    engine::Vector2 originScaleXY;

private:
    engine::Sequence pulse;  // the running pulse; none before the first beat
};

}  // namespace starcue

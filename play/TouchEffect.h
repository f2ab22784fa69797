#pragma once
// The splash shown where a note is hit PERFECT (when note splashes are on): a particle burst in
// the lane's colour and/or one of its authored triggers. The play takes one from its pool per
// hit and gives it back after `time` seconds.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

namespace starcue {

class DoTrigger;

class TouchEffect : public engine::Component {
    ENGINE_COMPONENT(TouchEffect)

public:
    // lane mod 4: the particle in that lane's colour; with exactly 8 triggers one of the lane's
    // two (lane or lane + 4, at random), else the lane's trigger when there is one.
    void Play(int lane);
    void SetColorId(int lane);  // the particle's start colour, for a lane inside colorLane
    // Mirrored upside down for a non-zero flag (the other player's side).
    void SetEffectDirection(bool flipped);

    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::ParticleSystem> particle;
    std::vector<engine::Color> colorLane;
    std::vector<engine::Ref<DoTrigger>> listTrigger;
    float time = 1.f;  // seconds before the play returns it to its pool
    std::string id = "default";
};

}  // namespace starcue

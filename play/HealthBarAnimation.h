#pragma once
// Scrubs an animation along with the health bar: each playing frame it shows the frame of
// `animationName` at the player's share of the bar (reversed when asked), following rises
// and falls as switched.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace starcue {

class HealthBarAnimation : public engine::Component {
    ENGINE_COMPONENT(HealthBarAnimation)

public:
    void Update() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Animator> animator;
    std::string animationName;
    bool runWhenIncrease = true;
    bool runWhenDescrease = true;
    bool isReverse = false;
    float lastValue = -1.f;
};

}  // namespace starcue

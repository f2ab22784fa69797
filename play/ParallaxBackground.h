#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace starcue {

// Moves a stage layer by a share of the play's background moves; 0 keeps it still, 1 moves it
// with the background.
class ParallaxBackground final : public engine::Component {
    ENGINE_COMPONENT(ParallaxBackground)

public:
    void SetValue(float multiplier) { parallaxEffectMultiplier = multiplier; }
    float GetValue() const { return parallaxEffectMultiplier; }

    void Start() override;
    void LateUpdate() override;
    void Reflect(engine::Reflector& r) override;

    float parallaxEffectMultiplier = 0.f;
    engine::Ref<engine::Transform> background;
    engine::Vector3 lastBackgroundPosition;

private:
    void FindBackground();
};

}  // namespace starcue

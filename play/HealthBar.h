#pragma once
// Only what the stage record needs so far; its own issue fills it in.
// The shared health bar of a play.
#include "engine/core/Component.h"

namespace starcue {

class HealthBar : public engine::Component {
    ENGINE_COMPONENT(HealthBar)

public:
    // Redraws the bar (and the singers' icons) from the current health.
    virtual void UpdateBar(bool /*isAnimate*/) {}
};

}  // namespace starcue

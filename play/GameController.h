#pragma once
// Only what the stage and the music need so far; its own issue fills it in.
// The play controller of a game scene: here only its music clock and health bar.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace starcue {

class HealthBar;
class MusicController;

class GameController : public engine::Component {
    ENGINE_COMPONENT(GameController)

public:
    engine::Ref<MusicController> musicController;
    engine::Ref<HealthBar> healthBar;
};

}  // namespace starcue

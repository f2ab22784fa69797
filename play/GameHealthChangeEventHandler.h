#pragma once
// Only what the stage record needs so far; its own issue fills it in.
// A stage component that reacts to the player's health.
#include "engine/core/Component.h"

namespace starcue {

class GameHealthChangeEventHandler : public engine::Component {
    ENGINE_COMPONENT(GameHealthChangeEventHandler)
};

}  // namespace starcue

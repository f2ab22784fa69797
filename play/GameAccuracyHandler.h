#pragma once
// Only what the stage record needs so far; its own issue fills it in.
// A stage component that reacts to the play's accuracy.
#include "engine/core/Component.h"

namespace starcue {

class GameAccuracyHandler : public engine::Component {
    ENGINE_COMPONENT(GameAccuracyHandler)
};

}  // namespace starcue

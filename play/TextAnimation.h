#pragma once
// Only what the stage record needs so far; its own issue fills it in.
// An animated in-game text that hides itself after a delay.
#include "engine/core/Component.h"

namespace starcue {

class TextAnimation : public engine::Component {
    ENGINE_COMPONENT(TextAnimation)
};

}  // namespace starcue

#pragma once
// Only what the stage record needs so far; the play's issue fills it in. It lives with the stage
// record because stage files carry it; the play drives it.
// An animated in-game text that hides itself after a delay.
#include "engine/core/Component.h"

namespace starcue {

class TextAnimation : public engine::Component {
    ENGINE_COMPONENT(TextAnimation)
};

}  // namespace starcue

#pragma once
// Only what the stage record needs so far; the play's issue fills it in. It lives with the stage
// record because stage files carry it; the play drives it.
// A stage component that reacts to the play's accuracy.
#include "engine/core/Component.h"

namespace starcue {

class GameAccuracyHandler : public engine::Component {
    ENGINE_COMPONENT(GameAccuracyHandler)
};

}  // namespace starcue

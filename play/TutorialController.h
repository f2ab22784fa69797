#pragma once
// Only what the play needs so far; the tutorial's issue fills it in.
// The guide of the tutorial song in story mode: the play adds it to its own object; it pauses
// the play at the guided notes and resumes once the player has touched them.
#include "engine/core/Component.h"

namespace starcue {

class TutorialController : public engine::Component {
    ENGINE_COMPONENT(TutorialController)
};

}  // namespace starcue

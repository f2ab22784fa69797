/*
 * Decides from the current game mode whether an object should be shown, using a mode list and a
 * flag that inverts the answer.
 */
#include "foundation/BaseObjectEnableCondition.h"

#include <algorithm>

#include "foundation/PlayOptions.h"

namespace starcue {

bool ObjectEnableByGameModeCondition::IsEnabled() const {
    const PlayOptions* options = PlayOptions::Current();
    const bool inside = options && std::find(gameModes.begin(), gameModes.end(), options->gameMode) != gameModes.end();
    // Acts as an exclusive or: without play options inside is false, so the result is simply
    // notInMode.
    return inside != notInMode;
}

void ObjectEnableByGameModeCondition::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("gameModes", gameModes);
    r.Field("notInMode", notInMode);
}

}  // namespace starcue

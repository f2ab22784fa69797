/*
 * Looks the current game mode up in a list and can invert the result.
 */
#include "online/ObjectEnableByGameModeCondition.h"

#include <algorithm>

#include "foundation/PlayOptions.h"

namespace starcue {

bool ObjectEnableByGameModeCondition::IsEnabled() const {
    const PlayOptions* state = PlayOptions::Current();
    const bool inside = state && std::find(gameModes.begin(), gameModes.end(), state->gameMode) != gameModes.end();
    // Without a game state inside is false, so a notInMode condition holds then.
    return notInMode ? !inside : inside;
}

void ObjectEnableByGameModeCondition::Reflect(engine::Reflector& r) {
    BaseObjectEnableCondition::Reflect(r);
    r.Field("gameModes", gameModes);
    r.Field("notInMode", notInMode);
}

}  // namespace starcue

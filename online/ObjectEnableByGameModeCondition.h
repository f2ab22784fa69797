#pragma once
// Holds while the current game mode is one of `gameModes` (or, with `notInMode`, while it is
// none of them). Without a game state no mode is current.
#include <vector>

#include "foundation/GameMode.h"
#include "online/BaseObjectEnableCondition.h"

namespace starcue {

class ObjectEnableByGameModeCondition final : public BaseObjectEnableCondition {
    ENGINE_COMPONENT(ObjectEnableByGameModeCondition)

public:
    bool IsEnabled() const override;
    void Reflect(engine::Reflector& r) override;

    std::vector<GameMode> gameModes;
    bool notInMode = false;
};

}  // namespace starcue

#pragma once
// A condition an object switch asks before it shows its object. The one kind in the game is
// the game-mode condition: true while the current game mode is (or, with notInMode, is not)
// one of its modes; without a game state there is no current mode, so no mode matches.
#include <vector>

#include "engine/core/Component.h"
#include "foundation/GameMode.h"

namespace starcue {

class BaseObjectEnableCondition : public engine::Component {
public:
    virtual bool IsEnabled() const = 0;
};

class ObjectEnableByGameModeCondition final : public BaseObjectEnableCondition {
    ENGINE_COMPONENT(ObjectEnableByGameModeCondition)

public:
    bool IsEnabled() const override;
    void Reflect(engine::Reflector& r) override;

    std::vector<GameMode> gameModes;
    bool notInMode = false;
};

}  // namespace starcue

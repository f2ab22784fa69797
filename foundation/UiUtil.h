#pragma once
// Button target that opens the game's own store page (GameConfig::GAME_URL for the identifier
// the platform reports) with the platform's address opener. Bind buttons to "OpenStore".
#include "engine/core/Component.h"

namespace starcue {

class UiUtil final : public engine::Component {
    ENGINE_COMPONENT(UiUtil)

public:
    void OpenStore();

    void Reflect(engine::Reflector& r) override;
};

}  // namespace starcue

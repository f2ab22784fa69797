#pragma once
// A warning box with one text, shown by the mode locks and the leaderboard screens.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace starcue {

class SomethingWentWrong final : public engine::Component {
    ENGINE_COMPONENT(SomethingWentWrong)

public:
    void ShowWarning(const std::string& text);
    void Hide();
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Text> txtContent;
};

}  // namespace starcue

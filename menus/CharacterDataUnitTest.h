#pragma once
// A developer check of character templates: when it starts it logs, for each template of
// `listCharacters`, what a singer needs and lacks (the Character component, its idle clip,
// death icon, icon and animator).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace starcue {

class CharacterDataUnitTest final : public engine::Component {
    ENGINE_COMPONENT(CharacterDataUnitTest)

public:
    void Start() override;
    void Reflect(engine::Reflector& r) override;

    std::vector<engine::Ref<engine::GameObject>> listCharacters;
};

}  // namespace starcue

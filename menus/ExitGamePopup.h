#pragma once
// The quit confirmation opened by the device's back key (Escape on a desktop): yes quits the
// application, no closes the dialogue.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace starcue {

class ExitGamePopup final : public engine::Component {
    ENGINE_COMPONENT(ExitGamePopup)

public:
    void Show();
    void Hide();

    void Awake() override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Button> btnNo;
    engine::Ref<engine::GameObject> gShow;  // the visible dialogue
};

}  // namespace starcue

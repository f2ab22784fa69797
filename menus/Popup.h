#pragma once
// Base of panels that slide between a hidden and a shown position: two placed markers give the
// anchored positions. A hidden panel stays active, off the screen.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace starcue {

class Popup : public engine::Component {
    ENGINE_COMPONENT(Popup)

public:
    void init();
    void showPopup();  // activates `popup` when needed, then moves to the shown position
    void hidePopup();
    // Hides, waits 0.2 seconds, shows again.
    void ReShow();
    void MoveGuiElement(float x, float y);
    bool isShow() const { return isShown; }

    void Start() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::RectTransform> hidePos;
    engine::Ref<engine::RectTransform> showPos;
    engine::Ref<engine::GameObject> popup;  // its own object when not set

protected:
    engine::Routine ReShowRoutine();

    engine::Ref<engine::RectTransform> rectTransform;
    bool isShown = false;
};

}  // namespace starcue

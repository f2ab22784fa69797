#pragma once
// A clickable widget: a click (press and release over it while it is interactable) raises
// onClick, which carries code listeners and calls stored in scene files.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)

    SceneEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks it from code, as a tap would (nothing when not interactable).
    void Press();
    void Reflect(Reflector& r) override;
};

}  // namespace engine

#pragma once
// Base of the interactive widgets: tints its target graphic by state (normal, highlighted under
// the mouse, pressed, selected, disabled) and tells whether it takes input — `interactable`, and
// no canvas group above it switched interaction off. The state is re-evaluated every frame, so
// setting `interactable` shows at once.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1.f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.f};
    Color selectedColor{0.961f, 0.961f, 0.961f, 1.f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;
    void Reflect(Reflector& r);
};

enum class SelectableTransition { None, ColorTint };
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // none: the graphic on its own object

    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Reflect(Reflector& r) override;

protected:
    bool IsPressed() const { return pointerDown; }
    void ApplyState(bool instant);

private:
    bool pointerDown = false, pointerInside = false, hasSelection = false;
    SelectionState shown = SelectionState::Normal;
    bool shownOnce = false;
};

}  // namespace engine

/*
 * Reduces three input flags and the widget's interactability to one state, and fades the target
 * graphic to the colour for it. The pointer and selection handlers set or clear a flag and call
 * ApplyState, which works out the state anew and starts a fade when it differs from the one last
 * shown. LateUpdate makes the same call, so a change that raises no event, such as a canvas group
 * being switched off, is picked up too.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"

namespace engine {

void ColorBlock::Reflect(Reflector& r) {
    r.Field("normalColor", normalColor);
    r.Field("highlightedColor", highlightedColor);
    r.Field("pressedColor", pressedColor);
    r.Field("selectedColor", selectedColor);
    r.Field("disabledColor", disabledColor);
    r.Field("colorMultiplier", colorMultiplier);
    r.Field("fadeDuration", fadeDuration);
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // Climbs from this object to the root. The first enabled group that blocks input decides
    // against it; a group with ignoreParentGroups ends the climb, so groups above it have no say.
    for (Transform* t = transform(); t; t = t->parent()) {
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

SelectionState Selectable::currentSelectionState() const {
    // The order of the tests is the priority: a widget that is pressed, selected and hovered at
    // once reports Pressed.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown) return SelectionState::Pressed;
    if (hasSelection) return SelectionState::Selected;
    if (pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() { EventSystem::SetSelectedGameObject(gameObject()); }

void Selectable::ApplyState(bool instant) {
    SelectionState s = currentSelectionState();
    // Without this test LateUpdate would restart the fade on each frame. `shownOnce` lets the
    // first call through even when the state equals the initial Normal.
    if (shownOnce && s == shown && !instant) return;
    shown = s;
    shownOnce = true;
    Graphic* g = targetGraphic.get();
    if (transition != SelectableTransition::ColorTint || !g) return;
    Color c = colors.normalColor;
    switch (s) {
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
        case SelectionState::Normal: break;
    }
    // Alpha is scaled as well: a multiplier of 0.5 takes the default disabled alpha from 0.502 to
    // 0.251.
    c = {c.r * colors.colorMultiplier, c.g * colors.colorMultiplier, c.b * colors.colorMultiplier, c.a * colors.colorMultiplier};
    g->CrossFadeColor(c, instant ? 0.f : colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Not guarded by IsInteractable, so a press still ends when the widget was disabled while
    // held.
    pointerDown = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside = false;
    ApplyState(false);
}

void Selectable::OnSelect() {
    hasSelection = true;
    ApplyState(false);
}

void Selectable::OnDeselect() {
    hasSelection = false;
    ApplyState(false);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic.Reset(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    (void)EventSystem::current();
    ApplyState(true);
}

void Selectable::OnDisable() {
    pointerDown = pointerInside = hasSelection = false;
    // Forces the next ApplyState to apply its colour, whatever was shown before.
    shownOnce = false;
}

void Selectable::LateUpdate() { ApplyState(false); }

void Selectable::Reflect(Reflector& r) {
    r.Field("interactable", interactable);
    r.Field("transition", transition);
    r.Field("colors", colors);
    r.Field("targetGraphic", targetGraphic);
}

}  // namespace engine

/*
 * Places a panel on the anchored position of its shown or hidden marker, in one step, and
 * remembers which of the two was asked for last.
 */
#include "menus/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace starcue {

void Popup::Start() {
    init();
    if (!popup) popup = gameObject();
}

void Popup::init() {
    rectTransform = gameObject()->rectTransform();
    isShown = false;
}

void Popup::showPopup() {
    if (popup && !popup->activeSelf()) popup->SetActive(true);
    // Showing may come before Start has stored the rectangle, so it is fetched here when absent.
    if (!rectTransform) rectTransform = gameObject()->rectTransform();
    if (rectTransform && showPos) rectTransform->anchoredPosition = showPos->anchoredPosition;
    // Set even when a marker is missing and the panel did not move.
    isShown = true;
}

void Popup::hidePopup() {
    if (rectTransform && hidePos) rectTransform->anchoredPosition = hidePos->anchoredPosition;
    isShown = false;
}

void Popup::ReShow() { StartCoroutine(ReShowRoutine()); }

engine::Routine Popup::ReShowRoutine() {
    // Hiding leaves the object active.
    hidePopup();
    co_await engine::WaitForSeconds(0.2f);
    showPopup();
}

void Popup::MoveGuiElement(float x, float y) {
    if (rectTransform) rectTransform->anchoredPosition = {x, y};
}

void Popup::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("hidePos", hidePos);
    r.Field("showPos", showPos);
    r.Field("popup", popup);
    r.Method("showPopup", &Popup::showPopup, this);
    r.Method("hidePopup", &Popup::hidePopup, this);
    r.Method("ReShow", &Popup::ReShow, this);
}

}  // namespace starcue

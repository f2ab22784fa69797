/*
 * Turns lane events into animator trigger names and manages the drawing order and alpha of two
 * sprite layers. Awake captures the layers' orders as a base, and the offset methods compute from
 * that base, so it must be captured again when the sprites or their intended orders change.
 * Missing animators and sprites are skipped.
 */
#include "play/TapAreaController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/FormatUtility.h"

namespace starcue {

namespace {

std::string Prefix(bool secondArea) { return secondArea ? "NoteUp" : ""; }

// The second modulo keeps negative lanes in range: lane 5 gives 1, and lane -1 gives -1, then 3.
std::string LaneDigit(int lane) { return std::to_string(((lane % 4) + 4) % 4); }

// The empty case is handled first because min_element would return the end iterator, which must
// not be dereferenced.
int Smallest(const std::vector<int>& orders) { return orders.empty() ? 0 : *std::min_element(orders.begin(), orders.end()); }

}  // namespace

const std::vector<std::string>& TapAreaController::keyList() {
    static const std::vector<std::string> keys{"left", "down", "up", "right"};
    return keys;
}

void TapAreaController::Awake() { PrepareSortingOrderLayer(); }

void TapAreaController::Start() {
    // An animator assigned beforehand wins; otherwise the one on this object is used, and it may
    // still be null.
    if (!animator) animator = GetComponent<engine::Animator>();
}

void TapAreaController::Trigger(const std::string& name) {
    if (animator) animator->SetTrigger(name);
}

// Clears start and end triggers of both tap areas before a new one is set, so an earlier hold does
// not compete with it. Names the animator lacks are skipped, since a controller need not define
// the second area's triggers.
void TapAreaController::ResetHoldTriggers(int lane) {
    if (!animator) return;
    for (const char* kind : {"LongTouch", "EndLongTouch", "NoteUpLongTouch", "NoteUpEndLongTouch"}) {
        const std::string name = kind + std::to_string(lane);
        if (FormatUtility::HasAnimParameter(name, animator.get())) animator->ResetTrigger(name);
    }
}

void TapAreaController::PlayTouchAnim(int lane, bool secondArea) { Trigger(Prefix(secondArea) + "Touch" + LaneDigit(lane)); }

void TapAreaController::StartLongTouchAnim(int lane, bool secondArea) {
    ResetHoldTriggers(lane);
    Trigger(Prefix(secondArea) + "LongTouch" + LaneDigit(lane));
}

void TapAreaController::EndLongTouchAnim(int lane, bool secondArea) {
    ResetHoldTriggers(lane);
    Trigger(Prefix(secondArea) + "EndLongTouch" + LaneDigit(lane));
}

void TapAreaController::PlayMissAnim(int lane, bool secondArea) { Trigger(Prefix(secondArea) + "Miss" + LaneDigit(lane)); }

// Sets an absolute order and leaves the base orders alone, so a later offset call overwrites it.
void TapAreaController::ChangeLayer1(int order) {
    for (const auto& renderer : sNotesLayer1) {
        if (renderer) renderer->sortingOrder = order;
    }
}

void TapAreaController::ChangeLayer2(int order) {
    for (const auto& renderer : sNotesLayer2) {
        if (renderer) renderer->sortingOrder = order;
    }
}

void TapAreaController::PrepareSortingOrderLayer() {
    baseOrdersLayer1.clear();
    baseOrdersLayer2.clear();
    // An empty slot is stored as 0 to keep base orders and sprites at matching indices.
    for (const auto& renderer : sNotesLayer1) baseOrdersLayer1.push_back(renderer ? renderer->sortingOrder : 0);
    for (const auto& renderer : sNotesLayer2) baseOrdersLayer2.push_back(renderer ? renderer->sortingOrder : 0);
}

// Adds to the base and not to the current order, so repeated calls do not pile up: base 5 with
// offset 10 gives 15, then offset 2 gives 7. Sprites added after the capture have no base order
// and are left alone.
void TapAreaController::ChangeSortingOrderLayer1ByOffset(int offset) {
    for (size_t i = 0; i < sNotesLayer1.size() && i < baseOrdersLayer1.size(); ++i) {
        if (sNotesLayer1[i]) sNotesLayer1[i]->sortingOrder = baseOrdersLayer1[i] + offset;
    }
}

void TapAreaController::ChangeSortingOrderLayer2ByOffset(int offset) {
    for (size_t i = 0; i < sNotesLayer2.size() && i < baseOrdersLayer2.size(); ++i) {
        if (sNotesLayer2[i]) sNotesLayer2[i]->sortingOrder = baseOrdersLayer2[i] + offset;
    }
}

void TapAreaController::UpdateTransparent(float alpha) {
    for (const auto* layer : {&sNotesLayer1, &sNotesLayer2}) {
        for (const auto& renderer : *layer) {
            if (renderer) renderer->color.a = alpha;
        }
    }
}

// Reads the captured base, so offsets do not show here. An empty slot counts as 0: orders 5 and 7
// plus an empty slot give 0.
int TapAreaController::SortingOrderLayer1() const { return Smallest(baseOrdersLayer1); }
int TapAreaController::SortingOrderLayer2() const { return Smallest(baseOrdersLayer2); }

bool TapAreaController::IsLayerSprite(const engine::Transform* child) const {
    for (const auto* layer : {&sNotesLayer1, &sNotesLayer2}) {
        for (const auto& renderer : *layer) {
            if (renderer && renderer->transform() == child) return true;
        }
    }
    return false;
}

// The base orders are left out because Awake derives them from the sprites.
void TapAreaController::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("animator", animator);
    r.Field("sNotesLayer1", sNotesLayer1);
    r.Field("sNotesLayer2", sNotesLayer2);
}

}  // namespace starcue

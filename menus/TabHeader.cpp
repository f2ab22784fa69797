/*
 * Switching a tab on goes through its controller first, which switches every collected tab off,
 * and only then applies the new state to the tab itself.
 */
#include "menus/TabHeader.h"

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "foundation/GameConfig.h"

namespace starcue {

void TabHeader::Start() {
    if (!controller) controller = gameObject()->GetComponentInParent<TabController>(true);
}

void TabHeader::setActive(bool value) {
    // Only a change from off to on clears the group. DisableAllTab calls back with false, which
    // fails this test, so the two methods cannot recurse endlessly. A tab that has no controller
    // yet leaves the others as they are.
    if (controller && value && !active) controller->DisableAllTab();
    active = value;
    for (auto& object : listObjActive) {
        if (object) object->SetActive(value);
    }
    if (objInActive) objInActive->SetActive(!value);
    if (text) text->color = value ? GameConfig::mainColor : engine::Color::white();
}

void TabHeader::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("active", active);
    r.Field("listObjActive", listObjActive);
    r.Field("objInActive", objInActive);
    r.Field("text", text);
}

void TabController::Init() {
    tabs.clear();
    for (TabHeader* tab : gameObject()->GetComponentsInChildren<TabHeader>(true)) tabs.emplace_back(tab);
}

void TabController::DisableAllTab() {
    for (auto& tab : tabs) {
        if (tab) tab->setActive(false);
    }
}

void TabController::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("tabs", tabs);
}

}  // namespace starcue

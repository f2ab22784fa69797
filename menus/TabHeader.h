#pragma once
// Tabs that behave as radio buttons: a TabController collects every TabHeader below it, and
// switching one tab on switches the others off. An active tab shows its objects, hides its
// inactive look and colours its label with GameConfig::mainColor; an inactive one the opposite,
// with a white label.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "stage/SelectionPorts.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace starcue {

class TabController;

// It is also the tab of a selection list (ISelectionTab).
class TabHeader : public engine::Component, public ISelectionTab {
    ENGINE_COMPONENT(TabHeader)

public:
    void setActive(bool value) override;

    void Start() override;
    void Reflect(engine::Reflector& r) override;

    bool active = false;
    std::vector<engine::Ref<engine::GameObject>> listObjActive;
    engine::Ref<engine::GameObject> objInActive;  // may be none
    engine::Ref<engine::Text> text;               // may be none
    engine::Ref<TabController> controller;        // found among its parents when it starts
};

class TabController : public engine::Component {
    ENGINE_COMPONENT(TabController)

public:
    // Collects every tab below, inactive ones included.
    void Init();
    void DisableAllTab();

    void Start() override { Init(); }
    void Reflect(engine::Reflector& r) override;

    std::vector<engine::Ref<TabHeader>> tabs;
};

}  // namespace starcue

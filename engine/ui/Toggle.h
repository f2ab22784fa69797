#pragma once
// An on/off widget: a click flips it (a toggle group may refuse to switch its last one off),
// onValueChanged reports the new state, and its graphic (the check mark) shows only while on.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Toggle)

    Ref<Graphic> graphic;  // shown while on
    SceneEvent<bool> onValueChanged;

    bool isOn() const { return on; }
    void SetIsOn(bool value);  // notifies when it changes
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return toggleGroup.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();
    bool on = true;
    Ref<ToggleGroup> toggleGroup;
};

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup final : public Component {
    ENGINE_COMPONENT(ToggleGroup)

    bool allowSwitchOff = false;

    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Switches on the first toggle when none is on and switching off is not allowed.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }
    void Reflect(Reflector& r) override;

private:
    std::vector<Ref<Toggle>> toggles;
};

}  // namespace engine

/*
 * Switches a toggle between on and off and lets a group hold its members to one on at a time.
 * Clicks and setters meet in Toggle::Set, which asks the group's rule first, stores the state, has
 * the group switch the others off, and then notifies. Toggles join their group while enabled and
 * leave it when disabled, so the group's list holds its active members.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/render/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    // Besides avoiding repeated events, this ends a listener's attempt to set the same state
    // again.
    if (on == value) return;
    ToggleGroup* g = toggleGroup.get();
    if (g && !value && !g->allowSwitchOff && isActiveAndEnabled()) {
        // The last one on stays on.
        bool another = false;
        // Looks for some other toggle in the group that is on; if there is none, the request to
        // switch off is dropped without an event.
        for (Toggle* t : g->ActiveToggles()) another |= t != this;
        if (!another) return;
    }
    on = value;
    // The others go off before this toggle's own event, so its listeners already see a settled
    // group.
    if (g && on && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    // Zero duration makes the mark jump to its new alpha instead of fading.
    if (Graphic* g = graphic.get()) g->CrossFadeAlpha(on ? 1.f : 0.f, 0.f, true);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    // Leaves the old group first, so a toggle is not listed in two groups.
    if (ToggleGroup* old = toggleGroup.get()) old->UnregisterToggle(this);
    toggleGroup.Reset(newGroup);
    if (newGroup && isActiveAndEnabled()) {
        newGroup->RegisterToggle(this);
        // A toggle that arrives switched on wins over the members already on.
        if (on) newGroup->NotifyToggleOn(this, true);
    }
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!on);
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = toggleGroup.get()) {
        g->RegisterToggle(this);
        if (on) g->NotifyToggleOn(this, true);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = toggleGroup.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Field("isOn", on);
    r.Field("graphic", graphic);
    r.Field("group", toggleGroup);
    r.Field("onValueChanged", onValueChanged);
    r.Method("SetIsOn", &Toggle::SetIsOn, this);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::none_of(toggles.begin(), toggles.end(), [t](const Ref<Toggle>& r) { return r.get() == t; })) toggles.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Dead references are swept out along with the leaving toggle.
    std::erase_if(toggles, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (auto& ref : toggles) {
        Toggle* t = ref.get();
        if (t && t != toggle && t->isOn()) {
            // Writes the field directly, so neither the last-one-on rule nor a nested group
            // notification comes into play.
            t->on = false;
            t->ShowGraphic();
            if (sendCallback) t->onValueChanged.Invoke(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& ref : toggles) {
        if (Toggle* t = ref.get(); t && t->isOn()) out.push_back(t);
    }
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto list = ActiveToggles();
    return list.empty() ? nullptr : list.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool saved = allowSwitchOff;
    // Lifts the rule for the loop; otherwise Set would refuse to switch off the last toggle. The
    // saved setting is restored afterwards.
    allowSwitchOff = true;
    for (auto& ref : toggles) {
        if (Toggle* t = ref.get()) t->Set(false, sendCallback);
    }
    allowSwitchOff = saved;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn() || toggles.empty()) return;
    // Takes the first toggle registered and notifies its listeners as a click would.
    if (Toggle* t = toggles.front().get()) t->SetIsOn(true);
}

void ToggleGroup::Reflect(Reflector& r) { r.Field("allowSwitchOff", allowSwitchOff); }

}  // namespace engine

/*
 * Shows or hides two optional button groups, and makes the component reachable through a shared
 * instance slot that is filled when it awakes.
 */
#include "play/TapAreaGroupButton.h"

#include "foundation/SingletonSlot.h"

namespace starcue {

TapAreaGroupButton* TapAreaGroupButton::ins() { return singleton_detail::InstanceOf<TapAreaGroupButton>().get(); }

void TapAreaGroupButton::Awake() {
    // A component that awakes later replaces the earlier one in the slot; before the first Awake
    // there is no instance to rely on.
    singleton_detail::InstanceOf<TapAreaGroupButton>() = this;
    SetGroupLeftActive(false);
    SetGroupRightActive(false);
}

void TapAreaGroupButton::SetGroupLeftActive(bool active) {
    // An unassigned group is skipped, so a layout may have just one.
    if (groupButtonLeft) groupButtonLeft->SetActive(active);
}

void TapAreaGroupButton::SetGroupRightActive(bool active) {
    if (groupButtonRight) groupButtonRight->SetActive(active);
}

void TapAreaGroupButton::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("groupButtonLeft", groupButtonLeft);
    r.Field("groupButtonRight", groupButtonRight);
}

}  // namespace starcue

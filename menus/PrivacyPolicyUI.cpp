/*
 * Decides at start, by whether the configured address is empty, if the button's object is active,
 * and passes that same address on when clicked.
 */
#include "menus/PrivacyPolicyUI.h"

#include "engine/core/GameObject.h"
#include "foundation/ConfiguredAddress.h"
#include "foundation/GameConfig.h"

namespace starcue {

void PrivacyPolicyUI::Start() { gameObject()->SetActive(!GameConfig::PRIVACY_POLICY_URL.empty()); }

void PrivacyPolicyUI::OnClick() { ConfiguredAddress::Open(GameConfig::PRIVACY_POLICY_URL); }

void PrivacyPolicyUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Method("OnClick", &PrivacyPolicyUI::OnClick, this);
}

}  // namespace starcue

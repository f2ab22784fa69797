#pragma once
// The privacy-policy button: present only while PRIVACY_POLICY_URL is set, and it opens that
// address (an https one only, as every configured address).
#include "engine/core/Component.h"

namespace starcue {

class PrivacyPolicyUI final : public engine::Component {
    ENGINE_COMPONENT(PrivacyPolicyUI)

public:
    void OnClick();

    void Start() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace starcue

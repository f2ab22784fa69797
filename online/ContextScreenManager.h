#pragma once
// The advertising consent step of the start-up. With IS_GDPR_ENABLE above 0 the player is asked
// first (the platform's consent request stands for the advertising service's consent form), and
// the advertising service starts once that is answered, whatever the answer; otherwise it starts
// at once. Folders below online/ reach it as their IAdvertConsent.
#include "foundation/OnlineServices.h"

namespace starcue {

class ContextScreenManager final : public IAdvertConsent {
public:
    static ContextScreenManager& Instance();

    void Init() override;
};

}  // namespace starcue

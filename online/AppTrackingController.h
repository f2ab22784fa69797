#pragma once
// The tracking-consent step. There is no consent until the platform granted it, so requests
// that carry the player's identifiers wait for this step and go out only after a yes
// (WebApiClientBase). The home screen's start-up runs it; platforms without a prompt answer as
// the engine's consent service does.
#include <functional>

#include "engine/core/Component.h"

namespace starcue {

class AppTrackingController final : public engine::Component {
    ENGINE_COMPONENT(AppTrackingController)

public:
    // Asks the platform once; later calls answer what it said. `done(granted)` runs on a later
    // frame.
    static void StartTracking(std::function<void(bool)> done = {});
    static bool HasConsent();
};

}  // namespace starcue

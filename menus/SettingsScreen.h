#pragma once
// Builds the settings screen: a scrolling panel of check-box rows, left/right selectors, the
// audio output buttons and the two data buttons, with the settings controller wired to them
// (and, in developer builds only, the hidden developer group).
namespace engine {
class Transform;
}

namespace starcue {

class SettingController;

class SettingsScreen {
public:
    static constexpr const char* kName = "Settings";

    // The screen under `canvas` (an interface canvas), filling it; shown at once.
    static SettingController* Build(engine::Transform* canvas);
};

}  // namespace starcue

#pragma once
// The dialog shown once per installation after a play over Bluetooth: it offers the listening
// calibration and, on "yes", opens the settings screen with it over whatever is showing.
#include <string>

#include "engine/core/Object.h"
#include "stage/Dialog.h"

namespace engine {
class GameObject;
}

namespace starcue {

class RecommendAdjustLatencyDialog : public Dialog {
    ENGINE_COMPONENT(RecommendAdjustLatencyDialog)

public:
    // Whether the end of a play of `songId` shows the dialog: the latency switch is on, it was
    // never shown (PrefsStore::IsLatencyDialogShown; the caller sets it once shown), a Bluetooth
    // output is connected, the song is not the tutorial and the current mode allows it.
    static bool ShouldRecommend(const std::string& songId);

    // Opens the settings screen and the listening calibration and moves on to the next line;
    // without both in the scene the dialog ends.
    void OnClickYes();

    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::GameObject> buttonYes;
    engine::Ref<engine::GameObject> buttonNo;
    engine::Ref<engine::GameObject> buttonContinue;
};

}  // namespace starcue

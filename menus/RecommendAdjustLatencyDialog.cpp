/*
 * Decides whether a finished play should offer the latency calibration, and answers the dialog's
 * yes button by moving the settings screen into the visible hierarchy, activating it and advancing
 * the dialog to its next line. The two settings objects are looked up in the scene at each click
 * rather than kept.
 */
#include "menus/RecommendAdjustLatencyDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "foundation/GameConfig.h"
#include "foundation/PlayOptions.h"
#include "foundation/PrefsStore.h"
#include "menus/SettingAdjustLatencyAudioController.h"
#include "menus/SettingController.h"
#include "play/GameController.h"
#include "play/HealthBar.h"
#include "songs/BluetoothAudioProbe.h"
#include "songs/Song.h"

namespace starcue {

bool RecommendAdjustLatencyDialog::ShouldRecommend(const std::string& songId) {
    const PlayOptions* options = PlayOptions::Current();
    // Evaluation stops at the first false term: options is tested before it is dereferenced, and
    // the Bluetooth probe runs only when everything else has passed.
    return GameConfig::ADJUST_LATENCY_ENABLE > 0 && !PrefsStore::IsLatencyDialogShown() && songId != Song::TutorialId &&
           options && options->CanShowRecommendAdjustLatencyAudioDialog() && BluetoothAudioProbe::IsBluetoothOutputConnected();
}

void RecommendAdjustLatencyDialog::OnClickYes() {
    // The argument true lets the search find inactive objects, which both screens may be until
    // this click.
    SettingController* settings = engine::FindObjectOfType<SettingController>(true);
    SettingAdjustLatencyAudioController* calibration = engine::FindObjectOfType<SettingAdjustLatencyAudioController>(true);
    if (!settings || !calibration) {
        End();
        return;
    }
    // Over the play's interface in a play, else beside the canvas this dialog sits in.
    engine::Transform* parent = nullptr;
    GameController* play = GameController::THIS();
    if (play && play->healthBar) {
        parent = play->healthBar->transform()->parent();
    } else if (engine::Transform* own = transform()->parent()) {
        parent = own->parent();
    }
    // With no parent found this is null, which leaves the settings at the top of the scene.
    settings->transform()->SetParent(parent);
    settings->gameObject()->SetActive(true);
    calibration->gameObject()->SetActive(true);
    NextLine();
    if (buttonYes) buttonYes->SetActive(false);
    if (buttonNo) buttonNo->SetActive(false);
    if (buttonContinue) buttonContinue->SetActive(true);
}

void RecommendAdjustLatencyDialog::Reflect(engine::Reflector& r) {
    Dialog::Reflect(r);
    r.Field("buttonYes", buttonYes);
    r.Field("buttonNo", buttonNo);
    r.Field("buttonContinue", buttonContinue);
    r.Method("OnClickYes", &RecommendAdjustLatencyDialog::OnClickYes, this);
}

}  // namespace starcue

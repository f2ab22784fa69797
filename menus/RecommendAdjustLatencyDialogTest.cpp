/*
 * Checks when the calibration dialog is recommended and what its yes button does to the scene. The
 * fixture publishes its own PlayOptions as the current selection and builds small object trees: a
 * dialog inside a canvas, and a hidden settings screen that holds a hidden calibration. The first
 * test varies one condition at a time; the others click yes during a play, outside a play and with
 * no settings screen, then look at parents, active flags and the dialog's text.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "foundation/PlayOptions.h"
#include "foundation/PrefsStore.h"
#include "menus/LatencyTestSupport.h"
#include "menus/RecommendAdjustLatencyDialog.h"
#include "menus/SettingAdjustLatencyAudioController.h"
#include "play/GameController.h"
#include "play/HealthBar.h"

namespace starcue {
namespace {

class RecommendAdjustLatencyDialogTest : public testing::LatencyTest {
protected:
    void SetUp() override {
        LatencyTest::SetUp();
        // The published pointer refers to a member of this fixture, so it is valid only while the
        // fixture lives; TearDown withdraws it before the member is destroyed.
        PlayOptions::SetCurrent(&options);
    }
    void TearDown() override {
        PlayOptions::SetCurrent(nullptr);
        LatencyTest::TearDown();
    }

    // A dialog two lines long inside a canvas inside `root`, showing its question.
    RecommendAdjustLatencyDialog* MakeDialog(engine::GameObject* root) {
        // The canvas level matters: OnClickYes climbs from the dialog to its canvas and then to
        // the canvas's parent, which is `root` here.
        engine::GameObject* canvas = engine::GameObject::Create("canvas", root->transform());
        auto* dialog = engine::GameObject::Create("dialog", canvas->transform())->AddComponent<RecommendAdjustLatencyDialog>();
        // Each line starts with a ":bf:" tag that is not part of the typed text, so the second one
        // is expected as "Tap done when it sounds right."
        dialog->lines = {":bf:Calibrate?", ":bf:Tap done when it sounds right."};
        dialog->lineIndex = 0;  // the question is shown
        dialog->dialogText = engine::GameObject::Create("text", dialog->transform())->AddComponent<engine::Text>();
        dialog->buttonYes = engine::GameObject::Create("yes", dialog->transform());
        dialog->buttonNo = engine::GameObject::Create("no", dialog->transform());
        dialog->buttonContinue = engine::GameObject::Create("continue", dialog->transform());
        // Matches a dialog that still waits for yes or no; the click has to swap the three
        // buttons.
        dialog->buttonContinue->SetActive(false);
        return dialog;
    }
    // The settings screen with its listening calibration, both hidden, under `parent`.
    engine::GameObject* MakeSettings(engine::Transform* parent) {
        engine::GameObject* settings = engine::GameObject::Create("settings", parent);
        // Hidden at both levels, so a test that finds the calibration active in the hierarchy
        // proves that both objects were activated.
        settings->SetActive(false);
        settings->AddComponent<SettingController>();
        calibration = engine::GameObject::Create("calibration", settings->transform());
        calibration->SetActive(false);
        calibration->AddComponent<SettingAdjustLatencyAudioController>();
        return settings;
    }

    PlayOptions options;
    engine::GameObject* calibration = nullptr;
};

TEST_F(RecommendAdjustLatencyDialogTest, RecommendedOnceAfterABluetoothPlayOfAnotherSongInAModeThatAllowsIt) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool shown;
    };
    const Case cases[] = {
        {"every condition met", [] {}, true},
        {"switched off", [] { GameConfig::ADJUST_LATENCY_ENABLE = 0; }, false},
        {"already shown once", [] { PrefsStore::SetLatencyDialogShown(1); }, false},
        {"no Bluetooth output", [this] { ConnectBluetooth(false); }, false},
        {"a mode without it", [this] { options.gameMode = GameMode::FreePlayLandscape; }, false},
        {"no play selection", [] { PlayOptions::SetCurrent(nullptr); }, false},
    };
    // Each pass first restores every condition to the passing state and then applies one change,
    // so a failing case points at that one condition and the order of the table does not matter.
    for (const auto& c : cases) {
        GameConfig::ADJUST_LATENCY_ENABLE = 1;
        PrefsStore::SetLatencyDialogShown(0);
        ConnectBluetooth(true);
        options.gameMode = GameMode::FreePlay;
        PlayOptions::SetCurrent(&options);
        c.change();
        EXPECT_EQ(RecommendAdjustLatencyDialog::ShouldRecommend("pocket-bell"), c.shown) << c.what;
    }
    EXPECT_FALSE(RecommendAdjustLatencyDialog::ShouldRecommend("tutorial"));
}

TEST_F(RecommendAdjustLatencyDialogTest, YesInAPlayOpensTheCalibrationOverThePlaysInterface) {
    ConnectBluetooth(true);
    engine::GameObject* scene = engine::GameObject::Create("GameScene");
    auto* play = scene->AddComponent<GameController>();
    engine::GameObject* ui = engine::GameObject::Create("ui", scene->transform());
    // The health bar's parent `ui` is the expected target. The dialog's canvas sits directly under
    // `scene`, so the route used outside a play would give `scene` and the parent check below
    // tells the two apart.
    play->healthBar = engine::GameObject::Create("health", ui->transform())->AddComponent<HealthBar>();
    RecommendAdjustLatencyDialog* dialog = MakeDialog(scene);
    // Created without a parent, so the parent found after the click can only come from the click.
    engine::GameObject* settings = MakeSettings(nullptr);

    dialog->OnClickYes();
    EXPECT_EQ(settings->transform()->parent(), ui->transform());
    EXPECT_TRUE(settings->activeInHierarchy());
    EXPECT_TRUE(calibration->activeInHierarchy());
    // Nothing here selects a device by hand; the value has to follow from opening the screens with
    // Bluetooth connected.
    EXPECT_EQ(SettingController::CurrentAudioOutputDeviceSelected, "bluetooth");
    EXPECT_EQ(dialog->currentText, "Tap done when it sounds right.") << "the next line is being typed";
    EXPECT_FALSE(dialog->buttonYes->activeSelf());
    EXPECT_FALSE(dialog->buttonNo->activeSelf());
    EXPECT_TRUE(dialog->buttonContinue->activeSelf());
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
}

TEST_F(RecommendAdjustLatencyDialogTest, YesOutsideAPlayPutsTheSettingsBesideTheDialogsCanvas) {
    engine::GameObject* menu = engine::GameObject::Create("Menu");
    RecommendAdjustLatencyDialog* dialog = MakeDialog(menu);
    // No GameController is created here, so the parent has to come from the dialog's own
    // ancestors: dialog, canvas, then `menu`.
    engine::GameObject* settings = MakeSettings(nullptr);
    dialog->OnClickYes();
    EXPECT_EQ(settings->transform()->parent(), menu->transform());
    EXPECT_TRUE(calibration->activeInHierarchy());
}

TEST_F(RecommendAdjustLatencyDialogTest, WithoutTheSettingsScreenTheDialogEnds) {
    RecommendAdjustLatencyDialog* dialog = MakeDialog(engine::GameObject::Create("Menu"));
    int ended = 0;
    dialog->onEnd = [&ended] { ++ended; };
    dialog->OnClickYes();
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(ended, 1);
    // The callback is emptied as well as called, so ending the dialog again could not report a
    // second end.
    EXPECT_FALSE(dialog->onEnd);
}

}  // namespace
}  // namespace starcue

// Both calibration screens opened over a paused play and over menu music.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Text.h"
#include "menus/LatencyTestSupport.h"
#include "menus/SettingAdjustLatencyAudioController.h"
#include "menus/SettingMusicDelayController.h"
#include "play/GameController.h"
#include "songs/AudioManager2.h"
#include "songs/MapData.h"

namespace starcue {
namespace {

// Runs the same checks on both calibration screens, since each must set the world aside on opening
// and put it back on closing.
class LatencyCalibrationTest : public testing::LatencyTest {
protected:
    // The name serves as both the object's name and the trace of a failed check; `add` attaches
    // the screen's component.
    struct Screen {
        const char* name;
        std::function<void(engine::GameObject*)> add;
    };
    static std::vector<Screen> Screens() {
        return {
            {"listening", [](engine::GameObject* g) { g->AddComponent<SettingAdjustLatencyAudioController>(); }},
            {"tapping", [](engine::GameObject* g) { g->AddComponent<SettingMusicDelayController>(); }},
        };
    }
    static engine::GameObject* MakeScreen(const Screen& kind) {
        engine::GameObject* screen = engine::GameObject::Create(kind.name);
        // Inactive before the component is added, so the screen opens when a test activates it and
        // not while it is being made.
        screen->SetActive(false);
        kind.add(screen);
        return screen;
    }
};

TEST_F(LatencyCalibrationTest, OverAPausedPlayTheStageHidesAndTimeRunsUntilTheScreenCloses) {
    engine::GameObject* scene = engine::GameObject::Create("GameScene");
    auto* play = scene->AddComponent<GameController>();
    engine::GameObject* stage = engine::GameObject::Create("Stage", scene->transform());
    play->mapData = stage->AddComponent<MapData>();
    // The PAUSE state is what makes LatencyCalibration treat this play as paused; with another
    // state it touches neither the stage nor the time scale.
    play->gameState = GameState::PAUSE;
    engine::Time::SetTimeScale(0.f);

    for (const Screen& kind : Screens()) {
        SCOPED_TRACE(kind.name);
        engine::GameObject* screen = MakeScreen(kind);
        screen->SetActive(true);
        EXPECT_FALSE(stage->activeSelf());
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        engine::Engine::RunFrames(2, 0.1);
        screen->SetActive(false);
        EXPECT_TRUE(stage->activeSelf());
        EXPECT_EQ(engine::Time::timeScale(), 0.f);
        // Destroyed at once, so the first kind of screen is gone before the second one opens.
        engine::Object::DestroyImmediate(screen);
    }

    // A running play is left alone.
    play->gameState = GameState::PLAYING;
    // With the state at PLAYING, a time scale of 1 must survive both the opening and the closing;
    // a wrongly applied Leave would stop time here.
    engine::Time::SetTimeScale(1.f);
    engine::GameObject* screen = MakeScreen(Screens()[0]);
    screen->SetActive(true);
    screen->SetActive(false);
    EXPECT_TRUE(stage->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(LatencyCalibrationTest, MenuMusicPausesWhileAScreenShowsAndResumesOnlyIfItWasPlaying) {
    engine::AudioPcm pcm;
    pcm.channels = 1;
    pcm.frequency = 48000;
    // 48000 samples a second for 5 seconds in one channel: 240000 samples.
    pcm.samples.assign(48000 * 5, 0.1f);
    // The test owns the clip and the manager is handed a plain pointer, so the clip has to live
    // until the last StopBGM below.
    std::unique_ptr<engine::AudioClip> menu = engine::AudioClip::FromPcm("menu", std::move(pcm));
    AudioManager2* audio = AudioManager2::Instance();

    for (const Screen& kind : Screens()) {
        SCOPED_TRACE(kind.name);
        audio->PlayBGMusic(menu.get(), false);
        engine::GameObject* screen = MakeScreen(kind);
        screen->SetActive(true);
        EXPECT_FALSE(audio->IsPlayingBGM());
        screen->SetActive(false);
        EXPECT_TRUE(audio->IsPlayingBGM());

        // The same screen opens a second time, now over silence, so a "was playing" answer kept
        // from its first visit would show up as music starting.
        audio->StopBGM();
        screen->SetActive(true);
        screen->SetActive(false);
        EXPECT_FALSE(audio->IsPlayingBGM()) << "music that was off stays off";
        engine::Object::DestroyImmediate(screen);
    }
}

TEST_F(LatencyCalibrationTest, ClosingAScreenRefreshesTheSettingsScreen) {
    engine::GameObject* settingsScreen = engine::GameObject::Create("Settings");
    // Kept inactive until its label is set, so the first refresh has a text to write to.
    settingsScreen->SetActive(false);
    auto* settings = settingsScreen->AddComponent<SettingController>();
    settings->txtDelayTime = engine::GameObject::Create("delay", settingsScreen->transform())->AddComponent<engine::Text>();
    settingsScreen->SetActive(true);
    // The parent is already active, so this screen opens as soon as the component is added.
    auto* calibration = engine::GameObject::Create("Calibration", settingsScreen->transform())->AddComponent<SettingAdjustLatencyAudioController>();
    EXPECT_EQ(settings->txtDelayTime->text, "0ms");
    // Two steps take the text from 0ms to 20ms, 10 ms for each.
    calibration->InCreaseOffsetTime();
    calibration->InCreaseOffsetTime();
    calibration->OnClickButtonDone();
    EXPECT_EQ(settings->txtDelayTime->text, "20ms");
}

}  // namespace
}  // namespace starcue

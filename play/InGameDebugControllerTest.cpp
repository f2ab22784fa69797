// Developer builds: the in-game developer panel and the seeking time bar on a running play.
#if STARCUE_DEV_TOOLS

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "foundation/FormatUtility.h"
#include "play/GamePlayTestSupport.h"
#include "play/InGameDebugController.h"
#include "play/CosmeticChoices.h"
#include "play/PlayPorts.h"
#include "songs/MusicController.h"

namespace starcue {
namespace {

using testing::kFrame;

// Stands in for the cosmetic service: its loads finish at once, and a random cast leaves a
// recognisable "random-" entry in the store.
class RandomCast final : public ICosmeticChoices {
public:
    engine::Routine LoadCharacter(CharacterRole, engine::Component*) override { co_return; }
    void AttachChoice(CharacterRole, CharacterBase&) override {}
    engine::Routine LoadNoteTheme() override { co_return; }
    engine::Routine LoadTouchEffect() override { co_return; }
    engine::Routine LoadHealthBar() override { co_return; }
    engine::Routine LoadComboText() override { co_return; }
    engine::Routine LoadCountDown() override { co_return; }
    void SelectRandomCast(int index) override {
        engine::KeyValueStore::Default().SetString("InUseCharacter", "random-" + std::to_string(index));
    }
};

// Adds access to the active scene's name to the fixture for running plays.
class InGameDebugControllerTest : public testing::GamePlayTest {
protected:
    static std::string Scene() { return engine::SceneManager::ActiveSceneName(); }
};

TEST_F(InGameDebugControllerTest, TheFreePlayButtonRestartsAStorySongInFreePlay) {
    WriteSong({}, 20.f);
    LevelController* level = Wake();
    level->StartGame(GameMode::StoryMode, "test", false);
    engine::SceneManager::LoadScene(SceneController::SCENE_GAME());
    ASSERT_TRUE(RunUntil(MusicPlaying));
    // The Ref becomes null once the controller is destroyed, which lets the wait below tell a
    // restarted play from the old one.
    const engine::Ref<GameController> first(GameController::THIS());
    auto* panel = engine::GameObject::Create("DebugPanel")->AddComponent<InGameDebugController>();
    panel->DebugFreePlayGame();
    // Waits for both halves of the restart: the old controller gone and a new one in place. THIS()
    // alone could still return the old one.
    ASSERT_TRUE(RunUntil([&] { return !first && GameController::THIS(); }));
    EXPECT_EQ(level->gameMode, GameMode::FreePlay);
    EXPECT_EQ(level->GetCurrentSong()->id, "test");

    // A text that is no index leaves the play alone.
    auto* next = GameController::THIS()->gameObject()->AddComponent<InGameDebugController>();
    // The field is created by hand because DebugNextGame returns early without one, and the text
    // would then never be parsed.
    next->inputFieldNextGameIndex = engine::GameObject::Create("Index")->AddComponent<engine::InputField>();
    next->inputFieldNextGameIndex->SetText("two");
    next->DebugNextGame();
    EXPECT_NE(GameController::THIS()->gameState, GameState::PRE_GAME_OVER);
}

TEST_F(InGameDebugControllerTest, ChangingTheCastAlternatesBetweenARandomOneAndTheStoredOne) {
    // The flag is static and outlives a single play, so the test begins with it at false; the
    // first press then draws a random cast.
    testing::Keep<bool> random(GameController::isDebugCharacterRandom, false);
    RandomCast cast;
    ServicePort<ICosmeticChoices>::Provide([&] { return &cast; });
    WriteSong({}, 20.f);
    GameController* play = StartPlay();
    ASSERT_NE(play, nullptr);
    auto* panel = play->gameObject()->AddComponent<InGameDebugController>();
    engine::KeyValueStore& store = engine::KeyValueStore::Default();
    panel->DebugChangeCharacter();
    // rfind with position 0 tests the start of the text: 0 means that it begins with "random-".
    EXPECT_EQ(store.GetString("InUseCharacter", "default-bf").rfind("random-", 0), 0u);
    ASSERT_TRUE(RunUntil(MusicPlaying));
    // Uses the controller that is live now, since the earlier pointer need not survive the change
    // of cast.
    GameController::THIS()->gameObject()->AddComponent<InGameDebugController>()->DebugChangeCharacter();
    EXPECT_EQ(store.GetString("InUseCharacter", "default-bf"), "default-bf") << "the stored cast back";
    // The provider returns the address of the local cast, so it is withdrawn before that object
    // goes.
    ServicePort<ICosmeticChoices>::Clear();
}

TEST_F(InGameDebugControllerTest, TheTimeBarSeeksInsideTheSongsPartAndNotWhereItWasLeft) {
    WriteSong({}, 100.f);
    GameController* play = StartPlay();
    ASSERT_NE(play, nullptr);
    // Start 30 and end 90 give a part of 60 seconds inside a song of 100, so a seek that forgets
    // the start, or uses the whole length, lands elsewhere.
    play->musicController->currentSong.startTime = 30.f;
    play->musicController->currentSong.endTime = 90.f;
    engine::GameObject* object = engine::GameObject::Create("DebugTimeBar");
    auto* bar = object->AddComponent<DebugMusicTimebar>();
    bar->sliderTime = engine::GameObject::Create("Slider", object->transform())->AddComponent<engine::Slider>();
    bar->txtTime = engine::GameObject::Create("Time", object->transform())->AddComponent<engine::Text>();
    bar->txtTimeLeft = engine::GameObject::Create("Left", object->transform())->AddComponent<engine::Text>();
    // Runs the bar's Start, which attaches the listener to the slider. Without this frame the
    // texts would not follow SetValue.
    engine::Engine::RunFrames(1, kFrame);

    play->PauseGame();  // the bar follows the music only while it plays
    // Half of 60 seconds: 30 passed and 30 left. The music itself has not moved yet.
    bar->sliderTime->SetValue(0.5f);
    EXPECT_EQ(bar->txtTime->text, "30");
    EXPECT_EQ(bar->txtTimeLeft->text, FormatUtility::FormatClock(30));
    bar->Seek();
    EXPECT_NEAR(play->musicController->GetCurrentTimePlay(), 60.f, 0.05f) << "30 s into the part that starts at 30";
    // Moves the music behind the bar's back. If the next Seek acted on the unchanged slider, the
    // time would jump back to 60.
    play->musicController->SetTimePlayMusic(40.f);
    bar->Seek();  // released where it was: no seek
    EXPECT_NEAR(play->musicController->GetCurrentTimePlay(), 40.f, 0.05f);
}

}  // namespace
}  // namespace starcue

#endif  // STARCUE_DEV_TOOLS

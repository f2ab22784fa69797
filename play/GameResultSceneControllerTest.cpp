// The result scene's controller between plays: a story week played to its end through the
// result scene, the week-cleared panel and the next week; each way out taken once; the scene a
// play goes home to.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/DataTransaction.h"
#include "foundation/PrefsStore.h"
#include "play/GamePlayTestSupport.h"
#include "play/GameResultSceneController.h"
#include "play/PlayPorts.h"
#include "play/PlayResultRecord.h"
#include "play/PlayServices.h"

namespace starcue {
namespace {

using testing::kFrame;

// Counts the activities the result scene hands to the progression.
class ActivitySink final : public IPlayActivitySink {
public:
    void PushFinishedSong(std::shared_ptr<PlayResultRecord> record) override { finished.push_back(record); }
    void PushGameOver(std::shared_ptr<PlayResultRecord> record) override { lost.push_back(record); }
    std::vector<std::shared_ptr<PlayResultRecord>> finished, lost;
};

// Week1 holds two songs and week2 one, so "b" is the last song of its week and "c" the first song
// of the next.
class GameResultSceneControllerTest : public testing::GamePlayTest {
protected:
    // The base set-up runs first; the sink, the scene and the songs are then added on top of it,
    // before a test wakes the game state or loads a scene.
    void SetUp() override {
        GamePlayTest::SetUp();
        // The provider hands out the address of a member of this fixture, so it must not outlive
        // the test; TearDown clears it.
        ServicePort<IPlayActivitySink>::Provide([this] { return &sink; });
        // The result scene with its three panels, as its builder makes it.
        engine::SceneManager::Register(SceneController::SCENE_GAME_RESULT(), [] {
            // Just two panels are filled in below. The game-over panel and the boost offers stay
            // empty, which is the state the lost-play test needs.
            auto* controller = engine::GameObject::Create("GameResultController")->AddComponent<GameResultSceneController>();
            // The loop goes over the addresses of the controller's own fields, so assigning
            // through the pointer fills the field and not a copy.
            for (auto* panel : {&controller->gGameResult, &controller->gWeekClear}) {
                engine::GameObject* object = engine::GameObject::Create("Panel");
                // Panels start hidden, so a panel found active later was shown by the controller.
                object->SetActive(false);
                *panel = object;
            }
        });
        WriteSongs({testing::MakeSong("a", 1, "week1"), testing::MakeSong("b", 1, "week1"), testing::MakeSong("c", 2, "week2")},
                   {{1.f, 0}, {1.5f, 1}}, 3.f);
    }
    void TearDown() override {
        // Taken back before the base tears down, while the sink still exists.
        ServicePort<IPlayActivitySink>::Clear();
        GamePlayTest::TearDown();
    }

    static std::string Scene() { return engine::SceneManager::ActiveSceneName(); }
    // The limit is counted in frames of kFrame seconds, so it measures game time and not real
    // time. The condition is tested before each frame and once more after the last, so a change
    // made by that last frame still counts.
    static bool RunUntil(const std::function<bool()>& done, float seconds = 20.f) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            // The notes play themselves and score, as the auto-play skill does.
            if (GameController* play = GameController::THIS(); play && !AutoPlaySkill::TRIGGERED_AUTO_PLAY) play->AutoPlay();
            engine::Engine::RunFrames(1, kFrame);
        }
        return done();
    }
    // Plays the game scene now open to its result scene.
    static void PlayToResult() {
        // The wait for the game scene must come first. Right after a press of "next" the old
        // result scene can still be open, and the second wait alone would accept it at once. A
        // failed ASSERT leaves this helper but not the calling test.
        ASSERT_TRUE(RunUntil([] { return Scene() == SceneController::SCENE_GAME(); }));
        ASSERT_TRUE(RunUntil([] { return Scene() == SceneController::SCENE_GAME_RESULT() && GameResultSceneController::ins(); }));
        engine::Engine::RunFrames(1, kFrame);  // the result scene starts
    }

    ActivitySink sink;
};

TEST_F(GameResultSceneControllerTest, AStoryWeekPlaysThroughTheResultScenesToTheNextWeekWithItsCoinsOnce) {
    LevelController* level = Wake();
    level->StartGame(GameMode::StoryMode, "a", false);
    // Read before the first song is played, as the base for the sums below.
    const int coins = PrefsStore::GetCoins();
    engine::SceneManager::LoadScene(SceneController::SCENE_GAME());

    PlayToResult();
    GameResultSceneController* result = GameResultSceneController::ins();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->gGameResult->activeSelf());
    ASSERT_EQ(sink.finished.size(), 1u);
    EXPECT_EQ(sink.finished[0]->songId, "a");
    EXPECT_GT(sink.finished[0]->score, 0) << "the auto-played notes score";
    const int songBonus = DataTransaction::Instance()->coinBonus;
    EXPECT_EQ(songBonus, GameConfig::NUM_COIN_BONUS_EACH_SONG);
    result->OnBtnNextClick();
    result->OnBtnNextClick();  // a second press does nothing

    PlayToResult();
    // The second result scene has its own controller, so the pointer is fetched again; the old one
    // belongs to the scene that was left.
    result = GameResultSceneController::ins();
    EXPECT_EQ(LevelController::ins()->GetCurrentSong()->id, "b");
    EXPECT_EQ(sink.finished.size(), 2u);
    // Finishing the last song does not open the next week by itself; the same check turns true
    // after the clear-week button.
    EXPECT_FALSE(PrefsStore::IsWeekUnlocked(GameMode::StoryMode, "week2"));
    // Read while week1 is still the current week, since the game has moved on to "c" by the end of
    // the test.
    const int weekBonus = LevelController::ins()->GetCoinBonusWhenClearWeek();
    EXPECT_EQ(weekBonus, 2 * GameConfig::NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR);
    // The last song of the week: "next" opens the week-cleared panel instead.
    result->OnBtnNextClick();
    EXPECT_TRUE(result->gWeekClear->activeSelf());
    EXPECT_FALSE(result->gGameResult->activeSelf());
    EXPECT_EQ(Scene(), SceneController::SCENE_GAME_RESULT());
    result->OnBtnClearWeekClick();
    result->OnBtnClearWeekClick();
    // The clear-week press has already taken the way out, so "next" is ignored although it is a
    // different button.
    result->OnBtnNextClick();
    // Two songs pay their bonus once each and the week pays once. With 10 for a song and 40 for
    // the week the purse would grow by 60; a second payment from the repeated presses would make
    // it 100.
    EXPECT_EQ(PrefsStore::GetCoins(), coins + 2 * songBonus + weekBonus) << "the week's coins once";

    ASSERT_TRUE(RunUntil([] { return Scene() == SceneController::SCENE_GAME(); }));
    EXPECT_TRUE(PrefsStore::IsWeekUnlocked(GameMode::StoryMode, "week2"));
    EXPECT_EQ(LevelController::ins()->GetCurrentSong()->id, "c");
    // Checked again in the next game scene, to show that the change of scene pays nothing more.
    EXPECT_EQ(PrefsStore::GetCoins(), coins + 2 * songBonus + weekBonus);
}

TEST_F(GameResultSceneControllerTest, ALostPlayIsHandedOverAsAGameOverAndReplaysWithoutAnOfferTheSceneLacks) {
    LevelController* level = Wake();
    level->StartGame(GameMode::FreePlay, "a", false);
    // No song is played here: the outcome and an empty record are set by hand, and the result
    // scene is opened directly on them.
    DataTransaction::Instance()->gameResult = PlayOutcome::LOSE;
    DataTransaction::Instance()->matchRecorder = std::make_shared<PlayResultRecord>();
    engine::SceneManager::LoadScene(SceneController::SCENE_GAME_RESULT());
    engine::Engine::RunFrames(2, kFrame);
    GameResultSceneController* result = GameResultSceneController::ins();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(sink.lost.size(), 1u);
    EXPECT_TRUE(sink.finished.empty());

    result->OnBtnReplayClick();
    // If this press counted, the scene would end in the song list; the wait below expects the game
    // scene.
    result->OnBtnHomeClick();  // the replay already leaves
    EXPECT_TRUE(result->isReplayPress);
    // The limit is 3 seconds instead of the usual 20, so a replay held up by an offer would fail
    // the test.
    ASSERT_TRUE(RunUntil([] { return Scene() == SceneController::SCENE_GAME(); }, 3.f)) << "no boost offer holds the scene";
    EXPECT_EQ(LevelController::ins()->GetCurrentSong()->id, "a");
}

TEST_F(GameResultSceneControllerTest, HomeIsTheListOfTheModeOrTheEventsOwnScene) {
    struct Case {
        GameMode mode;
        const char* eventId;
        std::string scene;
    };
    using S = SceneController;
    // For an event the expected scene is the event id itself, as with "winter"; "note-up" is the
    // exception and leads to the mode selection.
    const Case cases[] = {
        {GameMode::FreePlay, "", S::SCENE_LEVEL_SELECT()},
        {GameMode::FreePlayNoteUp, "", S::SCENE_LEVEL_SELECT()},
        {GameMode::StoryMode, "", S::SCENE_MODE_SELECT()},
        {GameMode::PracticeFreePlay, "", S::SCENE_MODE_SELECT()},
        {GameMode::LeaplineFreePlay, "winter", S::SCENE_LEVEL_SELECT_LEAPLINE()},  // the event id is cleared
        {GameMode::EventMode, "winter", "winter"},
        {GameMode::EventMode, "note-up", S::SCENE_MODE_SELECT()},
    };
    LevelController* level = Wake();
    for (const Case& c : cases) {
        // The mode is set before the event id, so that the id of the row is in place when the
        // scene name is asked for, whatever the mode change does to it.
        level->SetGameMode(c.mode);
        level->eventId = c.eventId;
        EXPECT_EQ(GameResultSceneController::HomeSceneName(), c.scene) << ToString(c.mode) << " " << c.eventId;
    }
}

}  // namespace
}  // namespace starcue

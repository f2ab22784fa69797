// Demo songs played headless with the packaged content: the stage's curtain opens before the
// count-in and closes after the song, before the result scene; the first-launch tutorial, lost,
// shows its lose dialogue and goes home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PackagedPlayTest.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/DataTransaction.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/PrefsStore.h"
#include "menus/MenusTestSupport.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/LevelController.h"
#include "play/SceneController.h"
#include "songs/MapData.h"

namespace starcue {
namespace {

// The fixed step turns frame counts into game time: 60 frames are one second, however fast the
// test runs.
constexpr float kFrame = 1.f / 60.f;

class StageSequencesInPlayTest : public testing::PackagedPlayTest {
protected:
    void SetUp() override {
        PackagedPlayTest::SetUp();
        // The flag is static and outlives a test, so it is cleared on both sides; the tutorial
        // test sets it again in its own body.
        PrefsStore::isTutorialDialogPending = false;
    }

    void TearDown() override {
        PrefsStore::isTutorialDialogPending = false;
        PackagedPlayTest::TearDown();
    }

    // Joins the messages of the Error entries, one per line, and leaves out other levels.
    // Comparing the result with an empty string makes a failing test print the errors themselves.
    static std::string Errors(const engine::LogCapture& log) {
        std::string lines;
        for (const auto& entry : log.Entries()) {
            if (entry.level == engine::LogLevel::Error) lines += entry.message + "\n";
        }
        return lines;
    }
    // The left half's place: closed it covers the stage's left, open it is out of view.
    static float LeftHalf(const engine::Ref<engine::GameObject>& curtain) {
        return curtain->transform()->Find("CurtainLeft")->localPosition().x;
    }

};

TEST_F(StageSequencesInPlayTest, TheCurtainOpensBeforeTheCountInAndClosesBeforeTheResult) {
    engine::LogCapture log;
    // The song and the bot are chosen before the scene is loaded. The bot plays the notes, so the
    // song can be won without scripted touches.
    state->StartGame(GameMode::FreePlay, "neon-ride", false);
    state->isBotPlay = true;
    engine::SceneManager::LoadScene(SceneController::SCENE_GAME());

    // These references test false once their object is destroyed, which is how the loop notices
    // that the start curtain is done.
    engine::Ref<engine::GameObject> start, end;
    bool startShown = false, countInDuringStart = false, countInShown = false, countInBeforeStartEnded = false;
    bool endShown = false, endShownWhilePlaying = false;
    // Both starting values fail the expectations below: 0 is not under -9 and 100 is not near -3.
    // A curtain that was never sampled therefore cannot pass as opened or closed.
    float startOpenedTo = 0.f, endClosedTo = 100.f;
    // Runs until the result scene, for at most 3600 frames or 60 seconds of game time, so a song
    // that never ends fails the scene check instead of hanging.
    for (int frame = 0; frame < 60 * 60 && engine::SceneManager::ActiveSceneName() != SceneController::SCENE_GAME_RESULT(); ++frame) {
        engine::Engine::RunFrames(1, kFrame);
        GameController* play = GameController::THIS();
        // There is nothing to sample in frames without a controller or before its map data is
        // there.
        if (!play || !play->mapData) continue;
        if (!start && !play->mapData->listStartAnimation.empty()) start = play->mapData->listStartAnimation.front();
        if (!end && !play->mapData->listEndAnimation.empty()) end = play->mapData->listEndAnimation.front();
        const bool countIn = play->gameUI && play->gameUI->gStartGameCountDown && play->gameUI->gStartGameCountDown->activeSelf();
        if (start && start->activeSelf()) {
            startShown = true;
            countInDuringStart |= countIn;
            // Overwritten in each frame the curtain is active, so what remains after the loop is
            // its last position before it went away.
            startOpenedTo = LeftHalf(start);
        }
        if (countIn) {
            countInShown = true;
            // Too early means either that the start curtain has not been seen yet or that it still
            // exists. The result is latched, so one such frame fails the test.
            countInBeforeStartEnded |= !startShown || start;  // the start curtain is destroyed once done
        }
        if (end && end->activeSelf()) {
            endShown = true;
            // Latched too: a single frame with the end curtain active while the state is still
            // PLAYING fails the test.
            endShownWhilePlaying |= play->gameState == GameState::PLAYING;
            endClosedTo = LeftHalf(end);
        }
    }
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneController::SCENE_GAME_RESULT());
    EXPECT_EQ(DataTransaction::Instance()->gameResult, PlayOutcome::WIN);
    EXPECT_TRUE(startShown) << "the start curtain was shown";
    EXPECT_LT(startOpenedTo, -9.f) << "and opened";
    EXPECT_TRUE(countInShown);
    EXPECT_FALSE(countInDuringStart || countInBeforeStartEnded) << "the count-in waits for the curtain";
    EXPECT_TRUE(endShown) << "the end curtain was shown before the result";
    EXPECT_FALSE(endShownWhilePlaying) << "only after the song";
    // The left half rests at about x = -3 when closed, and the quarter unit leaves room for where
    // the last sampled frame caught it.
    EXPECT_NEAR(endClosedTo, -3.f, 0.25f) << "and closed";
    EXPECT_EQ(Errors(log), "");
}

TEST_F(StageSequencesInPlayTest, TheFirstLaunchTutorialLostShowsItsLoseDialogueAndGoesHome) {
    // Set after SetUp cleared it and before the scene loads, so that this play counts as the
    // first-launch tutorial. The last expectation checks that the play clears it again.
    PrefsStore::isTutorialDialogPending = true;
    state->StartGame(GameMode::FreePlay, "tutorial", false);
    engine::SceneManager::LoadScene(SceneController::SCENE_GAME());
    // No finger on the lanes: every note is missed until the health runs out.
    std::vector<std::string> shown;
    bool gameOverPanel = false;
    // At most 5400 frames, 90 seconds of game time, for losing, the dialogue and the way home.
    for (int frame = 0; frame < 60 * 90 && engine::SceneManager::ActiveSceneName() != SceneController::SCENE_HOME(); ++frame) {
        engine::Engine::RunFrames(1, kFrame);
        // Looked for in each frame and latched, because a panel that came and went would no longer
        // be found after the loop.
        gameOverPanel |= engine::GameObject::Find("GameOver") != nullptr;
        // The title is read once, in the first frame it is drawn; by the end of the loop the home
        // scene has replaced it.
        if (shown.empty() && engine::GameObject::Find("TutorialTitle") && testing::ScriptedTaps::Drawn("TutorialTitle")) {
            shown = testing::ScriptedTaps::TextsOf("TutorialTitle");
        }
    }
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneController::SCENE_HOME());
    EXPECT_EQ(shown, std::vector<std::string>{"NICE TRY!"});
    EXPECT_FALSE(gameOverPanel) << "the dialogue in place of the game-over panel";
    EXPECT_FALSE(PrefsStore::isTutorialDialogPending);
}

}  // namespace
}  // namespace starcue

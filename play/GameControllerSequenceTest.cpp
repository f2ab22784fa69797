// The course of a play around the note loop in the game scene: the lose path with its
// pre-game-over sequence and game-over panel, revival and its rollback, pause and resume, a
// change of audio output, and the end of the song handing its result over once.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "foundation/DataTransaction.h"
#include "foundation/PrefsStore.h"
#include "play/GameOverController.h"
#include "play/GamePlayTestSupport.h"
#include "play/GameUI.h"
#include "play/PreGameOverController.h"
#include "engine/storage/File.h"
#include "songs/MapData.h"

namespace starcue {
namespace {

using testing::ChartNote;
using testing::kFrame;
using testing::kLead;

class GameControllerSequenceTest : public testing::GamePlayTest {
protected:
    // A game-over panel and a revival panel in the display, as the scene's builder adds them.
    void AddPanels(GameController& play) {
        engine::GameObject* over = engine::GameObject::Create("GameOver", play.gameUI->transform());
        over->SetActive(false);
        gameOver = over->AddComponent<GameOverController>();
        play.gameUI->gGameOver = over;
        engine::GameObject* replay = engine::GameObject::Create("Revival", play.gameUI->transform());
        replay->SetActive(false);
        play.gameUI->gReplayScreen = replay;
    }

    static GameState State() { return GameController::THIS() ? GameController::THIS()->gameState : GameState::PREPARING; }

    engine::Ref<GameOverController> gameOver;
};

// One miss takes the whole start health (15 of 30) on normal.
constexpr const char* kDeadlyMiss = R"("mapDataConfig":{"damageReceivedWhenMissNoteNormal":15})";

TEST_F(GameControllerSequenceTest, RevivalRollsTheMusicBackForgivesGraceMissesAndEndsInALossWhenUsedUp) {
    testing::Keep<int> launches(GameConfig::TIME_PLAY_GAME_FREE_REVIVAL);
    // Own notes, none of them touched: the first kills; the second is missed in the grace time
    // after the first revival, the third kills after 5 s of music, the last two kill after the
    // second revival.
    WriteSong({{2.f, 0}, {2.8f, 1}, {4.6f, 2}, {6.3f, 3}, {7.1f, 0}}, 16.f, kDeadlyMiss);
    const int coinsBefore = PrefsStore::GetCoins();
    GameController* play = StartPlay();
    ASSERT_NE(play, nullptr);
    AddPanels(*play);
    const engine::Ref<GameController> live(play);

    // The first note passes the touch area 2.3 units (0.368 s at 6.25 units/s) after its arrival.
    ASSERT_TRUE(RunUntil([] { return State() == GameState::GAME_OVER; }));
    const float deathAt = Music();
    EXPECT_NEAR(deathAt, 2.f + kLead + 2.3f / 6.25f, 0.02f);
    EXPECT_FLOAT_EQ(play->healthBar->currentHealth, 0.f);
    EXPECT_EQ(PreGameOverController::Instance()->gameOverReason, PreGameOverReason::MISS_NOTE);
    EXPECT_FALSE(MusicPlaying());
    // The pre-game-over sequence runs at half speed, then the game-over panel opens.
    engine::Engine::RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    ASSERT_TRUE(RunUntil([&] { return gameOver->gameObject()->activeSelf(); }, 10.f));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(State(), GameState::GAME_OVER);

    // "next" offers the revival; the death came within the first 5 s: half health back.
    gameOver->OnClickNextBtn();
    gameOver->OnClickNextBtn();
    EXPECT_FALSE(gameOver->gameObject()->activeSelf());
    ASSERT_TRUE(play->gameUI->gReplayScreen->activeSelf());
    play->gameUI->gReplayScreen->SetActive(false);
    play->Revival(Music() <= static_cast<float>(GameConfig::TIME_PLAY_SONG_FREE_REVIVAL));
    EXPECT_FLOAT_EQ(play->healthBar->currentHealth, 15.f);
    EXPECT_EQ(LevelController::ins()->numRevival, 1);
    EXPECT_NEAR(Music(), deathAt - GameConfig::TIME_MUSIC_ROLLBACK_AFTER_REVIVAL, 0.02f);
    EXPECT_EQ(PreGameOverController::Instance()->gameOverReason, PreGameOverReason::NONE) << "a new life, no cause yet";

    // 0.5 s, the count-in (|2 - lead-in| s) back to PLAYING, the lead-in, then the music.
    const float countIn = 0.5f + std::fabs(2.f - play->timeMoving);
    engine::Engine::RunFrames(static_cast<int>((countIn - 0.1f) / kFrame), kFrame);
    EXPECT_EQ(State(), GameState::GAME_OVER);
    ASSERT_TRUE(RunUntil([] { return State() == GameState::PLAYING; }, 0.3f));
    EXPECT_FALSE(MusicPlaying());
    ASSERT_TRUE(RunUntil(MusicPlaying, play->timeMoving + 0.1f));
    EXPECT_NEAR(Music(), deathAt - GameConfig::TIME_MUSIC_ROLLBACK_AFTER_REVIVAL, 0.05f);

    // Misses in the 3 s of grace count but cost nothing; the first one after kills again.
    const float graceEnds = play->undyingEndTime;
    EXPECT_NEAR(graceEnds, deathAt - 2.f + GameConfig::TIME_UNDYING_AFTER_REVIVAL, 0.05f);
    const int missesBefore = play->missCount;
    ASSERT_TRUE(RunUntil([&] { return Music() >= graceEnds - 0.05f; }, 5.f));
    EXPECT_GT(play->missCount, missesBefore);
    EXPECT_FLOAT_EQ(play->healthBar->currentHealth, 15.f);
    ASSERT_TRUE(RunUntil([] { return State() == GameState::GAME_OVER; }, 3.f));

    // The second revival comes after 5 s of music: full health.
    ASSERT_TRUE(RunUntil([&] { return gameOver->gameObject()->activeSelf(); }, 10.f));
    gameOver->OnClickNextBtn();
    ASSERT_TRUE(play->gameUI->gReplayScreen->activeSelf());
    play->gameUI->gReplayScreen->SetActive(false);
    play->Revival(Music() <= static_cast<float>(GameConfig::TIME_PLAY_SONG_FREE_REVIVAL));
    EXPECT_FLOAT_EQ(play->healthBar->currentHealth, 30.f);

    // Two more misses after the grace time, and no revival is left: a loss, without coins.
    ASSERT_TRUE(RunUntil([] { return State() == GameState::PLAYING; }, 3.f));
    ASSERT_TRUE(RunUntil([] { return State() == GameState::GAME_OVER; }, 12.f));
    EXPECT_NEAR(Music(), 7.1f + kLead + 2.3f / 6.25f, 0.02f);
    ASSERT_TRUE(RunUntil([&] { return gameOver && gameOver->gameObject()->activeSelf(); }, 10.f));
    play->gameUI->gReplayScreen->SetActive(false);
    gameOver->OnClickNextBtn();
    EXPECT_FALSE(play->gameUI->gReplayScreen->activeSelf());
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == SceneController::SCENE_GAME_RESULT(); }, 5.f));
    EXPECT_FALSE(live) << "the game scene is gone";
    const DataTransaction& result = *DataTransaction::Instance();
    EXPECT_EQ(result.gameResult, PlayOutcome::LOSE);
    EXPECT_EQ(result.coinBonus, 0);
    EXPECT_EQ(PrefsStore::GetCoins(), coinsBefore);
}

TEST_F(GameControllerSequenceTest, TheStoryTutorialCannotBeLostAndASecondDeathIsIgnored) {
    WriteSong({{2.f, 0}, {2.4f, 1}}, 6.f, kDeadlyMiss);
    GameController* play = StartPlay();
    ASSERT_NE(play, nullptr);
    int sequences = 0;
    // The stage can call the sequence itself (an animation event): it still runs once.
    play->healthBar->onDie.AddListener([&] { PreGameOverController::Instance()->PreGameOver([&] { ++sequences; }); });
    ASSERT_TRUE(RunUntil([] { return State() == GameState::GAME_OVER; }));
    play->PreGameOver();
    ASSERT_TRUE(RunUntil([&] { return sequences > 0; }, 10.f));
    engine::Engine::RunFrames(120, kFrame);
    EXPECT_EQ(sequences, 1);

    play->songID = Song::TutorialId;
    LevelController::ins()->SetGameMode(GameMode::StoryMode);
    play->gameState = GameState::PLAYING;
    play->PreGameOver();
    EXPECT_EQ(State(), GameState::PLAYING) << "health at zero in the story tutorial changes nothing";
}

TEST_F(GameControllerSequenceTest, TheSequenceFollowsTheCauseOfTheLastDamage) {
    struct Case {
        const char* name;
        std::function<void(PreGameOverController&)> cause;
        bool copyMade;  // a copy of the note or lane key pulses at the line
    };
    const Case cases[] = {
        {"a wrong press on lane 2", [](PreGameOverController& c) {
             c.gameOverReason = PreGameOverReason::WRONG_NOTE;
             c.wrongTouchedLane = 2;
         }, true},
        {"a missed note that is gone", [](PreGameOverController& c) {
             c.gameOverReason = PreGameOverReason::MISS_NOTE;
             c.missNoteTarget = nullptr;
         }, false},
        {"opponent damage", [](PreGameOverController& c) { c.gameOverReason = PreGameOverReason::OP_DAMAGE; }, false},
        {"a stage event", [](PreGameOverController& c) { c.gameOverReason = PreGameOverReason::NONE; }, false},
    };
    WriteSong({}, 30.f);
    GameController* play = StartPlay();
    ASSERT_NE(play, nullptr);
    PreGameOverController* controller = PreGameOverController::Instance();
    ASSERT_NE(controller, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.cause(*controller);
        const int notesBefore = engine::CountObjectsOfType<BoxBase>(true);
        bool finished = false;
        int mostNotes = notesBefore;
        controller->PreGameOver([&] { finished = true; });
        controller->PreGameOver([] { ADD_FAILURE() << "a second sequence while one runs"; });
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f) << "slow motion";
        for (int i = 0; i < 600 && !finished; ++i) {
            mostNotes = std::max(mostNotes, engine::CountObjectsOfType<BoxBase>(true));
            engine::Engine::RunFrames(1, kFrame);
        }
        ASSERT_TRUE(finished);
        EXPECT_FALSE(controller->IsRunning());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f) << "slow motion is over before the end";
        EXPECT_EQ(mostNotes > notesBefore, c.copyMade);
        engine::Engine::RunFrames(2, kFrame);
        EXPECT_EQ(engine::CountObjectsOfType<BoxBase>(true), notesBefore) << "the copy is destroyed";
    }
}

TEST_F(GameControllerSequenceTest, PauseStopsMusicAndAnimatorsAndResumeCountsInAgain) {
    WriteSong({}, 30.f);
    GameController* play = StartPlay();
    ASSERT_NE(play, nullptr);
    auto* animator = engine::GameObject::Create("Dancer", play->mapData->transform())->AddComponent<engine::Animator>();
    animator->speed = 1.5f;
    engine::Engine::RunFrames(60, kFrame);
    const float pausedAt = Music();

    play->PauseGame();
    EXPECT_EQ(State(), GameState::PAUSE);
    EXPECT_FALSE(MusicPlaying());
    EXPECT_FLOAT_EQ(animator->speed, 0.f);
    engine::Engine::RunFrames(120, kFrame);
    EXPECT_NEAR(Music(), pausedAt, 0.02f) << "the music stands";

    play->ResumeGame();
    play->ResumeGame();  // only from pause: the second does nothing
    EXPECT_EQ(State(), GameState::PREPARING);
    play->PauseGame();  // pausing the count-in ends it
    EXPECT_EQ(State(), GameState::PAUSE);
    engine::Engine::RunFrames(180, kFrame);
    EXPECT_EQ(State(), GameState::PAUSE) << "the count-in ended with the pause";
    play->ResumeGame();
    engine::Engine::RunFrames(static_cast<int>(1.9 / kFrame), kFrame);
    EXPECT_EQ(State(), GameState::PREPARING) << "2 s of count-in after a pause";
    ASSERT_TRUE(RunUntil([] { return State() == GameState::PLAYING; }, 0.5f));
    ASSERT_TRUE(RunUntil(MusicPlaying, 1.5f));
    EXPECT_NEAR(Music(), pausedAt, 0.05f);
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);

    // The stage slows the dancer; the next pause keeps that speed, not the first one.
    animator->speed = 0.5f;
    play->PauseGame();
    play->ResumeGame();
    ASSERT_TRUE(RunUntil(MusicPlaying, 4.f));
    EXPECT_FLOAT_EQ(animator->speed, 0.5f);
}

TEST_F(GameControllerSequenceTest, PauseIsIgnoredOutsidePlayAndDuringALesson) {
    WriteSong({}, 30.f);
    GameController* play = StartPlay();
    ASSERT_NE(play, nullptr);
    const GameState states[] = {GameState::PAUSE_TUTORIAL, GameState::PRE_GAME_OVER, GameState::GAME_OVER};
    for (GameState state : states) {
        play->gameState = state;
        play->PauseGame();
        EXPECT_EQ(play->gameState, state);
        play->ResumeGame();
        EXPECT_EQ(play->gameState, state);
    }
}

TEST_F(GameControllerSequenceTest, AnOutputChangeRollsBackOnceAndRestartsOnOk) {
    WriteSong({}, 30.f);
    GameController* play = StartPlay();
    ASSERT_NE(play, nullptr);
    engine::Engine::RunFrames(120, kFrame);
    const float movedBefore = play->movedTime;
    const float containerBefore = play->boxsContainer->transform()->position().y;

    engine::AudioSettings::OnAudioConfigurationChanged().Invoke(true);
    engine::Engine::RunFrames(5, kFrame);
    engine::AudioSettings::OnAudioConfigurationChanged().Invoke(false);  // the same change, reported twice
    EXPECT_EQ(State(), GameState::PREPARING);
    engine::Engine::RunFrames(60, kFrame);
    const float back = GameConfig::TIME_MUSIC_ROLLBACK_AFTER_REVIVAL + play->timeMoving;
    EXPECT_NEAR(play->movedTime, movedBefore - back, 1e-3) << "one rollback";
    EXPECT_NEAR(play->boxsContainer->transform()->position().y, containerBefore + play->boxSpeed * back, 1e-3);
    engine::Engine::RunFrames(240, kFrame);
    EXPECT_EQ(State(), GameState::PREPARING) << "the play waits for the popup's OK";
}

// A stage whose start sequence is three animated objects: one clip of 1 s on a state of speed 0,
// a controller without clips, and another 1 s clip; `fixedMiddle` keeps the middle one from
// being skipped.
std::string StartSequenceStage(bool fixedMiddle) {
    const std::string control = fixedMiddle ? R"(,{"type":"InGameAnimationControl","id":40,"fields":{"canIgnore":false}})" : "";
    return R"({"root":{"name":"Stage test","id":1,"transform":{"id":2},"components":[{"type":"MapData","id":3,"fields":{
        "musicInst":{"resource":"MusicData/test"},
        "listStartAnimation":[{"ref":10},{"ref":20},{"ref":30}]}}],
      "children":[
        {"name":"Intro","id":10,"active":false,"transform":{"id":11},"components":[{"type":"Animator","id":12,"fields":{"runtimeAnimatorController":{"resource":"anim/still"}}}]},
        {"name":"Empty","id":20,"active":false,"transform":{"id":21},"components":[{"type":"Animator","id":22,"fields":{"runtimeAnimatorController":{"resource":"anim/empty"}}})" +
           control + R"(]},
        {"name":"Outro","id":30,"active":false,"transform":{"id":31},"components":[{"type":"Animator","id":32,"fields":{"runtimeAnimatorController":{"resource":"anim/still"}}}]}]}})";
}

class StartSequenceTest : public GameControllerSequenceTest {
protected:
    void WriteStartSequence(bool fixedMiddle) {
        WriteSong({}, 20.f);
        ASSERT_TRUE(engine::File::WriteText(resources / "anim" / "still.controller",
                                            R"({"clips":[{"name":"show","length":1,"loop":false}],
                                                "layers":[{"states":[{"name":"show","clip":"show","speed":0}]}]})"));
        ASSERT_TRUE(engine::File::WriteText(resources / "anim" / "empty.controller", R"({"layers":[{"states":[{"name":"none"}]}]})"));
        ASSERT_TRUE(engine::File::WriteText(resources / "maps" / "test.json", StartSequenceStage(fixedMiddle)));
    }
    // Opens the game scene and counts the start sequence's done step.
    GameController* Open() {
        LevelController* level = LevelController::ins() ? LevelController::ins() : Wake();
        level->StartGame(GameMode::FreePlay, "test", false);
        engine::SceneManager::LoadScene(SceneController::SCENE_GAME());
        engine::Engine::RunFrames(1, kFrame);
        return GameController::THIS();
    }
    static engine::GameObject* StageObject(const char* name) {
        engine::Transform* t = GameController::THIS()->mapData->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(StartSequenceTest, EachObjectShowsForItsFirstClipAStillStateAtSpeedOneAndNoClipForNoTime) {
    WriteStartSequence(false);
    GameController* play = Open();
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(RunUntil([] { return GameController::THIS()->mapData && StageObject("Intro") && StageObject("Intro")->activeSelf(); }, 3.f));
    const double began = engine::Time::time();
    ASSERT_TRUE(RunUntil([] { return GameController::THIS()->isStartAnimationsDone; }, 5.f));
    EXPECT_NEAR(engine::Time::time() - began, 2.0, 0.1) << "1 s, nothing, 1 s";
    EXPECT_TRUE(play->startAnimations.empty()) << "the played objects are gone";
    ASSERT_TRUE(RunUntil(MusicPlaying, 5.f)) << "and the play starts once";
}

TEST_F(StartSequenceTest, ASkipPassesTheSkippableObjectsAndStillPlaysTheOneThatIsNot) {
    WriteStartSequence(true);
    GameController* play = Open();
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(RunUntil([] { return GameController::THIS()->mapData && StageObject("Intro") && StageObject("Intro")->activeSelf(); }, 3.f));
    const double skippedAt = engine::Time::time();
    play->SkipAnimation();
    engine::Engine::RunFrames(1, kFrame);
    EXPECT_FALSE(StageObject("Intro")->activeSelf()) << "the first is passed and hidden";
    ASSERT_TRUE(RunUntil([] { return StageObject("Outro")->activeSelf(); }, 2.f)) << "the fixed one plays and the ones after it";
    ASSERT_TRUE(RunUntil([] { return GameController::THIS()->isStartAnimationsDone; }, 3.f));
    EXPECT_NEAR(engine::Time::time() - skippedAt, 1.0, 0.1) << "only the last one still took its second";
    ASSERT_TRUE(RunUntil(MusicPlaying, 5.f));
}

}  // namespace
}  // namespace starcue

// Every built-in song on every difficulty, played by itself in its game scene on the packaged
// stages and charts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "foundation/DataTransaction.h"
#include "play/GamePlayTestSupport.h"
#include "play/PlayResultRecord.h"
#include "songs/SongData.h"
#include "stage/StageComponents.h"

namespace starcue {
namespace {

// Registers the play's and the stages' types and assets before a test loads a scene, since the
// packaged stages are built from them.
class BotPlayTest : public testing::PackagedResourcesTest {
protected:
    void SetUp() override {
        PackagedResourcesTest::SetUp();
        RegisterPlayAndBelow();
        RegisterStageComponents();  // the packaged stages' singers
        RegisterStageAssets();
    }
};

// Plays each song of the catalogue on four difficulties in one process, with a single
// LevelController carried from run to run, so state left behind by one play would show up in the
// next.
TEST_F(BotPlayTest, EveryBuiltInSongOnEveryDifficultyPlaysItselfPerfectlyToOneResult) {
    const std::optional<SongData> catalogue = SongData::LoadResource("SongData");
    ASSERT_TRUE(catalogue);
    ASSERT_FALSE(catalogue->listSong.empty());
    auto* state = engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
    int resultScenes = 0;
    // Added once, outside the loops: a listener added per run would count one scene load several
    // times. The counter is set back to 0 before each load instead.
    engine::SceneManager::sceneLoaded().AddListener([&](const std::string& name) {
        if (name == SceneController::SCENE_GAME_RESULT()) ++resultScenes;
    });
    for (const Song& song : catalogue->listSong) {
        for (GameDifficulty difficulty : {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::hell}) {
            SCOPED_TRACE(song.id + " " + ToString(difficulty));
            // A fresh capture per run ties a logged error to the song and difficulty named in the
            // trace.
            engine::LogCapture log;
            state->StartGame(GameMode::FreePlay, song.id, false);
            // Difficulty and bot play are set after StartGame and before the scene loads, so the
            // new play finds them in place from its first frame.
            state->gameDifficultMode = difficulty;
            state->isBotPlay = true;
            resultScenes = 0;
            engine::SceneManager::LoadScene(SceneController::SCENE_GAME());
            engine::Engine::RunFrames(1, testing::kFrame);
            GameController* play = GameController::THIS();
            ASSERT_NE(play, nullptr);

            // Every note that was spawned, by side, and how each own one was judged.
            std::set<int> own, opponent, ownTouched, opponentTouched;
            int notPerfect = 0;
            play->onTouchBox.AddListener([&](BoxBase* box) {
                (box->isOpponent ? opponentTouched : ownTouched).insert(box->boxID);
                if (!box->isOpponent && box->GetBoxState() != JudgementState::PERFECT) ++notPerfect;
            });
            // The scene change ends the loop; the limit of 5400 steps only stops a play that does
            // not finish from hanging the test, and the scene check below then fails.
            for (int frame = 0; frame < 60 * 90 && engine::SceneManager::ActiveSceneName() == SceneController::SCENE_GAME(); ++frame) {
                // A note stays in use over many frames and pooled objects return under new ids, so
                // ids are gathered in sets, where repeats do not count.
                for (BoxBase* box : testing::NotesInUse()) (box->isOpponent ? opponent : own).insert(box->boxID);
                engine::Engine::RunFrames(1, testing::kFrame);
            }
            engine::Engine::RunFrames(10, testing::kFrame);  // nothing asks for the result scene again

            EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneController::SCENE_GAME_RESULT());
            EXPECT_EQ(resultScenes, 1);
            // Guards against an empty success: with no notes spawned, the set comparison and the
            // zero counts below would hold as well.
            EXPECT_FALSE(own.empty());
            EXPECT_EQ(ownTouched, own) << "every own note was hit";
            EXPECT_EQ(notPerfect, 0);
            EXPECT_EQ(opponentTouched, opponent) << "the opponent sang every one of its notes";
            const DataTransaction& result = *DataTransaction::Instance();
            EXPECT_EQ(result.gameResult, PlayOutcome::WIN);
            // Ties the result to the notes seen on screen: one judged twice or left out would
            // break this count, and a broken combo would show in maxCombo.
            EXPECT_EQ(result.perfectCount, static_cast<int>(own.size()));
            EXPECT_EQ(result.goodCount + result.coolCount + result.badCount + result.missCount, 0);
            EXPECT_FLOAT_EQ(result.gameAccuracy, 100.f);
            EXPECT_EQ(result.ratingFC, "SFC");
            EXPECT_EQ(result.maxCombo, static_cast<int>(own.size()));
            // An ASSERT because the next line dereferences the recorder; its failure ends the
            // whole test, with the remaining songs unplayed.
            ASSERT_TRUE(result.matchRecorder);
            EXPECT_EQ(result.matchRecorder->score, 0) << "bot play scores nothing";
            EXPECT_EQ(result.coinBonus, 0) << "and earns nothing";
            EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << "no error while playing";
        }
    }
}

}  // namespace
}  // namespace starcue

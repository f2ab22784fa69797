// The screens at the ends of a play, as the game builds them, pressed as a player would: a lost
// play's game-over panel leads to the revival offer and, given up, to the result scene's lost
// result; a story week of three songs, through their results, ends on the week-cleared panel with
// the next week's songs and the week's coins, added once. The pause screen stops and resumes the
// play.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "foundation/PrefsStore.h"
#include "menus/MenusComponents.h"
#include "menus/PlayEndScenes.h"
#include "menus/ReplayGame.h"
#include "menus/VynGameResult.h"
#include "play/GamePlayTestSupport.h"
#include "play/GameResultSceneController.h"
#include "play/GameUI.h"
#include "play/LevelController.h"
#include "play/PlayPorts.h"

namespace starcue {
namespace {

using testing::kFrame;

// Adds the menus' components and end screens to the common play fixture. The helpers find objects
// by path, press their buttons and run frames, so the tests check what is on the screen and not
// how the panels are built.
class PlayEndScenesTest : public testing::GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        RegisterMenusComponents();
        // Must come before a test loads a scene, since only game scenes built after it get the
        // panels.
        PlayEndScenes::Register();
    }
    void TearDown() override {
        // The port and the free-revival flag are static and would carry over into the next test,
        // so both are reset before the base fixture is taken down.
        ServicePort<IGameScenePanels>::Clear();
        PrefsStore::isFreeRevivalUsed = false;
        GamePlayTest::TearDown();
    }

    static std::string Scene() { return engine::SceneManager::ActiveSceneName(); }
    // Relies on Find passing over inactive objects: a hidden panel still exists, yet counts as not
    // shown.
    static bool Shown(const std::string& path) { return engine::GameObject::Find(path) != nullptr; }
    static std::string TextOf(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        // The children are searched too, so a path may name a button or a group. The placeholder
        // turns a missing object into a readable mismatch instead of a null access.
        auto* text = object ? object->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text : "<not shown>";
    }
    static void Press(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        // A failed assertion leaves only this helper; the calling test records the failure and
        // goes on.
        ASSERT_NE(object, nullptr) << path << " is not shown";
        object->GetComponent<engine::Button>()->Press();
        // One frame lets the effects of the press take hold before the next check.
        engine::Engine::RunFrames(1, kFrame);
    }
    // Frames until the result panel wrote its last line.
    static VynGameResult* ResultWritten() {
        // Looked up again at each poll, because the result scene may not have its panel yet. If
        // the time runs out, the caller gets the last panel found, or null when there was none.
        VynGameResult* panel = nullptr;
        RunUntil([&] {
            engine::GameObject* object = engine::GameObject::Find("GameResult");
            panel = object ? object->GetComponent<VynGameResult>() : nullptr;
            return panel && panel->isShowDone;
        }, 15.f);
        return panel;
    }
};

TEST_F(PlayEndScenesTest, ALostPlayShowsTheGameOverPanelOffersARevivalAndGivenUpEndsInTheLostResult) {
    testing::Keep<int> launches(GameConfig::TIME_PLAY_GAME_FREE_REVIVAL);
    GameConfig::TIME_PLAY_GAME_FREE_REVIVAL = 3;
    // A first play, with the limit at 3 and the free revival unused, is what makes the panel offer
    // the free button further down.
    PrefsStore::SetPlayCount(1);
    PrefsStore::isFreeRevivalUsed = false;
    // One untouched note takes the whole start health.
    WriteSong({{2.f, 0}, {3.f, 1}}, 8.f, R"("mapDataConfig":{"damageReceivedWhenMissNoteNormal":15})");
    ASSERT_NE(StartPlay(), nullptr);

    // The pause screen stops the play and its resume button gives it back.
    ASSERT_TRUE(Shown("PlayPanels/SafeArea/Column/PauseButton"));
    Press("PauseButton");
    ASSERT_TRUE(Shown("PauseScreen"));
    EXPECT_EQ(GameController::THIS()->gameState, GameState::PAUSE);
    Press("PauseScreen/Column/Resume");
    EXPECT_FALSE(Shown("PauseScreen"));
    // Resuming does not continue the play at once, so the test waits for the playing state before
    // it lets the notes pass.
    ASSERT_TRUE(RunUntil([] { return GameController::THIS()->isPlaying(); }, 5.f)) << "the count-in, then the play";

    // Nothing is pressed from here on, so the note at 2 seconds is missed and its damage of 15
    // ends the play.
    ASSERT_TRUE(RunUntil([] { return Shown("GameOver"); }, 10.f)) << "the game-over panel after the death";
    EXPECT_EQ(TextOf("GameOver/Column/GameOverTitle"), "GAME OVER");
    EXPECT_EQ(TextOf("GameOver/Column/GameOverText"), "Your health ran out");
    Press("GameOver/Column/Next");
    EXPECT_FALSE(Shown("GameOver"));
    ASSERT_TRUE(Shown("Revival")) << "a revival is still allowed";
    EXPECT_TRUE(Shown("Revival/Column/FreeRevival")) << "free at the first launches";
    EXPECT_FALSE(Shown("Revival/Column/Revival"));

    Press("Revival/Column/GiveUp");
    // The scene changes some frames after the press, hence a wait and not a direct check.
    ASSERT_TRUE(RunUntil([] { return Scene() == SceneController::SCENE_GAME_RESULT(); }, 5.f));
    VynGameResult* result = ResultWritten();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->gameResultText->text, "<color=#FF1300>LOSE</color>");
    const std::string lines = result->txtResult->text;
    EXPECT_NE(lines.find("Singer week1 - Song test - NORMAL"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Score:"), std::string::npos) << lines;
    // One miss although the song has two notes: the play ended at the first, before the one at 3
    // seconds came up.
    EXPECT_NE(lines.find("<color=#FF5F5F>Misses:1</color>"), std::string::npos) << lines;
    EXPECT_TRUE(Shown("GameResult/Home"));
    EXPECT_TRUE(Shown("GameResult/Replay"));
    EXPECT_FALSE(Shown("GameResult/Next")) << "no next song after a lost play";
    EXPECT_FALSE(Shown("GameResult/CoinReward")) << "a lost play wins no coins";

    Press("GameResult/Replay");
    // Press needs the button to be still there, so this also expects the result panel to outlast
    // the first press by a frame.
    Press("GameResult/Replay");  // a second press does nothing more
    ASSERT_TRUE(RunUntil([] { return Scene() == SceneController::SCENE_GAME() && GameController::THIS(); }, 5.f));
}

TEST_F(PlayEndScenesTest, ThePauseButtonIsHiddenUnderTheGameOverAndRevivalPanelsAndBackAfterARevival) {
    testing::Keep<int> launches(GameConfig::TIME_PLAY_GAME_FREE_REVIVAL);
    GameConfig::TIME_PLAY_GAME_FREE_REVIVAL = 3;
    PrefsStore::SetPlayCount(1);
    PrefsStore::isFreeRevivalUsed = false;
    // The second note comes 4 seconds after the fatal one, which gives the revived play time to be
    // checked before another miss can end it.
    WriteSong({{2.f, 0}, {6.f, 1}}, 10.f, R"("mapDataConfig":{"damageReceivedWhenMissNoteNormal":15})");
    ASSERT_NE(StartPlay(), nullptr);
    const std::string pause = "PlayPanels/SafeArea/Column/PauseButton";
    ASSERT_TRUE(Shown(pause));

    ASSERT_TRUE(RunUntil([] { return Shown("GameOver"); }, 10.f));
    // The button is hidden by a component that reacts to the panel, so it gets one more frame to
    // do so.
    engine::Engine::RunFrames(1, kFrame);
    EXPECT_FALSE(Shown(pause)) << "no pause button under the game-over panel";
    Press("GameOver/Column/Next");
    ASSERT_TRUE(Shown("Revival"));
    EXPECT_FALSE(Shown(pause)) << "nor under the revival panel";

    Press("Revival/Column/FreeRevival");
    // Both conditions are needed: the panel has to be gone and the play running again before the
    // button is checked.
    ASSERT_TRUE(RunUntil([] { return !Shown("Revival") && GameController::THIS()->isPlaying(); }, 10.f)) << "revived";
    EXPECT_TRUE(Shown(pause)) << "the revived play can be paused again";
}

TEST_F(PlayEndScenesTest, ALaterDeathOffersTheAdvertRevivalWhichWithoutAnAdvertEndsThePlayAsLost) {
    // One launch past the limit, together with the used flag below and the late note, rules out
    // the free revival.
    PrefsStore::SetPlayCount(GameConfig::TIME_PLAY_GAME_FREE_REVIVAL + 1);
    PrefsStore::isFreeRevivalUsed = true;
    // The first note reaches the line after the free-revival time of the song.
    const float late = static_cast<float>(GameConfig::TIME_PLAY_SONG_FREE_REVIVAL) + 1.f;
    // With a song limit of N seconds, the note comes at N + 1 and the song lasts until N + 5, so
    // the death falls well inside the song.
    WriteSong({{late, 0}}, late + 4.f, R"("mapDataConfig":{"damageReceivedWhenMissNoteNormal":15})");
    ASSERT_NE(StartPlay(), nullptr);
    // The limit grows with the note's time, since the play has to run that far before anything can
    // happen.
    ASSERT_TRUE(RunUntil([] { return Shown("GameOver"); }, late + 10.f)) << "the death, its slow sequence, then the panel";
    Press("GameOver/Column/Next");
    ASSERT_TRUE(Shown("Revival"));
    EXPECT_FALSE(Shown("Revival/Column/FreeRevival"));
    ASSERT_TRUE(Shown("Revival/Column/Revival"));
    Press("Revival/Column/Revival");  // no advert service: no rewarded interstitial is ready
    ASSERT_TRUE(RunUntil([] { return Scene() == SceneController::SCENE_GAME_RESULT(); }, 5.f));
    VynGameResult* result = ResultWritten();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->gameResultText->text, "<color=#FF1300>LOSE</color>");
    // A revival that was offered but not granted must not be counted.
    EXPECT_EQ(LevelController::ins()->numRevival, 0);
}

TEST_F(PlayEndScenesTest, AStoryWeekOfThreeSongsEndsOnTheWeekClearedPanelThatNamesTheNextWeekWithItsCoinsOnce) {
    // Three songs make up the first week and two the next. All share one short chart, two notes
    // within 3 seconds, to keep the five-song setup quick to play through.
    WriteSongs({testing::MakeSong("a", 1, "week1"), testing::MakeSong("b", 1, "week1"), testing::MakeSong("c", 1, "week1"),
                testing::MakeSong("d", 2, "week2"), testing::MakeSong("e", 2, "week2")},
               {{1.f, 0}, {1.5f, 1}}, 3.f);
    LevelController* level = Wake();
    level->StartGame(GameMode::StoryMode, "a", false);
    // Read before the first play, so the later checks compare gains and do not depend on the
    // starting amount.
    const int coins = PrefsStore::GetCoins();
    // The week's best from an earlier clear, under the key the game state stores it under.
    PrefsStore::SetHighScoreIfHigher(GameMode::StoryMode, "week-week1", 123456);
    engine::SceneManager::LoadScene(SceneController::SCENE_GAME());
    for (const char* song : {"a", "b", "c"}) {
        SCOPED_TRACE(song);
        // The first round gets here through the LoadScene above, the later ones through the Next
        // press that ends each round.
        ASSERT_TRUE(RunUntil([] { return Scene() == SceneController::SCENE_GAME(); }, 5.f));
        // The notes play themselves, as with the auto-play skill.
        ASSERT_TRUE(RunUntil([] {
            // Asked again at each poll until the skill's flag is set, because the controller may
            // not exist yet in the scene's first frames.
            if (GameController* play = GameController::THIS(); play && !AutoPlaySkill::TRIGGERED_AUTO_PLAY) play->AutoPlay();
            return Scene() == SceneController::SCENE_GAME_RESULT();
        }, 20.f));
        EXPECT_EQ(LevelController::ins()->GetCurrentSong()->id, song);
        VynGameResult* result = ResultWritten();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->gameResultText->text, "<color=#FBEF73>VICTORY</color>");
        EXPECT_NE(result->txtResult->text.find("Singer week1 - Song " + std::string(song) + " - NORMAL"), std::string::npos);
        EXPECT_NE(result->txtResult->text.find("<color=#4BCEFF>Top "), std::string::npos) << result->txtResult->text;
        EXPECT_TRUE(Shown("GameResult/Next"));
        EXPECT_FALSE(Shown("GameResult/Home")) << "a won story song goes on";
        EXPECT_EQ(TextOf("GameResult/CoinReward"), "+" + std::to_string(GameConfig::NUM_COIN_BONUS_EACH_SONG));
        // The last Next is pressed after the loop, so the coins of the three songs can be checked
        // before the week's bonus joins them.
        if (std::string(song) != "c") Press("GameResult/Next");
    }
    EXPECT_EQ(PrefsStore::GetCoins(), coins + 3 * GameConfig::NUM_COIN_BONUS_EACH_SONG);
    Press("GameResult/Next");

    ASSERT_TRUE(Shown("WeekClear")) << "the last song of the week";
    // Reaching the panel does not unlock the week yet; the same check after Continue expects it
    // unlocked.
    EXPECT_FALSE(PrefsStore::IsWeekUnlocked(GameMode::StoryMode, "week2"));
    // The unlock part appears later than the panel around it, so it is waited for.
    ASSERT_TRUE(RunUntil([] { return Shown("WeekClear/UnlockWeek"); }, 5.f));
    EXPECT_EQ(TextOf("WeekClear/UnlockWeek/UnlockSongs"), "<color=#FBEF73>SINGER WEEK2</color>\nSong d - Song e");
    EXPECT_NE(TextOf("WeekClear/WeekResult").find("SINGER WEEK1 - NORMAL"), std::string::npos);
    // The best stored earlier must still stand, so the three short songs have to total less than
    // 123456; the panel prints it with a thousands separator.
    EXPECT_NE(TextOf("WeekClear/WeekResult").find("High score: 123,456"), std::string::npos) << TextOf("WeekClear/WeekResult");
    const int weekBonus = LevelController::ins()->GetCoinBonusWhenClearWeek();
    EXPECT_EQ(TextOf("WeekClear/CoinReward"), "+" + std::to_string(weekBonus));
    Press("WeekClear/Continue");
    Press("WeekClear/Continue");  // a second press adds nothing
    ASSERT_TRUE(RunUntil([] { return Scene() == SceneController::SCENE_GAME() && GameController::THIS(); }, 5.f));
    EXPECT_EQ(LevelController::ins()->GetCurrentSong()->id, "d");
    EXPECT_TRUE(PrefsStore::IsWeekUnlocked(GameMode::StoryMode, "week2"));
    // Starting coins, three song rewards and one week bonus: a Continue that paid twice would show
    // up here as a second bonus.
    EXPECT_EQ(PrefsStore::GetCoins(), coins + 3 * GameConfig::NUM_COIN_BONUS_EACH_SONG + weekBonus) << "the week's coins once";
}

}  // namespace
}  // namespace starcue

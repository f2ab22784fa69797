/*
 * Checks the scene-name table for given constants, its fixing within a run, and the menu and
 * reward queries. Tests of the table's contents call From with explicit values and need no engine.
 * The one that reads through Get uses an engine fixture, because the table is kept only while an
 * engine runs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/TestSupport.h"
#include "foundation/GameConfig.h"
#include "foundation/SceneNames.h"

namespace starcue {
namespace {

TEST(SceneNames, TheModeSelectSwitchFoldsTheLevelSelectsIntoTheModeSelectScene) {
    // The mode-select number is 2 + 2 = 4, and the five folded menu names must equal that scene's
    // name.
    const SceneNames folded = SceneNames::From(2, 0);
    EXPECT_EQ(folded.SCENE_MODE_SELECT, "ModeSelect4");
    for (const std::string* name : {&folded.SCENE_LEVEL_SELECT, &folded.SCENE_CHALLENGE, &folded.SCENE_LEVEL_SELECT_LANDSCAPE,
                                    &folded.SCENE_LEVEL_SELECT_TWO_CROONER, &folded.SCENE_LEVEL_SELECT_CHARACTER_TEST}) {
        EXPECT_EQ(*name, "ModeSelect4");
    }
    EXPECT_EQ(folded.SCENE_LEVEL_SELECT_LEAPLINE, "LevelSelectLeapline");  // never folded
    EXPECT_EQ(folded.SCENE_GAME_RESULT, "GameResult");

    // Below 1 the menus keep their own names. The second argument works independently and numbers
    // only the result scene.
    const SceneNames own = SceneNames::From(0, 3);
    EXPECT_EQ(own.SCENE_MODE_SELECT, "ModeSelect2");
    EXPECT_EQ(own.SCENE_LEVEL_SELECT, "LevelSelect2");
    EXPECT_EQ(own.SCENE_CHALLENGE, "Challenge");
    EXPECT_EQ(own.SCENE_LEVEL_SELECT_LANDSCAPE, "LevelSelectLandscape");
    EXPECT_EQ(own.SCENE_LEVEL_SELECT_TWO_CROONER, "LevelSelectTwoCrooner");
    EXPECT_EQ(own.SCENE_LEVEL_SELECT_CHARACTER_TEST, "CharacterSelect");
    EXPECT_EQ(own.SCENE_GAME_RESULT, "GameResult3");
    // Folded names are listed once.
    const auto all = folded.All();
    EXPECT_EQ(std::count(all.begin(), all.end(), "ModeSelect4"), 1);
    // Without folding all 28 names differ; with it six fields share one name, which leaves 23.
    EXPECT_GT(own.All().size(), all.size());
}

class SceneNamesOfRun : public engine::testing::EngineTest {};

TEST_F(SceneNamesOfRun, AreFixedTheFirstTimeTheyAreRead) {
    // The constant is global, so its value is saved here and put back at the end for the tests
    // that follow.
    const int modeSelect = GameConfig::MODE_SELECT_3;
    GameConfig::MODE_SELECT_3 = 2;
    EXPECT_EQ(SceneNames::Get().SCENE_MODE_SELECT, "ModeSelect4");
    GameConfig::MODE_SELECT_3 = 0;  // remote configuration arriving later
    EXPECT_EQ(SceneNames::Get().SCENE_MODE_SELECT, "ModeSelect4");
    GameConfig::MODE_SELECT_3 = modeSelect;
}

TEST(SceneNames, MenuScenesAndBannerRewardScenes) {
    const SceneNames n = SceneNames::From(0, 0);
    EXPECT_TRUE(n.IsMenuScene("LevelSelect2"));
    EXPECT_TRUE(n.IsMenuScene("Leaderboard"));
    EXPECT_FALSE(n.IsMenuScene("Home"));
    EXPECT_FALSE(n.IsMenuScene("Game"));
    EXPECT_FALSE(n.CanGetRewardFromBannerAd("GameTwoCrooner"));
    for (const char* game : {"Game", "GameChallenge", "GameChallengeDownToUp", "GameChallengeLeapline", "GameChallengeShooting",
                             "GameCharTestSimulatorV2"}) {
        EXPECT_TRUE(n.CanGetRewardFromBannerAd(game)) << game;
    }
    EXPECT_FALSE(n.CanGetRewardFromBannerAd("GameResult"));
}

}  // namespace
}  // namespace starcue

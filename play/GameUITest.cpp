// The display's score line during a play: the running total with thousands separators, the
// misses, accuracy and rating, the scroll speed, one line on wide screens, and the bot-play and
// practice headings.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Text.h"
#include "play/GamePlayTestSupport.h"
#include "play/GameUI.h"
#include "play/LevelController.h"

namespace starcue {
namespace {

class GameUITest : public testing::GamePlayTest {};

TEST_F(GameUITest, TheScoreLineShowsTheRunningTotalAndThePlaysFigures) {
    WriteSong({{4.f, 0}});
    GameController* play = StartPlay();
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->gameUI && play->gameUI->textInfo);
    LevelController* level = LevelController::ins();
    const std::string song = "Singer week1 | Song test | ";
    struct Case {
        const char* name;
        GameMode mode;
        bool bot;
        int earlier;  // score of the songs before in the week
        int score, perfects, goods, misses;
        float speed;  // times the base speed
        std::string shown;
    };
    const Case cases[] = {
        {"a fresh play", GameMode::FreePlay, false, 0, 0, 0, 0, 0, 1.f, song + "Speed:x1\nScore:0 | Misses:0 | Accuracy:100% | Rating:?"},
        {"a week's running total", GameMode::StoryMode, false, 1200000, 34567, 2, 1, 1, 1.3f,
         song + "Speed:x1.3\nScore:1,234,567 | Misses:1 | Accuracy:68.75% | Rating:SDCB"},
        {"a wide screen keeps it on one line", GameMode::FreePlayLandscape, false, 0, 999, 2, 1, 0, 1.25f,
         song + "Speed:x1.3 | Score:999 | Misses:0 | Accuracy:91.66% | Rating:GFC"},
        {"bot play shows no figures", GameMode::FreePlay, true, 0, 500, 1, 0, 0, 1.f, "BOT PLAY\n" + song + "Speed:x1"},
        {"nor does practice", GameMode::PracticeFreePlay, false, 0, 500, 1, 0, 0, 2.f, "PRACTICE MODE\n" + song + "Speed:x2"},
    };
    for (const Case& c : cases) {
        level->gameMode = c.mode;
        level->isBotPlay = c.bot;
        level->currentScore = c.earlier;
        play->score = c.score;
        play->perfectCount = c.perfects;
        play->goodCount = c.goods;
        play->missCount = c.misses;
        play->ChangeSpeed(play->baseBoxSpeed * c.speed);
        play->gameUI->UpdateScoreInfo();
        EXPECT_EQ(play->gameUI->textInfo->text, c.shown) << c.name;
    }
}

}  // namespace
}  // namespace starcue

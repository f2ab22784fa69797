/*
 * Checks the stored names and numbers of the modes, the rules of `PlayOptions` and the
 * registration of the live selection. The rule tests build a local `PlayOptions`, set the fields a
 * rule reads and compare the answer, so they need no running game state. Two tests touch state
 * that outlives them: the configured default difficulty, which is put back at the end, and the
 * current selection, which must be none at the start and is none again afterwards.
 */
#include "foundation/PlayOptions.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "foundation/GameConfig.h"

namespace starcue {
namespace {

TEST(GameMode, NamesAndNumbersAreTheStoredForm) {
    // A name's position is the mode's number, so inserting or reordering a mode shifts the entries
    // after it and fails the loop. A new mode belongs at the end, as number 15, and then the loop
    // bound and the check on 15 move along with it.
    const char* names[] = {"FreePlay",         "StoryMode",         "EventMode",          "Challenge",
                           "LeaplineFreePlay", "FreePlayShottingGame", "CharacterTest",   "FreePlayNoteUp",
                           "StoryModeNoteUp",  "TwoCrooner",        "Food",               "CharacterTestV2",
                           "FreePlayLandscape", "FreePlayNoteUpLandscape", "PracticeFreePlay"};
    for (int i = 0; i < 15; ++i) {
        const auto mode = static_cast<GameMode>(i);
        EXPECT_EQ(ToString(mode), names[i]) << i;
        EXPECT_EQ(ParseGameMode(names[i]), mode) << names[i];
    }
    // A number past the last mode is written as its digits, not as an empty text.
    EXPECT_EQ(ToString(static_cast<GameMode>(15)), "15");
    // Parsing is case-sensitive, and an unknown name gives no mode instead of a default one.
    EXPECT_EQ(ParseGameMode("freeplay"), std::nullopt);

    EXPECT_EQ(ToString(GameDifficulty::hell), "hell");
    EXPECT_EQ(ParseGameDifficulty("easy"), GameDifficulty::easy);
    EXPECT_EQ(ToString(NoteDirection::DOWN_TO_UP), "DOWN_TO_UP");
}

TEST(PlayOptions, DifficultySuffixes) {
    struct Case { GameDifficulty difficulty; const char* text; };
    // The cast 7 lies outside the enum and covers the path that no case of the switch takes.
    const Case cases[] = {
        {GameDifficulty::easy, "-easy"}, {GameDifficulty::normal, ""}, {GameDifficulty::hard, "-hard"},
        {GameDifficulty::hell, "-hard"},  // hell plays the hard chart files
        {static_cast<GameDifficulty>(7), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayOptions::GetDifficultyText(c.difficulty), c.text) << ToString(c.difficulty);

    PlayOptions options;
    options.gameDifficultMode = GameDifficulty::easy;
    EXPECT_EQ(options.gameDifficultyText(), "-easy");
}

TEST(PlayOptions, ModePredicates) {
    using M = GameMode;
    // Unscoped, so a failure message can stream it as a number: "#6" means `IgnoreToolHealth`,
    // counted from 0.
    enum Predicate { Story, PC, CustomMusic, Recommend, LatencyDialog, GhostTap, IgnoreToolHealth, Practice };
    struct Case { M mode; M challenge; Predicate predicate; bool expected; };
    // Some rows set a challenge mode that must not matter: `StoryMode` with `Food` expects false,
    // though `Food` under `Challenge` would give true.
    const Case cases[] = {
        {M::StoryModeNoteUp, M::FreePlay, Story, true},
        {M::EventMode, M::FreePlay, Story, false},
        {M::FreePlayLandscape, M::FreePlay, PC, true},
        {M::FreePlayNoteUpLandscape, M::FreePlay, PC, true},
        {M::FreePlay, M::FreePlay, PC, false},
        {M::PracticeFreePlay, M::FreePlay, Practice, true},
        {M::Challenge, M::FreePlay, CustomMusic, false},
        {M::EventMode, M::FreePlay, CustomMusic, true},
        {M::FreePlayNoteUp, M::FreePlay, Recommend, true},
        {M::StoryMode, M::FreePlay, Recommend, false},
        {M::Food, M::FreePlay, LatencyDialog, false},
        {M::TwoCrooner, M::FreePlay, LatencyDialog, true},
        {M::FreePlayShottingGame, M::FreePlay, GhostTap, false},
        {M::Challenge, M::LeaplineFreePlay, GhostTap, false},
        {M::Challenge, M::FreePlayNoteUp, GhostTap, true},
        {M::CharacterTestV2, M::FreePlay, IgnoreToolHealth, true},
        {M::Challenge, M::TwoCrooner, IgnoreToolHealth, true},
        {M::Challenge, M::CharacterTestV2, IgnoreToolHealth, false},  // not in the challenge list
        {M::StoryMode, M::Food, IgnoreToolHealth, false},
    };
    for (const auto& c : cases) {
        // A fresh object for each row, so no field carries over from the row before.
        PlayOptions options;
        options.gameMode = c.mode;
        options.gameModeChallenge = c.challenge;
        const bool actual = [&] {
            switch (c.predicate) {
                case Story: return options.IsStoryMode();
                case PC: return options.IsPCMode();
                case CustomMusic: return options.CanCustomMusicSong();
                case Recommend: return options.CanShowListSongRecommend();
                case LatencyDialog: return options.CanShowRecommendAdjustLatencyAudioDialog();
                case GhostTap: return options.HasGhostTappingItem();
                case IgnoreToolHealth: return options.IsIgnoreHealthChangeFromTool();
                case Practice: return options.IsPracticeMode();
            }
            // Reached only by a predicate that no case handles. Returning the opposite of the
            // expectation makes such a row fail whichever way it was written.
            return !c.expected;
        }();
        EXPECT_EQ(actual, c.expected) << ToString(c.mode) << " / " << ToString(c.challenge) << " #" << c.predicate;
    }

    // Kept out of the table because this predicate takes the switch value as an argument.
    PlayOptions options;
    EXPECT_TRUE(options.HasLuckyStarBoostItem(1));
    EXPECT_FALSE(options.HasLuckyStarBoostItem(0));
    options.gameMode = GameMode::LeaplineFreePlay;
    EXPECT_FALSE(options.HasLuckyStarBoostItem(1));
}

TEST(PlayOptions, EventIds) {
    PlayOptions options;
    EXPECT_TRUE(options.IsDefaultEventID());
    options.eventId = "note-up";
    EXPECT_TRUE(options.IsDefaultEventID());
    options.eventId = "halloween";
    EXPECT_FALSE(options.IsDefaultEventID());
}

TEST(PlayOptions, ResetCustomSongKeepsTheSwap) {
    PlayOptions options;
    // The fields are moved off their defaults first; otherwise the checks on the cleared ones
    // would also pass for a reset that did nothing.
    options.isSwapCharacter = true;
    options.isBotPlay = true;
    options.startTimeCustom = 10;
    options.endTimeCustom = 40;
    options.isCustomSong = true;

    options.ResetCustomSong();

    EXPECT_TRUE(options.isSwapCharacter);
    EXPECT_FALSE(options.isBotPlay);
    EXPECT_EQ(options.startTimeCustom, 0);
    EXPECT_EQ(options.endTimeCustom, 0);
    EXPECT_FALSE(options.isCustomSong);
}

TEST(PlayOptions, ResetDifficultyFollowsTheConfiguredDefault) {
    // The setting is static and shared by the whole process, so its old value is restored on the
    // last line. `EXPECT` checks do not end the test when they fail, so the restore is still
    // reached.
    const int saved = GameConfig::DEFAULT_GAME_DIFFICULT_MODE;
    PlayOptions options;

    GameConfig::DEFAULT_GAME_DIFFICULT_MODE = 3;
    options.ResetDifficulty();
    EXPECT_EQ(options.gameDifficultMode, GameDifficulty::hell);

    // Created before the second reset so that the error logged there is caught.
    engine::LogCapture log;
    GameConfig::DEFAULT_GAME_DIFFICULT_MODE = 9;  // a remote value that names no difficulty
    options.ResetDifficulty();
    // The field held `hell` from the step above, so normal here proves that the fallback wrote it
    // and did not just leave it alone.
    EXPECT_EQ(options.gameDifficultMode, GameDifficulty::normal);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DEFAULT_GAME_DIFFICULT_MODE 9"));

    GameConfig::DEFAULT_GAME_DIFFICULT_MODE = saved;
}

TEST(PlayOptions, CurrentSelectionIsNoneOnceItsOwnerDies) {
    // Fails if code that ran earlier in the same process left a selection registered.
    EXPECT_EQ(PlayOptions::Current(), nullptr);
    auto options = std::make_unique<PlayOptions>();
    PlayOptions::SetCurrent(options.get());
    options->gameMode = GameMode::TwoCrooner;
    EXPECT_EQ(PlayOptions::Current()->gameMode, GameMode::TwoCrooner);

    // Outlives the original, so the none checked below shows that the registration belongs to one
    // object and does not pass to its copy.
    PlayOptions copy = *options;  // a copy is not the live selection
    options.reset();
    EXPECT_EQ(PlayOptions::Current(), nullptr);
}

}  // namespace
}  // namespace starcue

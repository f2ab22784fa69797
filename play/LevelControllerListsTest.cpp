// Song lists and weeks: prices, week order and renumbering, the per-mode lists, the week graph,
// week unlocks and the list queries, on catalogues written for each test.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "foundation/GameConfig.h"
#include "foundation/PrefsStore.h"
#include "play/PlayTestSupport.h"

namespace starcue {
namespace {

using testing::Keep;
using testing::MakeSong;

// Keeps list order and repeats, so comparing the result with an expected vector checks sorting,
// filtering and duplicates in one step.
std::vector<std::string> Ids(const std::vector<Song>& songs) {
    std::vector<std::string> ids;
    for (const Song& song : songs) ids.push_back(song.id);
    return ids;
}

// Reads the week numbers in listSong, which are the renumbered ones; a song's catalogue week can
// differ and is reached through songData.
std::vector<int> Weeks(const std::vector<Song>& songs) {
    std::vector<int> weeks;
    for (const Song& song : songs) weeks.push_back(song.week);
    return weeks;
}

// Fixture for a game state woken on a catalogue the test supplies. The config members below are
// initialised before each test body runs, so their values already hold when the state wakes and
// first builds its list.
class LevelControllerListsTest : public testing::GameStateTest {
protected:
    // The catalogue must be written before Wake(), because waking loads it and builds the week
    // table and listSong from it. With an empty graph the weeks form a plain chain, each leading
    // to the next by number; entries in the graph take precedence over those links.
    LevelController* WakeWith(std::vector<Song> songs, std::vector<WeekRelationship> graph = {}) {
        SongData data = testing::MakeCatalogue(std::move(songs));
        data.weeksRelationships = std::move(graph);
        WriteCatalogue("SongData", data);
        return Wake();
    }

    // The coin settings the prices below are worked out for.
    Keep<int> coins{GameConfig::IS_COIN_SYSTEM_ENABLED, 1};
    // Together these give the price at index i, for i a positive multiple of 5: 120 + 60 * (i / 5
    // - 1), at most 300. Index 5 costs 120, index 10 costs 180 and index 15 costs 240.
    Keep<int> every{GameConfig::NUM_SONG_BEFORE_SONG_MUST_UNLOCK_BY_COIN, 5};
    Keep<int> base{GameConfig::NUM_COIN_UNLOCK_EACH_SONG, 120};
    Keep<int> step{GameConfig::NUM_COIN_INCREASE_FOR_EACH_SONG_NEED_UNLOCK, 60};
    // The formula reaches 300 at index 20 (120 + 3 * 60). Index 25 would come to 360 and is held
    // at 300.
    Keep<int> cap{GameConfig::MAX_COIN_NEED_TO_UNLOCK_SONG, 300};
    // Each digit names a catalogue week counted from 1, so digit 1 is week 0 and digit 9 is week
    // 8. This default leaves the weeks in ascending order.
    Keep<int> sort{GameConfig::SONG_DATA_WEEK_SORT, 123456789};
};

// Pricing goes by position in the list. All 26 songs share one week and so keep their catalogue
// order, which lets index i below stand for song "si".
TEST_F(LevelControllerListsTest, EveryFifthSongCostsMoreCoinsUpToTheCapAndTheRestUnlockByAdverts) {
    std::vector<Song> songs;
    for (int i = 0; i < 26; ++i) songs.push_back(MakeSong("s" + std::to_string(i), 0, "w"));
    songs[0].unlockType = SongUnlockType::BY_COIN;  // the first song is never repriced
    songs[0].numCoinUnlock = 999;
    songs[7].unlockType = SongUnlockType::BY_COIN;  // a coin song with its own price keeps it
    songs[7].numCoinUnlock = 50;
    songs[12].unlockType = SongUnlockType::BY_EVENT;  // every other kind is repriced
    songs[15].unlockType = SongUnlockType::BY_COIN;   // a coin song without a price gets one
    LevelController* state = WakeWith(songs);

    struct Case {
        int index;
        SongUnlockType kind;
        int price;
    };
    // Covers the exceptions (0, 7), ordinary advert songs (1, 4), multiples of five (5 to 25) and
    // a repriced event song (12). Index 15 starts as a coin song without a price and ends at 240,
    // the same as any other song in that position.
    const Case cases[] = {
        {0, SongUnlockType::BY_COIN, 999}, {1, SongUnlockType::BY_ADS, -1},  {4, SongUnlockType::BY_ADS, -1},
        {5, SongUnlockType::BY_COIN, 120}, {7, SongUnlockType::BY_COIN, 50}, {10, SongUnlockType::BY_COIN, 180},
        {12, SongUnlockType::BY_ADS, -1},  {15, SongUnlockType::BY_COIN, 240}, {20, SongUnlockType::BY_COIN, 300},
        {25, SongUnlockType::BY_COIN, 300},
    };
    // An ASSERT, because the loop indexes up to 25 and a shorter list would be read out of bounds.
    ASSERT_EQ(state->listSong.size(), 26u);
    for (const Case& c : cases) {
        const Song& song = state->listSong[static_cast<size_t>(c.index)];
        EXPECT_EQ(song.unlockType, c.kind) << "index " << c.index;
        EXPECT_EQ(song.numCoinUnlock, c.price) << "index " << c.index;
    }
    // The catalogue itself is not rewritten.
    EXPECT_EQ(state->songData->listSong[5].unlockType, SongUnlockType::BY_ADS);
    // -1 marks a song without a coin price. The price of 120 exists only in the copy held by
    // listSong.
    EXPECT_EQ(state->songData->listSong[5].numCoinUnlock, -1);
    EXPECT_EQ(state->songData->listSong[12].unlockType, SongUnlockType::BY_EVENT);

    GameConfig::IS_COIN_SYSTEM_ENABLED = 0;
    // Prices are worked out during a rebuild, so changing the setting has no effect on listSong
    // until this call. The event kind can come back only because the rebuild copies from the
    // untouched catalogue.
    state->PrepareListSong();
    EXPECT_EQ(state->listSong[12].unlockType, SongUnlockType::BY_EVENT) << "no coin system: the catalogue's own kinds";
}

TEST_F(LevelControllerListsTest, TheSortTextOrdersTheWeeksAndTheListIsRenumberedTheSameOnEveryRebuild) {
    // Catalogue weeks 2, 0, 1, 2.
    LevelController* state = WakeWith({MakeSong("a", 2, "wa"), MakeSong("b", 0, "wb"), MakeSong("c", 1, "wc"), MakeSong("d", 2, "wa")});
    // The default order sorts by catalogue week: b (0), c (1), then a and d (both 2), which keep
    // their catalogue order within the week.
    EXPECT_EQ(Ids(state->listSong), (std::vector<std::string>{"b", "c", "a", "d"}));
    EXPECT_EQ(Weeks(state->listSong), (std::vector<int>{0, 1, 2, 2}));

    struct Case {
        int sort;
        std::vector<std::string> ids;
        std::vector<int> weeks;
    };
    // For 312 the digits pick week 2 (a, d), week 0 (b) and week 1 (c), and the runs are then
    // numbered 0, 1, 2. For 2 only week 1 (c) is listed; a, b and d follow as weeks 2, 0, 2, so a
    // and d are split by b and get the numbers 1 and 3.
    const Case cases[] = {
        {312, {"a", "d", "b", "c"}, {0, 0, 1, 2}},
        // A digit twice lists its week twice; unlisted weeks follow in catalogue order, and a week
        // whose songs end up apart gets a number for each run.
        {11, {"b", "b", "a", "c", "d"}, {0, 0, 1, 2, 3}},
        {2, {"c", "a", "b", "d"}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sort);
        GameConfig::SONG_DATA_WEEK_SORT = c.sort;
        // Repeating catches renumbering that leaks into the catalogue. With 312, a and d would
        // then hold week 0, b week 1 and c week 2, and the second rebuild would give c, a, d, b.
        for (int rebuild = 0; rebuild < 3; ++rebuild) {  // remote configuration may rebuild often
            state->PrepareListSong();
            EXPECT_EQ(Ids(state->listSong), c.ids);
            EXPECT_EQ(Weeks(state->listSong), c.weeks);
        }
    }
    EXPECT_EQ(state->songData->listSong[0].week, 2) << "the catalogue keeps its own weeks";
}

// The two flags act independently: isFreePlayOnly removes a song from the story lists, and a false
// hasNoteUpMode removes it from the rising-note lists. StoryModeNoteUp applies both, which leaves
// only "plain". TwoCrooner applies neither.
TEST_F(LevelControllerListsTest, EachModeListsItsOwnSongs) {
    Song freeOnly = MakeSong("free-only", 0, "w0");
    freeOnly.isFreePlayOnly = true;
    Song noNoteUp = MakeSong("no-note-up", 0, "w0");
    noNoteUp.hasNoteUpMode = false;
    Song freeNoteUp = MakeSong("free-note-up", 1, "w1");
    freeNoteUp.isFreePlayOnly = true;
    SongData characterTest = testing::MakeCatalogue({MakeSong("ctest", 0, "c")});
    WriteCatalogue("SongDataCharacterTest", characterTest);
    LevelController* state = WakeWith({MakeSong("plain", 0, "w0"), freeOnly, noNoteUp, freeNoteUp});
    // Set straight on the live state after waking; it is read when the switch to EventMode below
    // rebuilds the list.
    state->eventSongData = testing::MakeCatalogue({MakeSong("event", 4, "e")});

    const std::pair<GameMode, std::vector<std::string>> cases[] = {
        {GameMode::StoryMode, {"plain", "no-note-up"}},
        {GameMode::FreePlayNoteUp, {"plain", "free-only", "free-note-up"}},
        {GameMode::StoryModeNoteUp, {"plain"}},
        {GameMode::CharacterTest, {"ctest"}},
        {GameMode::EventMode, {"event"}},
        {GameMode::TwoCrooner, {"plain", "free-only", "no-note-up", "free-note-up"}},
    };
    for (const auto& [mode, ids] : cases) {
        state->SetGameMode(mode);
        EXPECT_EQ(Ids(state->listSong), ids) << ToString(mode);
    }
}

// Only w0 has an entry in the graph. w1 gets the default link to w2, and w2, being last, gets
// none.
TEST_F(LevelControllerListsTest, TheWeekTableLinksEachWeekToTheNextAndTakesTheCataloguesGraphFirst) {
    Song modSong = MakeSong("pack_song", 1, "w1");
    WeekRelationship fork;  // week w0 leads to w2 and w1, listed out of order
    fork.weekId = "w0";
    fork.nextWeeksId = {"w2", "w1"};
    fork.nextWeeksIdCanUnlock = {"w2"};
    LevelController* state = WakeWith({MakeSong("a", 0, "w0"), modSong, MakeSong("c", 2, "w2")}, {fork});

    // Stops the test here if the table is short, since the following lines index into it.
    ASSERT_EQ(state->weeksInfo.size(), 3u);
    EXPECT_EQ(state->weeksInfo[1].modId, "pack") << "the id's part before \"_\"";
    EXPECT_EQ(state->weeksInfo[1].weekName, "Singer w1");
    EXPECT_EQ(state->GetNextWeeks(0), (std::vector<int>{1, 2})) << "sorted by week number";
    // Reaching a week and being able to unlock it are separate lists: w0 leads to weeks 1 and 2,
    // but finishing it can unlock only week 2.
    EXPECT_EQ(state->GetNextWeekCanUnlock(0), 2);
    EXPECT_EQ(state->GetNextWeeksId(1), (std::vector<std::string>{"w2"}));
    EXPECT_TRUE(state->listWeekRelationships[0].previousWeeksId.empty());
    EXPECT_EQ(state->listWeekRelationships[1].previousWeeksId, (std::vector<std::string>{"w0"}));
    EXPECT_TRUE(state->listWeekRelationships[2].nextWeeksId.empty());
    EXPECT_TRUE(state->listWeekRelationships[2].nextWeeksIdCanUnlock.empty());
    EXPECT_EQ(state->GetNextWeek(2), -1) << "the last week has none";
    // Unknown weeks answer differently by direction: a missing number gives an empty id, while a
    // missing id gives 0, which is also the number of the first week. A caller cannot tell the two
    // apart from the result.
    EXPECT_EQ(state->GetWeekIdByWeek(7), "");
    EXPECT_EQ(state->GetWeekByWeekId("nope"), 0);
    EXPECT_EQ(state->GetListWeekName(), (std::vector<std::string>{"Singer w0", "Singer w1"}));

    // Unlocking: the graph's unlockable week, then the last week changes nothing.
    state->StartGame(GameMode::StoryMode, "a", false);
    // Unlocks w2 alone, then moves the current index from a to c, the first song of that week.
    // Week 1 stays locked, so the highest unlocked week is 2 with a gap below it; weeks up to the
    // maximum are not necessarily open.
    EXPECT_TRUE(state->CheckAndUnlockNextWeek(0));
    EXPECT_TRUE(state->IsWeekUnlocked(GameMode::StoryMode, 2));
    EXPECT_FALSE(state->IsWeekUnlocked(GameMode::StoryMode, 1));
    EXPECT_EQ(state->GetCurrentSong()->id, "c");
    EXPECT_EQ(state->GetMaxWeekUnlocked(GameMode::StoryMode), 2);
    // A week with nothing after it still answers true. False is kept for a next week that has no
    // song in the list.
    EXPECT_TRUE(state->CheckAndUnlockNextWeek(2));
    EXPECT_EQ(state->GetCurrentSong()->id, "c");

    // Unlike the step above, this opens the weeks in both story modes. The rising-note mode
    // therefore has week 1 but not week 2, which was unlocked for StoryMode only.
    state->UnlockToWeek(1);
    EXPECT_TRUE(state->IsWeekUnlocked(GameMode::StoryModeNoteUp, 1));
    EXPECT_FALSE(state->IsWeekUnlocked(GameMode::StoryModeNoteUp, 2));
    // Not the same value as the highest unlocked week: it is 1 here although week 2 was unlocked
    // in StoryMode just before.
    EXPECT_EQ(state->GetCurrentWeekUnlock(), 1);
    EXPECT_FALSE(state->IsWeekUnlocked(GameMode::StoryMode, 9)) << "no such week";
}

// Without a graph w0 leads to w1. The search does not skip ahead to w2, so c is not chosen
// although it is in the list.
TEST_F(LevelControllerListsTest, ANextWeekWithoutSongsInThisListLeavesTheCurrentSongAndEndsTheRun) {
    // Week w1 holds only a free-play song, so the story list has no song of it.
    Song freeOnly = MakeSong("free", 1, "w1");
    freeOnly.isFreePlayOnly = true;
    LevelController* state = WakeWith({MakeSong("a", 0, "w0"), freeOnly, MakeSong("c", 2, "w2")});
    state->StartGame(GameMode::StoryMode, "a", false);
    EXPECT_FALSE(state->CheckAndUnlockNextWeek(0));
    EXPECT_EQ(state->GetCurrentSong()->id, "a");
    // a is the only song of its week, so going on needs the next week. With no song there the play
    // ends, and the index must stay put so that later readers still get the song just played.
    EXPECT_EQ(state->NextSong(), nullptr);
    EXPECT_EQ(state->GetCurrentSong()->id, "a") << "the state still names the song that was played";
}

// Each call has to check for an empty list before it indexes or takes a modulo, since a modulo by
// a list length of 0 is undefined in C++. Three modes are tried because each can take its own path
// to the list.
TEST_F(LevelControllerListsTest, AnEmptyListAnswersNoneEverywhere) {
    LevelController* state = Wake();  // no catalogue at all
    ASSERT_TRUE(state->listSong.empty());
    for (GameMode mode : {GameMode::FreePlay, GameMode::StoryMode, GameMode::EventMode}) {
        SCOPED_TRACE(ToString(mode));
        state->StartGame(mode, "", false);
        EXPECT_EQ(state->GetCurrentSong(), nullptr);
        EXPECT_EQ(state->GetSongByIndex(3), nullptr);
        EXPECT_EQ(state->SetRandomSong(), nullptr);
        EXPECT_EQ(state->NextSong(), nullptr);
        EXPECT_EQ(state->PreviousSong(), nullptr);
        EXPECT_EQ(state->ReplaySong(), nullptr);
        EXPECT_FALSE(state->IsClearWeek());
        EXPECT_EQ(state->GetMaxWeekLocal(), 0);
        EXPECT_TRUE(state->GetListSongRecommend(MakeSong("x", 0, "w")).empty());
        state->AddScore(100, true);  // logged, nothing stored
        state->LoadMapData(false, [](bool) {});
    }
    EXPECT_EQ(PrefsStore::GetHighScore(GameMode::FreePlay, "mode-story"), 0);
}

TEST_F(LevelControllerListsTest, SongQueries) {
    Song silent = MakeSong("silent", 0, "w0");
    silent.hasVocal = false;
    LevelController* state = WakeWith({MakeSong("bopeebo", 0, "w0"), silent, MakeSong("bop", 1, "w1")});
    // "bop" is contained in "bopeebo" at index 0, which wins over the exact match at index 2. Use
    // GetSong when the whole id is known.
    EXPECT_EQ(state->GetCurrentSongIndex("bop"), 0) << "a partial id matches the first id holding it";
    EXPECT_EQ(state->GetCurrentSongIndex("nothing"), -1);
    EXPECT_EQ(state->GetSong("bop")->id, "bop") << "exact ids";
    // Indexes wrap around the three songs: 4 becomes 1, and -1 becomes 2, the last one. In C++ -1
    // % 3 is -1, so negative values need their own correction.
    EXPECT_EQ(state->GetSongByIndex(4)->id, "silent");
    EXPECT_EQ(state->GetSongByIndex(-1)->id, "bop");
    EXPECT_EQ(Ids(state->GetWeekSong(0)), (std::vector<std::string>{"bopeebo", "silent"}));
    EXPECT_EQ(Ids(state->GetWeekSong(0, GameMode::CharacterTestV2)), (std::vector<std::string>{"bopeebo"}));
    EXPECT_EQ(Ids(state->GetWeekSong(std::string("w1"))), (std::vector<std::string>{"bop"}));
}

// Week w0 holds a, b and c, so c closes it. Song d lies in the next week and must not count
// towards the bonus.
TEST_F(LevelControllerListsTest, AClearedWeekIsTheLastSongOfAStoryWeekOutsideBotPlayAndPaysEachSongsBonus) {
    Keep<int> perSong(GameConfig::NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR, 5);
    Keep<int> perHardSong(GameConfig::NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_HARD, 10);
    Keep<int> startCoins(GameConfig::DEFAULT_PLAYER_COIN, 0);
    Song ownBonus = MakeSong("c", 0, "w0");
    ownBonus.numCoinBonusHard = 40;
    LevelController* state = WakeWith({MakeSong("a", 0, "w0"), MakeSong("b", 0, "w0"), ownBonus, MakeSong("d", 1, "w1")});
    state->StartGame(GameMode::StoryMode, "b", false);
    EXPECT_FALSE(state->IsClearWeek());
    state->StartGame(GameMode::StoryMode, "c", false);
    EXPECT_TRUE(state->IsClearWeek());
    // Bot play is looked at when the question is asked, so changing the flag takes effect without
    // starting the song again.
    state->isBotPlay = true;
    EXPECT_FALSE(state->IsClearWeek());
    state->isBotPlay = false;
    state->StartGame(GameMode::FreePlay, "c", false);
    EXPECT_FALSE(state->IsClearWeek()) << "free play clears no weeks";

    state->StartGame(GameMode::StoryMode, "c", false);
    EXPECT_EQ(state->GetCoinBonusWhenClearWeek(), 3 * 5) << "normal: the default for every song";
    state->gameDifficultMode = GameDifficulty::hard;
    // a and b have no hard bonus of their own and pay the default 10, while c pays its own 40. On
    // normal difficulty that 40 is ignored, hence 15 above.
    EXPECT_EQ(state->GetCoinBonusWhenClearWeek(), 10 + 10 + 40);
    state->ClearWeek();
    // The starting balance was set to 0, so the total is exactly the hard bonus of 60.
    EXPECT_EQ(PrefsStore::GetCoins(), 60);
}

// Fifteen songs can be recommended, mate and the 14 others, so the limit of 10 is always reached.
// The week and the new and hot lists supply at most four distinct songs (mate, other1, other2,
// other3), which leaves at least six to come from the rest.
TEST_F(LevelControllerListsTest, RecommendationsHoldEachSongOnceAndNeverThePlayedOne) {
    std::vector<Song> songs = {MakeSong("played", 0, "w0"), MakeSong("mate", 0, "w0")};
    for (int i = 0; i < 14; ++i) songs.push_back(MakeSong("other" + std::to_string(i), 1 + i / 4, "w" + std::to_string(1 + i / 4)));
    SongData data = testing::MakeCatalogue(songs);
    // Includes the played song and its week mate on purpose: the first must be dropped, and the
    // second is already taken from the week.
    data.listNewSongsID = {"mate", "other1", "other2", "played"};
    data.listHotSongsID = {"other1", "other2", "other3"};  // new and hot at once
    WriteCatalogue("SongData", data);
    LevelController* state = Wake();
    // The choice draws on random numbers, so one run could miss a duplicate by luck. Fixed seeds
    // make a failure repeatable, and the message names the seed.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        const std::vector<std::string> ids = Ids(state->GetListSongRecommend(state->listSong.front()));
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(ids.front(), "mate") << "the played song's week first";
        EXPECT_EQ(std::count(ids.begin(), ids.end(), "played"), 0);
        // Sorting brings equal ids next to each other for adjacent_find. It is done on a copy
        // because the order of ids itself matters.
        std::vector<std::string> sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "seed " << seed;
        EXPECT_EQ(ids.size(), 10u);
    }
}

TEST_F(LevelControllerListsTest, AChartToolReplacesTheSongsOfAWeekUntilTheFirstSceneOutsideThePlay) {
    LevelController* state = WakeWith({MakeSong("a", 0, "w0"), MakeSong("b", 1, "w1"), MakeSong("c", 1, "w1"), MakeSong("d", 2, "w2")});
    state->SetGameMode(GameMode::StoryMode);
    state->ChangeListSongWeek("w1:d,missing,a");
    // b and c give way to d and a at the place where week w1 stood, and "missing" is skipped. The
    // new songs are not removed from their own weeks, so a and d each appear twice.
    EXPECT_EQ(Ids(state->listSong), (std::vector<std::string>{"a", "d", "a", "d"}));
    // b and c had already left the list, yet they are found again because ids are looked up in the
    // catalogue.
    state->ChangeListSongWeek("all:c,b");
    EXPECT_EQ(Ids(state->listSong), (std::vector<std::string>{"c", "b"}));
    state->ChangeListSongWeek("no colon");  // logged, nothing changes
    // A well-formed text with an unknown week leaves the list alone too.
    state->ChangeListSongWeek("w9:a");
    EXPECT_EQ(Ids(state->listSong), (std::vector<std::string>{"c", "b"}));

    // Without this flag the answer is false for every scene. With it set, the game and result
    // scenes still hold the changed list, and the mode select is the first place where it may be
    // rebuilt.
    state->needUpdateListSong = true;
    EXPECT_FALSE(state->CanUpdateNeedSongInScene("Game"));
    EXPECT_FALSE(state->CanUpdateNeedSongInScene("GameResult"));
    EXPECT_TRUE(state->CanUpdateNeedSongInScene("ModeSelect4"));
}

}  // namespace
}  // namespace starcue

// Starting games, moving between songs and best scores: the fifteen modes' scenes and moves at
// the ends of a week and of the list, a story week played through AddScore with the keys it
// stores and the scores it posts, and what outlives a restart of the game.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "foundation/GameConfig.h"
#include "foundation/GameStatic.h"
#include "foundation/PrefsStore.h"
#include "play/PlayServices.h"
#include "play/PlayTestSupport.h"

namespace starcue {
namespace {

using testing::Keep;
using testing::MakeSong;

// Keeps each posted score in call order, so a test can compare the whole sequence with one
// assertion and can also prove that nothing was posted.
class RecordingLeaderboard final : public ISongLeaderboard {
public:
    std::vector<GameMode> AvailableGameModes() override { return {GameMode::FreePlay, GameMode::StoryMode}; }
    void PostSongScore(const Song& song, GameMode mode, float score) override { posts.push_back({song.id, mode, score}); }

    struct Post {
        std::string songId;
        GameMode mode;
        float score;
        // The defaulted comparison lets EXPECT_EQ compare whole vectors of posts. Scores are
        // compared exactly, which holds for the small whole numbers used here.
        bool operator==(const Post&) const = default;
    };
    std::vector<Post> posts;
};

// Two weeks of two songs in every catalogue a mode can list from.
SongData TwoWeeks(const std::string& prefix) {
    // The list order is a1, a2, b1, b2, so a2 ends the first week and b2 ends the list. The prefix
    // goes into the song ids only, and so tells which catalogue a song came from, while the week
    // ids stay the same.
    return testing::MakeCatalogue({MakeSong(prefix + "a1", 1, "wa"), MakeSong(prefix + "a2", 1, "wa"),
                                   MakeSong(prefix + "b1", 2, "wb"), MakeSong(prefix + "b2", 2, "wb")});
}

class LevelControllerPlayTest : public testing::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        WriteCatalogue("SongData", TwoWeeks(""));
        WriteCatalogue("SongDataCharacterTest", TwoWeeks("c-"));
        // The port keeps a function that captures this fixture and returns its member. TearDown
        // has to clear it, or the port would go on pointing at a leaderboard that died with the
        // test.
        ServicePort<ISongLeaderboard>::Provide([this] { return &leaderboard; });
    }
    void TearDown() override {
        ServicePort<ISongLeaderboard>::Clear();
        GameStateTest::TearDown();
    }

    RecordingLeaderboard leaderboard;
    Keep<int> board{GameConfig::IS_ENABLE_SONG_LEADERBOARD, 1};
};

// Gives a missing song a printable name, so the tables can expect "(none)" and a failing
// comparison never reads through a null pointer.
std::string IdOf(const Song* song) { return song ? song->id : "(none)"; }

TEST_F(LevelControllerPlayTest, EveryModeOpensItsScenesAndMovesAtTheEndsOfAWeekAndOfTheList) {
    LevelController* state = Wake();
    SongData event = TwoWeeks("e-");
    // With these lines the event's songs sit in weeks 0, 0, 1, 1 instead of the helper's 1, 1, 2,
    // 2.
    event.listSong[2].week = 1;  // the event's weeks are its own numbers, not renumbered
    event.listSong[3].week = 1;
    event.listSong[0].week = event.listSong[1].week = 0;
    state->eventSongData = event;

    // One row per mode. The three moves show how the modes differ: after b2, free play replays b2
    // itself, while story goes back to b1, the first song of that week. The event mode returns no
    // next song at the end of either week, although its second week still follows the first, and
    // its replay stays on e-b2.
    struct Case {
        GameMode mode;
        const char* game;
        const char* songList;
        const char* result;
        const char* afterWeek;  // NextSong from the last song of the first week
        const char* afterList;  // NextSong from the last song of the list
        const char* replay;     // ReplaySong on the last song of the list
    };
    // The default constants: MODE_SELECT_3 2 folds the level selects into ModeSelect4.
    const Case cases[] = {
        {GameMode::FreePlay, "Game", "ModeSelect4", "GameResult", "b1", "b2", "b2"},
        {GameMode::StoryMode, "Game", "ModeSelect4", "GameResult", "b1", "b2", "b1"},
        {GameMode::EventMode, "GameEventMode", "ModeSelect4", "GameResult", "(none)", "(none)", "e-b2"},
        {GameMode::Challenge, "GameChallenge", "ModeSelect4", "ChallengeGameResult", "b1", "b2", "b2"},
        {GameMode::LeaplineFreePlay, "LeaplineGame", "LevelSelectLeapline", "GameResult", "b1", "b2", "b2"},
        {GameMode::FreePlayShottingGame, "ShottingGame", "LevelSelectShottingGame", "GameResult", "b1", "b2", "b2"},
        {GameMode::CharacterTest, "GameCharTestSimulator", "ModeSelect4", "GameResult", "c-b1", "c-b2", "c-b2"},
        {GameMode::FreePlayNoteUp, "GameDownToUp", "ModeSelect4", "GameResult", "b1", "b2", "b2"},
        {GameMode::StoryModeNoteUp, "GameDownToUp", "ModeSelect4", "GameResult", "b1", "b2", "b1"},
        {GameMode::TwoCrooner, "GameTwoCrooner", "ModeSelect4", "TwoCroonerGameResult", "b1", "b2", "b2"},
        {GameMode::Food, "GameFood", "ModeSelect4", "GameResultFood", "b1", "b2", "b2"},
        {GameMode::CharacterTestV2, "GameCharTestSimulatorV2", "LevelSelectCharTestSimulatorV2", "GameResult", "b1", "b2", "b2"},
        {GameMode::FreePlayLandscape, "GameLandscape", "ModeSelect4", "GameResult", "b1", "b2", "b2"},
        {GameMode::FreePlayNoteUpLandscape, "GameDownToUpLandscape", "ModeSelect4", "GameResult", "b1", "b2", "b2"},
        {GameMode::PracticeFreePlay, "Game", "ModeSelect4", "GameResult", "b1", "b2", "b2"},
    };
    ASSERT_EQ(std::size(cases), 15u);
    for (const Case& c : cases) {
        // All rows share the same assertions, so a failure needs the mode's name to be traced to
        // its row.
        SCOPED_TRACE(ToString(c.mode));
        // CharacterTest and EventMode list from catalogues of their own. CharacterTestV2 takes no
        // prefix, because its songs come from the main one.
        const std::string prefix = c.mode == GameMode::CharacterTest ? "c-" : c.mode == GameMode::EventMode ? "e-" : "";
        EXPECT_EQ(LevelController::GetSceneGameName(c.mode), c.game);
        EXPECT_EQ(LevelController::GetSceneSongListName(c.mode, ""), c.songList);
        EXPECT_EQ(LevelController::GetSceneResultName(c.mode), c.result);

        // The week a menu shows before it starts one of its songs.
        auto start = [&](const std::string& id) {
            // The mode is set before the lookup because GetSong searches the songs of the current
            // mode: c-a2 is found only once CharacterTest is set.
            state->SetGameMode(c.mode);
            const Song* song = state->GetSong(prefix + id);
            // A failed ASSERT leaves only this lambda, not the test. It keeps the next line from
            // reading a null song, and the checks after the call still run.
            ASSERT_NE(song, nullptr) << id;
            state->currentWeek = song->week;
            state->StartGame(c.mode, prefix + id, false);
        };
        // Each check starts a song afresh, since NextSong, PreviousSong and ReplaySong may change
        // which song is current. From a2 the next song lies in the second week.
        start("a2");
        EXPECT_EQ(IdOf(state->NextSong()), c.afterWeek);
        start("b2");
        // The end of the list does not wrap round to a1: outside the event mode, NextSong on b2
        // gives b2 again.
        EXPECT_EQ(IdOf(state->NextSong()), c.afterList);
        start("b2");
        EXPECT_EQ(IdOf(state->ReplaySong()), c.replay);
        start("a1");
        EXPECT_EQ(state->PreviousSong(), nullptr) << "at the first song";
        start("a2");
        // Going back works within the week in each mode, so one expectation with the mode's prefix
        // serves the whole table.
        EXPECT_EQ(IdOf(state->PreviousSong()), prefix + "a1");
    }
    // An event names the scene its songs are listed in; the extra modes keep their own lists.
    EXPECT_EQ(LevelController::GetSceneSongListName(GameMode::StoryMode, "halloween"), "halloween");
    EXPECT_EQ(LevelController::GetSceneSongListName(GameMode::LeaplineFreePlay, "halloween"), "LevelSelectLeapline");
    // Challenges open the scene of the mode they are played in.
    const std::pair<GameMode, const char*> challenges[] = {
        {GameMode::FreePlay, "GameChallenge"}, {GameMode::StoryMode, "GameChallenge"},
        {GameMode::LeaplineFreePlay, "GameChallengeLeapline"}, {GameMode::FreePlayShottingGame, "GameChallengeShooting"},
        {GameMode::FreePlayNoteUp, "GameChallengeDownToUp"}, {GameMode::TwoCrooner, "GameChallengeChallenge"},
    };
    // The second argument is the mode the challenge is played in. The table above leaves it out
    // and gets GameChallenge, the same scene as for free play and story.
    for (const auto& [playedIn, scene] : challenges) {
        EXPECT_EQ(LevelController::GetSceneGameName(GameMode::Challenge, playedIn), scene) << ToString(playedIn);
    }
}

// Plays the three songs of week 1 in one run, then makes five more plays that must leave the
// leaderboard untouched. The tutorial fills week 0, so week numbers in the catalogue and in the
// game state agree here.
TEST_F(LevelControllerPlayTest, AStoryWeekStoresTheRunTheWeekAndEachSongAndUnlocksTheNextWeek) {
    WriteCatalogue("SongData", testing::MakeCatalogue({MakeSong("tutorial", 0, "intro"), MakeSong("s1", 1, "w1"),
                                                        MakeSong("s2", 1, "w1"), MakeSong("s3", 1, "w1"),
                                                        MakeSong("t1", 2, "w2")}));
    LevelController* state = Wake();
    // The week is chosen before the start. The tutorial stands first in the list, so getting s1
    // shows that the song was taken from the week and not from the top of the list.
    state->currentWeek = 1;
    state->StartGame(GameMode::StoryMode, "", false);
    EXPECT_EQ(state->GetCurrentSong()->id, "s1") << "an empty id starts the current week";
    EXPECT_FALSE(state->isSwapCharacter);

    const int scores[] = {100, 200, 300};
    for (int i = 0; i < 3; ++i) {
        // The score is added before moving on, because NextSong changes the current song and a
        // later score would count for the wrong one. The moves run s1 to s2, s2 to s3, and from s3
        // over the week's end to t1.
        state->AddScore(scores[i], true);
        const Song* next = state->NextSong();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->id, i < 2 ? "s" + std::to_string(i + 2) : std::string("t1"));
    }
    // The run and the week both hold the sum, 100 + 200 + 300 = 600, while each song keeps only
    // its own part.
    EXPECT_EQ(PrefsStore::GetHighScore(GameMode::StoryMode, "mode-story"), 600);
    EXPECT_EQ(PrefsStore::GetHighScore(GameMode::StoryMode, "week-w1"), 600);
    EXPECT_EQ(PrefsStore::GetHighScore(GameMode::FreePlay, "s1"), 100) << "song bests of story plays are free-play bests";
    EXPECT_EQ(PrefsStore::GetHighScore(GameMode::FreePlay, "s3"), 300);
    EXPECT_EQ(PrefsStore::GetHighScore(GameMode::StoryMode, "s3"), 0);
    // The third NextSong crossed from week 1 into week 2, which both unlocked that week and made
    // it the current one.
    EXPECT_TRUE(state->IsWeekUnlocked(GameMode::StoryMode, 2));
    EXPECT_EQ(state->currentWeek, 2);
    // Each post carries the score of a single song, not the running total of 100, 300 and 600, and
    // names free play although the songs were played in story mode.
    const std::vector<RecordingLeaderboard::Post> posted = {
        {"s1", GameMode::FreePlay, 100.f}, {"s2", GameMode::FreePlay, 200.f}, {"s3", GameMode::FreePlay, 300.f}};
    EXPECT_EQ(leaderboard.posts, posted);

    // A lower replay of the week stores and posts nothing; the week-0 song and bot play never post.
    leaderboard.posts.clear();
    state->StartGame(GameMode::StoryMode, "s1", false);
    // 50 is below both the song's 100 and the week's 600. A best is only replaced by a higher
    // score, so both stay.
    state->AddScore(50, true);
    EXPECT_EQ(PrefsStore::GetHighScore(GameMode::FreePlay, "s1"), 100);
    EXPECT_EQ(PrefsStore::GetHighScore(GameMode::StoryMode, "week-w1"), 600);
    state->StartGame(GameMode::FreePlay, "tutorial", false);
    state->AddScore(999, true);
    EXPECT_EQ(PrefsStore::GetHighScore(GameMode::FreePlay, "tutorial"), 999);
    // The flag is set before the start and switched off before the practice play, so that each of
    // the two is shown to store nothing by itself.
    state->isBotPlay = true;
    state->StartGame(GameMode::FreePlay, "t1", false);
    state->AddScore(5000, true);
    EXPECT_EQ(PrefsStore::GetHighScore(GameMode::FreePlay, "t1"), 0);
    state->isBotPlay = false;
    state->StartGame(GameMode::PracticeFreePlay, "t1", false);
    state->AddScore(5000, true);
    EXPECT_EQ(PrefsStore::GetHighScore(GameMode::PracticeFreePlay, "t1"), 0);
    // A new best that is not to be posted (a game over) is stored only.
    state->StartGame(GameMode::FreePlay, "t1", false);
    state->AddScore(70, false);
    // 70 counts as a new best, which also proves that the two plays of 5000 on t1 did not slip
    // into the free-play scores.
    EXPECT_EQ(PrefsStore::GetHighScore(GameMode::FreePlay, "t1"), 70);
    // The list was emptied after the first week, so this one check covers all five plays since
    // then, including those that asked for posting.
    EXPECT_TRUE(leaderboard.posts.empty());
    // The score passed in, 10, is below the stored best, and the stored one comes back.
    EXPECT_EQ(state->GetHighScore(10, "t1"), 70);
}

// The third argument of StartGame marks the week as tried. The table above has story mode go on
// from a2 to b1, but here NextSong returns null and the second week stays locked.
TEST_F(LevelControllerPlayTest, ATriedWeekEndsWithItsLastSongAndUnlocksNothing) {
    LevelController* state = Wake();
    // The catalogue numbers its weeks 1 and 2, but the game state counts from 0 when no song has
    // week 0. So 0 is the week of a1, and 1 below is the week of b1.
    state->currentWeek = 0;
    state->StartGame(GameMode::StoryMode, "a1", true);
    EXPECT_TRUE(state->IsTryWeek());
    EXPECT_FALSE(state->CanUnlockSong());
    EXPECT_EQ(IdOf(state->NextSong()), "a2");
    EXPECT_EQ(state->NextSong(), nullptr);
    EXPECT_FALSE(state->IsWeekUnlocked(GameMode::StoryMode, 1));
}

TEST_F(LevelControllerPlayTest, ScoresOfARunAndItsWeekStartAfreshAtEachStartAndReplay) {
    LevelController* state = Wake();
    state->StartGame(GameMode::FreePlay, "a1", false);
    state->AddScore(10, false);
    state->AddScore(20, false);
    // Scores add up within a song, 10 + 20 = 30, and the week's sum grows by the same amounts.
    EXPECT_EQ(state->currentScore, 30);
    EXPECT_EQ(state->weekScore, 30);
    // The suffix is cut off with or without a space before it, so the name of an instantiated cell
    // can be passed as it is.
    state->StartGame(GameMode::FreePlay, "b1(Clone)", false);
    EXPECT_EQ(state->GetCurrentSong()->id, "b1") << "a song cell's clone name";
    state->StartGame(GameMode::FreePlay, "b1 (Clone)", false);
    EXPECT_EQ(state->GetCurrentSong()->id, "b1");
    EXPECT_EQ(state->currentScore, 0);
    state->AddScore(5, false);
    // Set by hand, together with the score of 5, so that the replay has something to reset.
    state->numRevival = 2;
    EXPECT_EQ(IdOf(state->ReplaySong()), "b1");
    EXPECT_EQ(state->currentScore, 0);
    EXPECT_EQ(state->weekScore, 0);
    EXPECT_EQ(state->numRevival, 0);
    state->StartGame(GameMode::FreePlay, "nope", false);
    // currentSongId is a position in the list, not the text id of a song, so 0 means the first
    // entry.
    EXPECT_EQ(state->currentSongId, 0) << "an unknown id starts the first song";
    // The key of a song depends on the mode: bare in free play, with a prefix of its own in the
    // other two, so the same id can keep separate values.
    EXPECT_EQ(state->GetSongIdKey("x"), "x");
    state->SetGameMode(GameMode::FreePlayShottingGame);
    EXPECT_EQ(state->GetSongIdKey("x"), "shotting-x");
    state->SetGameMode(GameMode::LeaplineFreePlay);
    EXPECT_EQ(state->GetSongIdKey("x"), "-2crooner" "x");
}

TEST_F(LevelControllerPlayTest, StoredProgressOutlivesARestartOfTheGame) {
    LevelController* state = Wake();
    state->StartGame(GameMode::StoryMode, "a1", false);
    // The week's best of 700 expected below is 400 for a1 plus 300 for a2. NextSong between the
    // two makes a2 the current song.
    state->AddScore(400, false);
    state->NextSong();
    state->AddScore(300, false);
    state->NextSong();  // unlocks week wb
    GameStatic::setLastSongsUnlock("a2");
    GameStatic::countTotalNumberSongUnlock();
    PrefsStore::AddCoins(25);

    // A new run of the game: a new world, the store opened again from its file.
    engine::Engine::Shutdown();
    // The old world is shut down before the store is opened again, and the new state wakes last,
    // so what it knows can only come from the file. The pointer from the first run must not be
    // used any more.
    RestartStore();
    engine::Engine::Init(std::make_shared<engine::ManualClock>());
    LevelController* again = Wake();
    EXPECT_EQ(PrefsStore::GetHighScore(GameMode::StoryMode, "week-wa"), 700);
    EXPECT_EQ(PrefsStore::GetHighScore(GameMode::FreePlay, "a1"), 400);
    EXPECT_TRUE(again->IsWeekUnlocked(GameMode::StoryMode, 1));
    EXPECT_EQ(GameStatic::getListLastSongsUnlock(), (std::vector<std::string>{"a2"}));
    EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 1);
    // A new player's balance starts at the default, and the 25 coins were added to it, not set in
    // its place.
    EXPECT_EQ(PrefsStore::GetCoins(), GameConfig::DEFAULT_PLAYER_COIN + 25);
}

}  // namespace
}  // namespace starcue

/*
 * Runs the song lookups against one small catalogue, first without a game state and then with it
 * awake. Three of five songs are unlocked in free play and none in story mode, so the same list
 * gives different answers for the two modes. A file written into the data folder then stands for a
 * finished download.
 */
#include <gtest/gtest.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "foundation/GameConfig.h"
#include "foundation/PrefsStore.h"
#include "play/GameStaticSongs.h"
#include "play/PlayTestSupport.h"

namespace starcue {
namespace {

using testing::MakeSong;

class GameStaticSongsTest : public testing::GameStateTest {
protected:
    testing::Keep<int> adverts{GameConfig::NUMBER_ADS_TO_UNLOCK_SONG, 3};  // songs can be locked
};

std::string IdOf(const Song* song) { return song ? song->id : "(none)"; }

TEST_F(GameStaticSongsTest, LookupsFollowTheCurrentListAndItsLocks) {
    // Must come before Wake, which brings the game state to life.
    EXPECT_EQ(GameStaticSongs::getSongByID("a"), nullptr) << "no game state";
    WriteCatalogue("SongData", testing::MakeCatalogue({MakeSong("a", 0, "w"), MakeSong("b", 0, "w"), MakeSong("c", 0, "w"),
                                                        MakeSong("d", 0, "w"), MakeSong("e", 0, "w")}));
    Wake();
    for (const char* id : {"a", "b", "c"}) PrefsStore::SetSongUnlock(GameMode::FreePlay, id, 1);

    EXPECT_EQ(IdOf(GameStaticSongs::getSongByID("c")), "c");
    EXPECT_EQ(IdOf(GameStaticSongs::getNextSong("d")), "e");
    EXPECT_EQ(IdOf(GameStaticSongs::getNextSong("e")), "(none)");
    EXPECT_EQ(IdOf(GameStaticSongs::getPreviousSong("b")), "a");
    EXPECT_EQ(IdOf(GameStaticSongs::getPreviousSong("a")), "(none)");
    // "d" at index 3 is the first locked song, and the index before it is 2.
    EXPECT_EQ(GameStaticSongs::getFirstSongLock(GameMode::FreePlay), 2);
    EXPECT_EQ(GameStaticSongs::getFirstSongLock(GameMode::StoryMode), 0) << "the first song is locked there";
    EXPECT_EQ(GameStaticSongs::getListSongLocked(GameMode::FreePlay).size(), 2u);
    EXPECT_EQ(GameStaticSongs::getListSongUnLocked(GameMode::FreePlay).size(), 3u);
    // "b" is skipped as the excluded song, and the count of 3 is reached before "e".
    EXPECT_EQ(GameStaticSongs::getListSongIDToUnlock(GameMode::StoryMode, "b", 3), (std::vector<std::string>{"a", "c", "d"}));

    EXPECT_FALSE(GameStaticSongs::HasSongAudioFile(*GameStaticSongs::getSongByID("a")));
    // The content does not matter, because the lookup asks just whether the file exists.
    ASSERT_TRUE(engine::File::WriteText(engine::DataFolder::Path() / "MusicData" / "a.mp3", "mp3"));
    EXPECT_TRUE(GameStaticSongs::HasSongAudioFile(*GameStaticSongs::getSongByID("a")));
}

}  // namespace
}  // namespace starcue

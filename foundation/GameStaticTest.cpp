/*
 * Checks that GameStatic keeps its keys, lists, logs and flags in the exact form the store holds.
 * The tests write through GameStatic, then read back through it or straight from Store() by key
 * name, which pins both the returned value and the stored text. One test restarts the store
 * between writing and reading, and the last one puts a chart file into the data folder.
 */
#include <gtest/gtest.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameConfig.h"
#include "foundation/GameStatic.h"

namespace starcue {
namespace {

class GameStaticTest : public testing::FoundationTest {};

TEST_F(GameStaticTest, KeyMakersPutTheModeWordWhereStoredKeysHaveIt) {
    EXPECT_EQ(GameStatic::MakeKeyForTwoCroonerMode("x"), "x-2crooner");
    // The two adjacent literals join into "-2croonerx": the mode word comes first here, with no
    // separator before the id.
    EXPECT_EQ(GameStatic::MakeKeyForLeaplineMode("x"), "-2crooner" "x");
    EXPECT_EQ(GameStatic::MakeKeyForShottingGameMode("x"), "shotting-x");
    EXPECT_EQ(GameStatic::MakeKeyForCharacterTestMode("song", "bf"), "ctest-bf-song");
}

TEST_F(GameStaticTest, TheLastUnlockedSongsKeepTheNewestAndExtraSongsJoinWithoutALeadingComma) {
    // The limit is a static that other tests share, so it is put back below. The checks in between
    // are EXPECTs, which do not leave the test when they fail, so the restore is still reached.
    const int keep = GameConfig::NUMBER_SONG_LAST_UNLOCK;
    GameConfig::NUMBER_SONG_LAST_UNLOCK = 2;
    EXPECT_TRUE(GameStatic::getListLastSongsUnlock().empty());
    // With a limit of 2, adding c pushes out a and leaves b and c, oldest first.
    for (const char* id : {"a", "b", "c"}) GameStatic::setLastSongsUnlock(id);
    EXPECT_EQ(GameStatic::getListLastSongsUnlock(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(Store().GetString("last_songs_unlock"), "b,c");
    GameConfig::NUMBER_SONG_LAST_UNLOCK = keep;

    GameStatic::addSongExtra("x");
    EXPECT_EQ(Store().GetString("list_song_extra_id"), "x");
    GameStatic::addSongExtra("y");
    EXPECT_EQ(GameStatic::getListSongsExtra(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(Store().GetInt("recent_add_new_songs"), 1);
}

TEST_F(GameStaticTest, ThePurchaseLogGrowsByOneObjectPerPurchase) {
    const engine::JsonNode empty = GameStatic::getLogBuyCoinData();
    EXPECT_TRUE(empty.IsArray());
    EXPECT_EQ(empty.Count(), 0);
    GameStatic::logBuyCoin("pack1", 500, 620, "t-1");
    GameStatic::logBuyCoin("pack2", 50, 670, "t-2");
    const engine::JsonNode log = GameStatic::getLogBuyCoinData();
    // Stops here on a wrong count, because log[0] and log[1] are read next.
    ASSERT_EQ(log.Count(), 2);
    EXPECT_EQ(log[0]["pack_id"].AsString(), "pack1");
    EXPECT_TRUE(log[0]["coin_add"].IsNumber());
    EXPECT_EQ(log[1]["player_coin"].AsInt(), 670);
    EXPECT_EQ(log[1]["transaction_id"].AsString(), "t-2");
    GameStatic::clearLogBuyCoinData();
    EXPECT_EQ(GameStatic::getLogBuyCoinData().Count(), 0);

    // A log that cannot be read is kept aside, not overwritten.
    Store().SetString("log_buy_coin_data", "{not json");
    GameStatic::logBuyCoin("pack3", 1, 1, "t-3");
    EXPECT_EQ(Store().GetString("log_buy_coin_data_unreadable"), "{not json");
    // A count of 1 means logging started again from an empty array and added just pack3.
    EXPECT_EQ(GameStatic::getLogBuyCoinData().Count(), 1);
}

TEST_F(GameStaticTest, StoredFlagsAndTextsSurviveARestart) {
    GameStatic::countTotalNumberSongUnlock();
    GameStatic::countTotalNumberSongUnlock();
    GameStatic::setRemoveAdsFlag(1);
    // The 2 still counts as clicked below, unlike the banned status, where 2 reads as not banned.
    GameStatic::setClickAdsID(3, 2);
    GameStatic::setupStatusListSong(4);
    GameStatic::setLastSongID("bopeebo");
    GameStatic::setBannedStatus(2);  // only 1 means banned
    GameStatic::setSongInfo("bopeebo", R"({"plays": 3})");
    GameStatic::setSingerName("bopeebo", "Daddy");
    RestartStore();
    EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 2);
    EXPECT_TRUE(GameStatic::isRemoveAds());
    EXPECT_TRUE(GameStatic::isClickAdsID(3));
    EXPECT_FALSE(GameStatic::isClickAdsID(4));
    EXPECT_TRUE(GameStatic::isSetupStatusListSong(4));
    EXPECT_FALSE(GameStatic::isSetupStatusListSong(5));
    EXPECT_EQ(GameStatic::getLastSongID(), "bopeebo");
    EXPECT_FALSE(GameStatic::isBanned());
    EXPECT_EQ(GameStatic::getSongInfo("bopeebo")["plays"].AsInt(), 3);
    EXPECT_TRUE(GameStatic::getSongInfo("other").IsAbsent());
    EXPECT_EQ(GameStatic::getSingerName("bopeebo"), "Daddy");

    // At the top of the int range the counter has to stay put, since adding 1 would overflow.
    GameStatic::setTotalNumberSongUnlock(INT_MAX);
    GameStatic::countTotalNumberSongUnlock();
    EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), INT_MAX);
}

TEST_F(GameStaticTest, ASongHasDataWhenItsDownloadedChartIsThere) {
    EXPECT_FALSE(GameStatic::hasSongData("fresh"));
    ASSERT_TRUE(engine::File::WriteText(engine::DataFolder::Path() / "fresh.json", "{}"));
    EXPECT_TRUE(GameStatic::hasSongData("fresh"));
    EXPECT_FALSE(GameStatic::hasSongData("../prefs"));
}

}  // namespace
}  // namespace starcue

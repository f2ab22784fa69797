// The free-play song list on the mode-select scene: search, tabs, the notice row and its numbers,
// the new-songs jump, the focus on the first locked song, the place kept across visits, and the
// rows' unlocks and plays as a player meets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Text.h"
#include "engine/ui/InputField.h"
#include "foundation/GameStatic.h"
#include "menus/ListSongController.h"
#include "menus/MenusTestSupport.h"
#include "menus/ModeSelectController.h"
#include "menus/SelectMode.h"
#include "menus/SongUI.h"
#include "songs/MapDelivery.h"
#include "stage/SelectionPorts.h"
#include "stage/SwapCharacterSelect.h"

namespace starcue {
namespace {

using testing::Keep;
using testing::MakeSong;

// Fills in the texts the search and the rows read on top of a stock song. The defaults put songs
// in week 1 under "w1"; a test that filters by week or mod passes another pair so the songs can be
// told apart.
Song Named(const std::string& id, const std::string& name, const std::string& singer, int week = 1, const std::string& weekId = "w1") {
    Song song = MakeSong(id, week, weekId);
    song.songName = name;
    song.singer = singer;
    return song;
}

// The tests drive the real scene through its buttons and rows, then read the list's data, the rows
// in view, the stored prefs and the recorded toasts. Row and list pointers belong to the scene, so
// the tests look them up again after BackToTheList.
class SongListTest : public testing::MenusTest {
protected:
    // The list of the free-play panel, opened from the mode select's button.
    ListSongController* OpenFreePlay() {
        // The scene has to be open before its controller can be found and clicked. The frames that
        // follow let the panel's list fill its rows, which the tests read straight away. A panel
        // that is not found gives null.
        OpenModeSelect();
        Find<ModeSelectController>()->OnClickFreePlay();
        engine::Engine::RunFrames(3);
        engine::GameObject* panel = engine::GameObject::Find(ModeSelectController::SUBSCENE_FREE_PLAY);
        return panel ? panel->GetComponentInChildren<ListSongController>() : nullptr;
    }
    // Reads the list's data and not the rows on screen, so songs scrolled out of view are
    // included, and so is the notice row's id when that row is present.
    static std::vector<std::string> Ids(const ListSongController* list) {
        std::vector<std::string> ids;
        for (const Song& song : list->listSongs) ids.push_back(song.id);
        return ids;
    }
    // The row on screen showing a song; none when it is not in view.
    static SongUI* Row(const ListSongController* list, const std::string& id) {
        // Only active cells are searched, so a song that is in the list but out of view gives
        // null. The cast passes over cells that are not song rows, such as the notice row.
        for (engine::CellView* cell : list->scroller->ActiveCellViews()) {
            auto* row = dynamic_cast<SongUI*>(cell);
            if (row && row->songID == id) return row;
        }
        return nullptr;
    }
    // An unset reference counts as hidden. The check covers the parents too, so an object that is
    // active itself but sits under a hidden group is not shown.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    // Goes through the input field, as a player would, and runs one frame before the results are
    // read.
    static void Type(ListSongController* list, const std::string& text) {
        list->searchInputField->SetText(text);
        engine::Engine::RunFrames(1);
    }
    // Back from a game scene (a shell until the play exists) to the song list.
    void BackToTheList() {
        // Runs a full second of game time so that the scene change is over before a test looks up
        // the new list.
        Controller()->LoadScene(SceneController::SCENE_MODE_SELECT());
        engine::Engine::RunFor(1.0);
    }

    // Held as a member, so it is in force before a test's body runs, and before any catalogue is
    // written or any row is filled.
    Keep<int> pricing{GameConfig::NUM_SONG_BEFORE_SONG_MUST_UNLOCK_BY_COIN, 0};  // the catalogue's own prices
};

// Each query is checked against the exact ids and their order, so a song listed twice or in the
// wrong group fails as well as a missing one.
TEST_F(SongListTest, SearchFoldsCaseAndVietnameseMarksAndListsASongOnce) {
    WriteCatalogue("SongData", testing::MakeCatalogue({Named("neon", "Neon Ride", "Vox"), Named("vn1", "Tiếng Việt", "Lumi"),
                                                       Named("vn2", "Đêm Đông", "Sơn Tùng"), Named("both", "Lumi Lumi", "Lumi"),
                                                       Named("x_id", "Zebra", "Quartz")}));
    ListSongController* list = OpenFreePlay();
    ASSERT_NE(list, nullptr);
    struct Case {
        const char* query;
        std::vector<std::string> rows;
    };
    // The "lumi" case fixes the order: "both" stands after "vn1" in the catalogue but comes first
    // because its name matches, while "vn1" matches by singer only. "both" matches on name and
    // singer and is still listed once.
    const Case cases[] = {
        {"NEON", {"neon"}},         {"viet", {"vn1"}},        {"Việt", {"vn1"}},
        {"ĐÊM ĐÔNG", {"vn2"}},      {"son tung", {"vn2"}},     {"lumi", {"both", "vn1"}},  // by name first, then by singer
        {"x_id", {"x_id"}},         {"zzz", {}},
    };
    for (const Case& c : cases) {
        // The box is emptied between queries so that a case does not build on the text and results
        // of the one before it.
        Type(list, "");
        Type(list, c.query);
        EXPECT_EQ(Ids(list), c.rows) << c.query;
        // The inform text has to be hidden again after a search that finds something, so it is
        // compared in both directions.
        EXPECT_EQ(list->informText->gameObject()->activeSelf(), c.rows.empty()) << c.query;
    }
}

// The narrowing can't be seen from a fixed song set, since both ways of searching would give the
// same rows. The test therefore adds a song between two searches.
TEST_F(SongListTest, ALongerTextSearchesOnlyThePreviousResultsAndAnyOtherTextAllSongs) {
    WriteCatalogue("SongData", testing::MakeCatalogue({Named("a1", "Alpha", "Vox"), Named("b1", "Beta", "Vox")}));
    ListSongController* list = OpenFreePlay();
    Type(list, "al");
    ASSERT_EQ(Ids(list), std::vector<std::string>{"a1"});
    // "Alps" would match "alp" if all songs were searched. It joins the shared set after "al" was
    // answered, so a narrowed search can't find it.
    ListSongController::allSongs().push_back(Named("late", "Alps", "Vox"));  // not among the results of "al"
    Type(list, "alp");
    EXPECT_EQ(Ids(list), std::vector<std::string>{"a1"}) << "narrowed: the previous results only";
    // "lps" does not contain the previous text "alp", so the whole set is searched and the late
    // song turns up. "Alpha" has no "lps" and drops out.
    Type(list, "lps");
    EXPECT_EQ(Ids(list), std::vector<std::string>{"late"}) << "not a longer text: all songs again";
}

// Goes through the tabs in one visit, so each step also shows that the filter of the tab before it
// leaves nothing behind.
TEST_F(SongListTest, TabsShowAllFavouritesNewOneWeekOneModAndTheOnlineToast) {
    SongData data = testing::MakeCatalogue({Named("s1", "One", "Vox"), Named("s2", "Two", "Vox"), Named("s3", "Three", "Lumi", 2, "w2")});
    // Only "s3" has a song behind it; the second id checks that the new-songs tab copes with an id
    // the catalogue lacks.
    data.listNewSongsID = {"s3", "missing"};
    WriteCatalogue("SongData", data);
    // The advert shares week 2 and "w2" with s3. That s3 comes up alone under "Mod:w2" below shows
    // that the mod tab leaves adverts out.
    Song advert = Named("ad1", "Sponsored", "Brand", 2, "w2");
    advert.songType = SongType::ADS;
    WriteCatalogue("SongDataAds", testing::MakeCatalogue({advert}));
    ListSongController* list = OpenFreePlay();
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"s1", "s2", "s3", "ad1"})) << "all songs, then the advert songs";
    ASSERT_NE(Row(list, "ad1"), nullptr);
    EXPECT_EQ(Row(list, "ad1")->songNameTxt->text, "<color=#00FF00>[ADS]</color>Sponsored");

    Press("NEW");
    EXPECT_EQ(Ids(list), std::vector<std::string>{"s3"}) << "an id without a song is skipped";
    Press("Favorite");
    EXPECT_TRUE(Ids(list).empty());
    Press("ALL");
    // The rows of the all-songs tab must be on screen before Row can find s2.
    engine::Engine::RunFrames(1);
    // The favourite is stored per game mode and song id, and the favourites tab, empty a moment
    // ago, now lists the song.
    Row(list, "s2")->toggleLikeSong();
    EXPECT_EQ(Store().GetInt("favorite_song_FreePlay_s2", 0), 1);
    Press("Favorite");
    EXPECT_EQ(Ids(list), std::vector<std::string>{"s2"});
    Press("Mod:w2");
    EXPECT_EQ(Ids(list), std::vector<std::string>{"s3"});
    // The argument counts weeks from zero while the songs count from one: 0 lists s1 and s2, whose
    // week is 1, and leaves out s3 of week 2.
    list->LoadListSongWeek(0);
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"s1", "s2"}));
    // The online tab has no songs to show, so the player gets a toast about needing a network in
    // place of rows.
    list->loadListSong(ListSongController::YOUTUBE_SONGS, true);
    EXPECT_TRUE(Ids(list).empty());
    EXPECT_EQ(toasts.shown.back(), "Cần mạng để chơi bài hát trong khu vực này !!!");
}

TEST_F(SongListTest, ThePracticeListHasNoAdvertSongsAndPlaysInPractice) {
    WriteCatalogue("SongData", testing::MakeCatalogue({Named("s1", "One", "Vox")}));
    // The same kind of advert catalogue that adds a row in free play, so the single row below
    // comes from the practice mode and not from a lack of adverts.
    Song advert = Named("ad1", "Sponsored", "Brand");
    advert.songType = SongType::ADS;
    WriteCatalogue("SongDataAds", testing::MakeCatalogue({advert}));
    OpenModeSelect();
    Find<ModeSelectController>()->OnClickPracticeFreePlay();
    engine::Engine::RunFrames(3);
    auto* list = engine::GameObject::Find(ModeSelectController::SUBSCENE_PRACTICE_FREE_PLAY)->GetComponentInChildren<ListSongController>();
    EXPECT_EQ(Ids(list), std::vector<std::string>{"s1"});
    // The mode is checked once on opening and again after the play, because starting a song from a
    // row must not turn practice into free play.
    EXPECT_EQ(LevelController::ins()->gameMode, GameMode::PracticeFreePlay);
    Row(list, "s1")->Play();
    engine::Engine::RunFor(0.5);
    EXPECT_EQ(Active(), "Game");
    EXPECT_EQ(LevelController::ins()->gameMode, GameMode::PracticeFreePlay) << "a practice play, not a free play";
}

// A song counts as one to earn when it is locked and neither it nor the song before it has three
// stars. The notice row goes before the first such song and moves the data index of the songs
// after it by one.
TEST_F(SongListTest, TheNoticeRowStandsBeforeTheFirstSongToEarnAndIsNotCounted) {
    std::vector<Song> songs;
    for (int i = 0; i < 8; ++i) songs.push_back(Named("s" + std::to_string(i), "Song", "Vox"));
    WriteCatalogue("SongData", testing::MakeCatalogue(songs));
    Keep<int> ads(GameConfig::NUMBER_ADS_TO_UNLOCK_SONG, 1);
    // s0 to s4 are unlocked and s0 to s3 have three stars. s5 is locked, has no stars and follows
    // s4, which has none either, so the notice lands at index 5.
    for (int i = 0; i < 5; ++i) PrefsStore::SetSongUnlock(GameMode::FreePlay, "s" + std::to_string(i), 1);
    for (int i = 0; i < 4; ++i) Store().SetInt("high_score_star_s" + std::to_string(i), 3);
    {
        ListSongController* list = OpenFreePlay();
        EXPECT_EQ(list->noticeRowIndex, ListSongController::kNoNoticeRow) << "off by default";
    }
    // Set between two visits: the place of the notice row is worked out when the list is built, so
    // the scene is loaded again to pick up the new value.
    Keep<int> notice(GameConfig::CAN_UNLOCK_SONG_WHEN_PLAY_STORY_MODE, 1);
    BackToTheList();
    ListSongController* list = engine::GameObject::Find("FreePlay")->GetComponentInChildren<ListSongController>();
    ASSERT_EQ(list->noticeRowIndex, 5) << "before s5: locked, and neither it nor s4 earned three stars";
    EXPECT_EQ(list->listSongs[5].id, ListSongController::kNoticeRowId);
    // Index 5 is the notice, so s5 sits at index 6 and still shows "6", and s7 at index 8 shows
    // "8". The text of the notice row itself is left out of the comparison.
    const std::vector<std::string> expected{"1", "2", "3", "4", "5", "", "6", "7", "8"};
    for (int i = 0; i < 9; ++i) {
        if (i != 5) {
            EXPECT_EQ(list->RowNumber(i), expected[static_cast<size_t>(i)]) << i;
        }
    }
    EXPECT_EQ(list->GetCellViewSize(*list->scroller, 5), ListSongController::kNoticeRowHeight);
}

TEST_F(SongListTest, NewlyAddedSongsJumpTheAllTabToTheTopWithAToastOnce) {
    std::vector<Song> songs;
    for (int i = 0; i < 12; ++i) songs.push_back(Named("s" + std::to_string(i), "Song", "Vox"));
    WriteCatalogue("SongData", testing::MakeCatalogue(songs));
    // Set before the list opens, because the first load of the all-songs tab uses the flag up: it
    // goes to the top, shows the toast and removes the key.
    GameStatic::SetRecentAddNewSongsFlag(1);
    ListSongController* list = OpenFreePlay();
    EXPECT_EQ(std::count(toasts.shown.begin(), toasts.shown.end(), "New songs update!!!"), 1);
    EXPECT_EQ(list->scroller->StartDataIndex(), 0);
    EXPECT_FALSE(Store().HasKey("recent_add_new_songs"));
    Press("ALL");
    EXPECT_EQ(std::count(toasts.shown.begin(), toasts.shown.end(), "New songs update!!!"), 1) << "once";

    // The flag is raised again to show that a load of another tab also removes it, but without a
    // toast, so the count stays at one.
    GameStatic::SetRecentAddNewSongsFlag(1);
    Press("Favorite");
    EXPECT_FALSE(Store().HasKey("recent_add_new_songs")) << "another tab only forgets it";
    EXPECT_EQ(std::count(toasts.shown.begin(), toasts.shown.end(), "New songs update!!!"), 1);
}

TEST_F(SongListTest, TheAllTabOpensTwoRowsAboveTheFirstLockedSong) {
    std::vector<Song> songs;
    for (int i = 0; i < 14; ++i) songs.push_back(Named("s" + std::to_string(i), "Song", "Vox"));
    WriteCatalogue("SongData", testing::MakeCatalogue(songs));
    // Asking for one advert is what locks the songs from s7 on. With zero asked, advert-locked
    // songs are playable and there would be no locked song to focus on.
    Keep<int> ads(GameConfig::NUMBER_ADS_TO_UNLOCK_SONG, 1);
    for (int i = 0; i < 7; ++i) PrefsStore::SetSongUnlock(GameMode::FreePlay, "s" + std::to_string(i), 1);
    ListSongController* list = OpenFreePlay();
    Press("ALL");
    // s7 has index 7 and the view starts at index 4, so the player sees a few unlocked songs ahead
    // of the first locked one.
    EXPECT_EQ(list->scroller->StartDataIndex(), 4) << "the first locked song is s7";
}

TEST_F(SongListTest, TheListComesBackExactlyWhereItWasLeft) {
    std::vector<Song> songs;
    for (int i = 0; i < 20; ++i) songs.push_back(Named("s" + std::to_string(i), "Song", "Vox"));
    WriteCatalogue("SongData", testing::MakeCatalogue(songs));
    ListSongController* list = OpenFreePlay();
    // 2345 is not a multiple of the 300 row height, so going back to the start of a row would fail
    // here; the exact offset has to be kept.
    list->scroller->SetScrollPosition(2345.f);
    // Two round trips, because a small shift on each save and restore could pass once and add up
    // later.
    for (int visit = 0; visit < 2; ++visit) {
        BackToTheList();
        list = engine::GameObject::Find("FreePlay")->GetComponentInChildren<ListSongController>();
        EXPECT_FLOAT_EQ(list->scroller->ScrollPosition(), 2345.f) << "visit " << visit << ": no row further down";
    }
}

// Each case has its own song in one shared catalogue, and its row is read under that case's coin
// setting.
TEST_F(SongListTest, LockedRowsOfferTheUnlocksTheirTypeAllows) {
    struct Case {
        SongUnlockType type;
        int coinSystem;
        bool advertButton, coinButton;
    };
    // The first and last cases differ only in the coin system: a song open to both ways offers
    // adverts and coins while it is on, and adverts alone while it is off.
    const Case cases[] = {
        {SongUnlockType::ALL, 1, true, true},        {SongUnlockType::BY_ADS, 1, true, false},
        {SongUnlockType::BY_COIN, 1, false, true},   {SongUnlockType::BY_EVENT, 1, false, false},
        {SongUnlockType::ALL, 0, true, false},
    };
    Keep<int> ads(GameConfig::NUMBER_ADS_TO_UNLOCK_SONG, 2);
    std::vector<Song> songs;
    for (size_t i = 0; i < std::size(cases); ++i) {
        Song song = Named("s" + std::to_string(i), "Song", "Vox");
        song.unlockType = cases[i].type;
        songs.push_back(song);
    }
    WriteCatalogue("SongData", testing::MakeCatalogue(songs));
    for (const Case& c : cases) {
        Keep<int> coins(GameConfig::IS_COIN_SYSTEM_ENABLED, c.coinSystem);
        // Opened again on each pass, since a row takes its buttons from the configuration at the
        // time it is filled.
        ListSongController* list = OpenFreePlay();
        // The loop variable is a reference into the array, so the subtraction gives the case's
        // index; with a copy it would be meaningless.
        const std::string id = "s" + std::to_string(&c - cases);
        SongUI* row = Row(list, id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_TRUE(Shown(row->iconLock)) << id;
        EXPECT_FALSE(Shown(row->unlockGroup)) << id << ": no play button on a locked row";
        EXPECT_EQ(Shown(row->unlockButton), c.advertButton) << id;
        EXPECT_EQ(Shown(row->unlockByCoinObject), c.coinButton) << id;
        if (c.advertButton) {
            EXPECT_EQ(row->numAdsRemainText->text, "x2") << id;
        }
        if (c.coinButton) {
            EXPECT_EQ(row->numCoinNeedText->text, "120") << id << ": the default price";
        }
    }
}

// With zero adverts to watch, a song of the advert type counts as unlocked without any stored
// unlock, so its row shows the play group and the options.
TEST_F(SongListTest, AdvertLockedSongsArePlayableWhileNoAdvertIsAsked) {
    WriteCatalogue("SongData", testing::MakeCatalogue({Named("s0", "Song", "Vox")}));  // BY_ADS; NUMBER_ADS_TO_UNLOCK_SONG 0
    ListSongController* list = OpenFreePlay();
    SongUI* row = Row(list, "s0");
    EXPECT_TRUE(Shown(row->unlockGroup));
    EXPECT_FALSE(Shown(row->iconLock));
    EXPECT_TRUE(Shown(row->songOption));
}

// Counts refreshes, so a test can tell a refused purchase, which must not refresh the coins shown,
// from a paid one.
class CountedCoinDisplay final : public IPlayerCoinDisplay {
public:
    void UpdatePlayerCoin() override { ++updates; }
    int updates = 0;
};

// The refusal comes first and must leave the coins, the stored unlock and the display untouched.
// The same row is then paid for with exactly the price, which covers the boundary: 120 coins for a
// price of 120 leave 0.
TEST_F(SongListTest, CoinsUnlockASongWhenThereAreEnoughAndThePlayStaysOnTheList) {
    CountedCoinDisplay display;
    ServicePort<IPlayerCoinDisplay>::Provide([&] { return &display; });
    Song song = Named("coin", "Priced", "Vox");
    song.unlockType = SongUnlockType::BY_COIN;
    WriteCatalogue("SongData", testing::MakeCatalogue({Named("s0", "Free", "Vox"), song}));
    ListSongController* list = OpenFreePlay();
    SongUI* row = Row(list, "coin");
    ASSERT_TRUE(Shown(row->unlockByCoinObject));
    row->OnClickUnlockByCoin();
    EXPECT_EQ(toasts.shown.back(), "Not enough coin!") << "100 coins for a 120 price";
    EXPECT_EQ(PrefsStore::GetCoins(), 100);
    EXPECT_FALSE(Store().HasKey("unlock_song_FreePlay_coin"));
    EXPECT_EQ(display.updates, 0);

    PrefsStore::SetCoins(120);
    row->OnClickUnlockByCoin();
    engine::Engine::RunFrames(2);
    EXPECT_EQ(toasts.shown.back(), "Unlocked successfully");
    EXPECT_EQ(PrefsStore::GetCoins(), 0) << "exactly the price";
    EXPECT_EQ(display.updates, 1) << "the coins shown follow the spending";
    EXPECT_EQ(Store().GetInt("unlock_song_FreePlay_coin", 0), 1);
    EXPECT_EQ(GameStatic::getListLastSongsUnlock(), std::vector<std::string>{"coin"});
    EXPECT_TRUE(Shown(row->unlockGroup));
    EXPECT_EQ(Active(), "ModeSelect4") << "an unlock does not start the song";
    // The port hands out a pointer to the local display, so it is cleared before the display goes
    // out of scope.
    ServicePort<IPlayerCoinDisplay>::Clear();
}

// A song outside the build is downloaded between the click and the payment, so the coins can
// change in the meantime. The balance is compared with the price twice, and only the second check
// may spend.
TEST_F(SongListTest, TheBalanceIsCheckedAgainWhenTheDownloadedStageIsReady) {
    testing::FakeDelivery delivery;
    ServicePort<IMapDelivery>::Provide([&] { return &delivery; });
    Song song = Named("remote", "Downloaded", "Vox");
    song.unlockType = SongUnlockType::BY_COIN;
    song.isIncludeInBuild = false;
    WriteCatalogue("SongData", testing::MakeCatalogue({song}));
    // 150 covers the default price of 120, so the click passes the first check and the download
    // begins.
    PrefsStore::SetCoins(150);
    ListSongController* list = OpenFreePlay();
    Row(list, "remote")->OnClickUnlockByCoin();
    // Now below the price: the second check must refuse, leave the 50 coins alone, store no unlock
    // and take the loading cover away.
    PrefsStore::SetCoins(50);  // spent elsewhere while the stage downloads
    engine::Engine::RunFor(1.0);
    EXPECT_EQ(delivery.requested, std::vector<std::string>{"remote"});
    EXPECT_EQ(PrefsStore::GetCoins(), 50) << "never spent below what the player has";
    EXPECT_FALSE(Store().HasKey("unlock_song_FreePlay_remote"));
    EXPECT_EQ(toasts.shown.back(), "Not enough coin!");
    EXPECT_FALSE(loading.visible);
    ServicePort<IMapDelivery>::Clear();
}

// Each advert watched adds to a stored count and starts the song at once, even while it is still
// locked. The stored unlock comes when the count reaches the configured number.
TEST_F(SongListTest, AdvertsUnlockASongAfterTheConfiguredNumberAndEachOneStartsIt) {
    Keep<int> ads(GameConfig::NUMBER_ADS_TO_UNLOCK_SONG, 3);
    WriteCatalogue("SongData", testing::MakeCatalogue({Named("ads", "Earned", "Vox")}));
    ListSongController* list = OpenFreePlay();
    for (int watched = 1; watched <= 3; ++watched) {
        SongUI* row = Row(list, "ads");
        ASSERT_NE(row, nullptr);
        // With three adverts asked, the row shows x3, x2 and x1 on the passes 1, 2 and 3.
        EXPECT_EQ(row->numAdsRemainText->text, "x" + std::to_string(4 - watched));
        Tap(row->unlockButton->name);
        engine::Engine::RunFor(0.5);
        EXPECT_EQ(Active(), "Game") << "advert " << watched << " starts the song";
        EXPECT_EQ(PrefsStore::GetAdsWatchedForSong(GameMode::FreePlay, "ads"), watched);
        // The play left the list's scene, so the list is found again and its rows are filled from
        // the new advert count.
        BackToTheList();
        list = engine::GameObject::Find("FreePlay")->GetComponentInChildren<ListSongController>();
    }
    EXPECT_EQ(Store().GetInt("unlock_song_FreePlay_ads", 0), 1);
    EXPECT_EQ(toasts.shown.back(), "Unlocked successfully");
    EXPECT_TRUE(Shown(Row(list, "ads")->unlockGroup));

    // No advert to show: nothing is counted.
    Keep<int> more(GameConfig::NUMBER_ADS_TO_UNLOCK_SONG, 5);
    // Takes back the unlock but not the count: with five adverts now asked and three watched, the
    // song is locked again. The failed advert must leave the count at 3 and the player on the
    // list.
    PrefsStore::SetSongUnlock(GameMode::FreePlay, "ads", 0);
    BackToTheList();
    list = engine::GameObject::Find("FreePlay")->GetComponentInChildren<ListSongController>();
    adverts.rewarded = testing::ScriptedAdverts::Rewarded::Fails;
    Row(list, "ads")->viewAdsToUnlock();
    engine::Engine::RunFrames(2);
    EXPECT_EQ(toasts.shown.back(), "No ads or network is not available, please try again later");
    EXPECT_EQ(PrefsStore::GetAdsWatchedForSong(GameMode::FreePlay, "ads"), 3);
    EXPECT_EQ(Active(), "ModeSelect4");
}

// The address comes from song data, so its scheme decides whether the browser is called. An
// address with another scheme opens nothing, and an empty one falls back to the configured
// default.
TEST_F(SongListTest, AnAdvertSongOpensItsAddressOnlyWhenItIsHttps) {
    struct Case {
        const char* address;
        const char* opened;  // "" none
    };
    const Case cases[] = {
        {"https://store.example/app?id=7", "https://store.example/app?id=7"},
        {"http://store.example/app", ""},
        {"file:///etc/passwd", ""},
        {"", "https://play.google.com/store/search?q=Starcue&c=apps"},  // the configured default
    };
    std::vector<Song> adverts;
    for (size_t i = 0; i < std::size(cases); ++i) {
        Song song = Named("ad" + std::to_string(i), "Sponsored", "Brand", 1, "wa" + std::to_string(i));
        song.songType = SongType::ADS;
        song.songAdsUrl = cases[i].address;
        adverts.push_back(song);
    }
    WriteCatalogue("SongData", testing::MakeCatalogue({Named("s0", "Free", "Vox")}));
    WriteCatalogue("SongDataAds", testing::MakeCatalogue(adverts));
    ListSongController* list = OpenFreePlay();
    for (size_t i = 0; i < std::size(cases); ++i) {
        browser->opened.clear();
        SongUI* row = Row(list, "ad" + std::to_string(i));
        ASSERT_NE(row, nullptr) << i;
        row->Play();
        // An empty expected text stands for no call at all, so it becomes an empty list and not a
        // list with one empty address.
        const std::vector<std::string> expected = *cases[i].opened ? std::vector<std::string>{cases[i].opened} : std::vector<std::string>{};
        EXPECT_EQ(browser->opened, expected) << cases[i].address;
    }
    EXPECT_EQ(Active(), "ModeSelect4") << "an advert song is never played";
}

// The three cases separate asking for an interstitial from showing one: none is asked for at
// launch count 1, one at launch count 2, and the song starts by itself if nothing is shown.
TEST_F(SongListTest, PlayStoresTheRowsChoicesAndPassesTheInterstitialGateFromTheSecondLaunch) {
    WriteCatalogue("SongData", testing::MakeCatalogue({Named("s0", "First", "Vox"), Named("s1", "Second", "Vox")}));
    testing::FakeDelivery delivery;
    ServicePort<IMapDelivery>::Provide([&] { return &delivery; });
    struct Case {
        int launches;
        bool advertShows;
        int interstitials;
    };
    for (const Case& c : {Case{1, false, 0}, Case{2, false, 1}, Case{2, true, 1}}) {
        PrefsStore::SetPlayCount(c.launches);
        adverts.showInterstitials = c.advertShows;
        // The counter is shared by the passes of the loop, so it starts from zero in each.
        adverts.interstitials = 0;
        ListSongController* list = OpenFreePlay();
        SongUI* row = Row(list, "s1");
        row->selectMode->SetDifficulty(GameDifficulty::hard);
        row->Play();
        engine::Engine::RunFor(0.5);
        EXPECT_EQ(adverts.interstitials, c.interstitials) << c.launches;
        EXPECT_TRUE(delivery.requested.empty()) << "a built-in song is never downloaded";
        if (c.advertShows) {
            EXPECT_EQ(Active(), "ModeSelect4") << "held while the advert shows";
            // The play waits for the advert to close. Closing it lets the held song start, with
            // the song, difficulty and mode chosen on the row.
            adverts.Close();
            engine::Engine::RunFrames(2);
        }
        EXPECT_EQ(Active(), "Game") << c.launches;
        EXPECT_EQ(LevelController::ins()->GetCurrentSong()->id, "s1");
        EXPECT_EQ(LevelController::ins()->gameDifficultMode, GameDifficulty::hard);
        EXPECT_EQ(LevelController::ins()->gameMode, GameMode::FreePlay);
    }
    ServicePort<IMapDelivery>::Clear();
}

TEST_F(SongListTest, ASingerSwapChosenOnARowGoesToItsPlayAndNeverToTheNextSongTheRowShows) {
    Keep<int> open{GameConfig::IS_LOCK_SWAP_CHARACTER, 0};
    WriteCatalogue("SongData", testing::MakeCatalogue({Named("s0", "First", "Vox"), Named("s1", "Second", "Vox")}));
    ListSongController* list = OpenFreePlay();
    // Rows laid out with the swap choice.
    for (engine::CellView* cell : list->scroller->ActiveCellViews()) {
        if (auto* row = dynamic_cast<SongUI*>(cell)) row->swapCharacterSelect = row->gameObject()->AddComponent<SwapCharacterSelect>();
    }
    // The component was added to rows already filled, so they are filled again with it in place.
    list->reloadData();
    // Rows are reused for other songs, so a choice left on the component would pass to whichever
    // song the row shows next. Refilling must reset it.
    Row(list, "s1")->swapCharacterSelect->SelectChar2();
    list->reloadData();  // the rows are filled again, as when scrolled or searched
    for (const char* id : {"s0", "s1"}) {
        EXPECT_FALSE(Row(list, id)->swapCharacterSelect->isSwapCharacter) << id << ": each song shown starts on its own singer";
    }

    // Chosen again, because the refill dropped the first choice. With no refill before the play,
    // it reaches the level controller.
    Row(list, "s1")->swapCharacterSelect->SelectChar2();
    Row(list, "s1")->Play();
    engine::Engine::RunFor(0.5);
    ASSERT_EQ(Active(), "Game");
    EXPECT_TRUE(LevelController::ins()->isSwapCharacter);
}

// Answers "no network" within the call itself, so a test needs no waiting for it, and counts how
// often it was asked.
class NoNetwork final : public INetworkCheck {
public:
    void checkNetwork(std::function<void(bool)> callback) override {
        ++checks;
        callback(false);
    }
    int checks = 0;
};

TEST_F(SongListTest, OnlyTheValueOneMakesPlayCheckTheNetwork) {
    WriteCatalogue("SongData", testing::MakeCatalogue({Named("s0", "First", "Vox")}));
    NoNetwork network;
    ServicePort<INetworkCheck>::Provide([&] { return &network; });
    {
        // A value of 2 shows that the setting is compared with 1 and not treated as on for any
        // nonzero value: the song starts although the network would have said no.
        Keep<int> check(GameConfig::MUST_CHECK_NETWORK_BEFORE_PLAY_SONG, 2);
        Row(OpenFreePlay(), "s0")->Play();
        engine::Engine::RunFor(0.5);
        EXPECT_EQ(network.checks, 0);
        EXPECT_EQ(Active(), "Game");
    }
    // With 1 the check runs once, and its negative answer keeps the player on the list with a
    // toast.
    Keep<int> check(GameConfig::MUST_CHECK_NETWORK_BEFORE_PLAY_SONG, 1);
    Row(OpenFreePlay(), "s0")->Play();
    engine::Engine::RunFor(0.5);
    EXPECT_EQ(network.checks, 1);
    EXPECT_EQ(Active(), "ModeSelect4");
    EXPECT_EQ(toasts.shown.back(), "No ads or network is not available, please try again later");
    ServicePort<INetworkCheck>::Clear();
}

}  // namespace
}  // namespace starcue

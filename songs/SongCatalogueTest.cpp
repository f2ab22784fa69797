// Song records, catalogues, the downloaded-catalogue acceptance rule and expired stage caches.
#include <gtest/gtest.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "content/ContentComponents.h"
#include "engine/core/Log.h"
#include "engine/storage/Bundle.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameClock.h"
#include "foundation/GameConfig.h"
#include "foundation/PlayOptions.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/PrefsStore.h"
#include "foundation/ServiceLocator.h"
#include "songs/ContentId.h"
#include "songs/SongData.h"

namespace starcue {
namespace {

namespace fs = std::filesystem;

// A live selection for the difficulty-dependent questions; unregistered at the end.
class SongTest : public testing::FoundationTest {
protected:
    // The base set-up runs first, then the selection is registered by address. A test can
    // therefore change options later and every song query sees the new value without registering
    // again.
    void SetUp() override {
        FoundationTest::SetUp();
        PlayOptions::SetCurrent(&options);
    }
    // Undoes SetUp in reverse. The fixture and its options member are destroyed after this call,
    // so a pointer left registered would dangle into the next test.
    void TearDown() override {
        PlayOptions::SetCurrent(nullptr);
        FoundationTest::TearDown();
    }
    // Needed before calls that take no difficulty argument, such as AssetUrl() and
    // GetIdWithDifficulty(), because those read the registered selection.
    void SetDifficulty(GameDifficulty d) { options.gameDifficultMode = d; }
    fs::path Data() const { return engine::DataFolder::Path(); }

    PlayOptions options;
};

// Builds a song that is outside the build and has no address yet, so it counts as lacking a
// download link until SetAssetUrl gives it one. The four flags are, in order, unlock, IsOnline,
// hasSongData and hasVocal. The empty file id makes audio names fall back to the song id.
Song Downloadable(std::string id) {
    Song song(std::move(id), "", "Name", "Singer", false, false, true, true);
    song.isIncludeInBuild = false;
    return song;
}

TEST_F(SongTest, NewSongHasFourEmptyRowsAndDefaults) {
    Song song;
    ASSERT_EQ(song.songUrlCollection.songUrls.size(), 4u);
    // The position of a row matches the order easy, normal, hard, hell, and a new row is invalid
    // until it is given an address.
    const GameDifficulty order[] = {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::hell};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(song.songUrlCollection.songUrls[i].difficultMode, order[i]);
        EXPECT_FALSE(song.songUrlCollection.songUrls[i].IsValid());
    }
    // -1 is the bonus of a record that sets none, so it must not be paid out as an amount. The
    // unlock price has a usable default instead, 120.
    EXPECT_EQ(song.GetCoinBonus(GameDifficulty::hell), -1);
    EXPECT_EQ(song.GetCoinUnlockPrice(), 120);
    song.isIncludeInBuild = false;
    // The result is an empty string and not nullopt because the row exists and merely has no
    // address. A blank address still counts as a missing link, so the song asks for one and is not
    // offered for download.
    EXPECT_EQ(song.AssetUrl(), std::optional<std::string>(""));
    EXPECT_TRUE(song.NeedToAddDownloadLink());
    EXPECT_FALSE(song.NeedToDownloadAsset());
}

TEST_F(SongTest, AddressesFallBackToTheNormalRow) {
    Song song = Downloadable("abc");
    song.SetAssetUrl("https://cdn.example/abc", GameDifficulty::normal);
    SetDifficulty(GameDifficulty::hard);
    // The hard row is blank, so the normal address is used. The bundle path follows the same
    // choice: asking for hard gives "abc" without a suffix, since the file fetched is the normal
    // one.
    EXPECT_EQ(song.AssetUrl(), std::optional<std::string>("https://cdn.example/abc"));
    EXPECT_TRUE(song.NeedToDownloadAsset());
    EXPECT_EQ(song.GetLocalAssetPath(GameDifficulty::hard), Data().string() + "/bundles/abc");

    // Once hell has an address of its own, its bundle gets its own name, "abc-hell", and no longer
    // shares the normal file.
    song.SetAssetUrl("https://cdn.example/abc-hell", GameDifficulty::hell);
    EXPECT_EQ(song.GetLocalAssetPath(GameDifficulty::hell), Data().string() + "/bundles/abc-hell");
    // Blank rows are left out and the rest keep row order, so normal comes before hell here.
    EXPECT_EQ(song.songUrlCollection.AssetUrls(),
              (std::vector<std::string>{"https://cdn.example/abc", "https://cdn.example/abc-hell"}));

    // Neither the asked row nor a normal row: no address at all.
    song.songUrlCollection.songUrls = {SongUrl(GameDifficulty::easy, "https://cdn.example/e")};
    // With the rows replaced by a single easy one, a request at hard finds neither hard nor
    // normal. The easy address is not borrowed, and nullopt tells this apart from a row with a
    // blank address.
    EXPECT_EQ(song.AssetUrl(), std::nullopt);
    EXPECT_TRUE(song.NeedToAddDownloadLink());
    // A path is still given without any usable row, and it carries the suffix of the difficulty
    // asked for.
    EXPECT_EQ(song.GetLocalAssetPath(GameDifficulty::hard), Data().string() + "/bundles/abc-hard");
}

TEST_F(SongTest, ChartSuffixOfHellIsHardButItsBundleKeepsHell) {
    Song song = Downloadable("abc");
    song.SetAssetUrl("https://cdn.example/abc-hell", GameDifficulty::hell);
    SetDifficulty(GameDifficulty::hell);
    // Two names are derived from one difficulty: the chart id maps hell to "-hard", while the
    // bundle path keeps "-hell". Using one in place of the other would look for the wrong chart or
    // file.
    EXPECT_EQ(song.GetIdWithDifficulty(), "abc-hard");
    EXPECT_EQ(song.GetLocalAssetPath(GameDifficulty::hell), Data().string() + "/bundles/abc-hell");
    // With no selection registered, the static difficulty query answers normal, and normal adds no
    // suffix, so the chart id becomes plain "abc".
    PlayOptions::SetCurrent(nullptr);
    EXPECT_EQ(Song::gameDifficultMode(), GameDifficulty::normal);
    EXPECT_EQ(song.GetIdWithDifficulty(), "abc");
}

TEST_F(SongTest, AudioFileNames) {
    struct Case {
        const char* id;
        const char* fileId;
        bool vocal;
        const char* inst;
        const char* voices;
    };
    // The file id is preferred, and an empty one falls back to the id, so "x" with no file id
    // gives "x_Inst". Without vocals both names are the bare base name, which means one file
    // serves both roles.
    const Case cases[] = {
        {"x", "abc", true, "abc_Inst", "abc_Voices"},
        {"x", "abc", false, "abc", "abc"},
        {"x", "", true, "x_Inst", "x_Voices"},
    };
    for (const auto& c : cases) {
        Song song(c.id, c.fileId, "n", "s", false, false, true, c.vocal);
        EXPECT_EQ(song.GetInstFileName(), c.inst) << c.fileId << " vocal " << c.vocal;
        EXPECT_EQ(song.GetVoicesFileName(), c.voices) << c.fileId << " vocal " << c.vocal;
    }
}

TEST_F(SongTest, DisplayNameAndLogLine) {
    Song song("id1", "f1", "Song", "Singer", true, false, true, true);
    // The constructor already fills name. Empty week and mod fields keep their separators, which
    // is why dashes with nothing between them appear at the end.
    EXPECT_EQ(song.name, "\u2611" "1 - Song - Singer -  -  - " " - ");
    song.weekId = "w1";
    song.modName = "Mod";
    song.modId = "m";
    song.isIncludeInBuild = false;
    // BuildDisplayName works from the current fields, so it shows the new week and mod, and the
    // leading box changes from ticked to empty once the song is no longer in the build.
    EXPECT_EQ(song.BuildDisplayName(), "\u2610" "1 - Song - Singer - w1 -  - Mod - m");

    // The capture has to exist before LogInfo runs, or the line would not be recorded.
    engine::LogCapture log;
    song.LogInfo();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "id :: id1 - fileID :: f1 - songName :: Song - singer :: Singer - unlock :: True - "
                             "isOnline :: False - hasSongData :: True"));
}

TEST_F(SongTest, PlayCopyKeepsOnlyThePlayFieldsAndCopiesAreIndependent) {
    Song song("id1", "f1", "Song", "Singer", true, true, true, true);
    song.speedMultipleHell = 3.f;
    song.speedMultipleHard = 2.f;
    song.numCoinBonusHard = 50;
    song.unlockType = SongUnlockType::BY_COIN;
    song.startTime = 4.f;
    song.SetAssetUrl("https://cdn.example/id1", GameDifficulty::normal);

    // Coin bonus, unlock type and the unlock flag return to their defaults in the copy: 50 becomes
    // -1, BY_COIN becomes BY_ADS and true becomes false. The start time and the addresses are
    // carried over, so code that plays from a copy must not ask it about prices or unlocking.
    const Song copy = Song::Copy(song);
    EXPECT_EQ(copy.speedMultipleHell, 1.f);
    EXPECT_EQ(copy.speedMultipleHard, 2.f);
    EXPECT_EQ(copy.numCoinBonusHard, -1);
    EXPECT_EQ(copy.unlockType, SongUnlockType::BY_ADS);
    EXPECT_FALSE(copy.unlock);
    EXPECT_EQ(copy.startTime, 4.f);
    EXPECT_EQ(copy.AssetUrl(), song.AssetUrl());

    // A play changes its own copy, never the catalogue's record.
    SongData catalogue;
    catalogue.listSong.push_back(song);
    // FindSong returns a pointer into listSong, and dereferencing it into a Song value makes the
    // separate copy. Keeping the pointer or a reference would let the play edit the catalogue.
    Song played = *catalogue.FindSong("id1");
    played.hasVocal = false;
    // Blanking an address checks the nested rows as well: they must be copied with the song and
    // not shared between the two records.
    played.SetAssetUrl("", GameDifficulty::normal);
    EXPECT_TRUE(catalogue.FindSong("id1")->hasVocal);
    EXPECT_EQ(catalogue.FindSong("id1")->AssetUrl(), std::optional<std::string>("https://cdn.example/id1"));
}

TEST_F(SongTest, PerDifficultyValues) {
    Song song;
    song.speedMultipleEasy = 0.5f;
    song.speedMultiple = 1.f;
    song.speedMultipleHard = 1.5f;
    song.speedMultipleHell = 2.f;
    song.numCoinBonusEasy = 1;
    song.numCoinBonusNormal = 2;
    song.numCoinBonusHard = 3;
    song.numCoinBonusHell = 4;
    song.numCoinUnlock = 7;
    // The last row casts 9, which is none of the four difficulties, and expects the normal values,
    // speed 1 and 2 coins. An unknown difficulty must therefore fall back to normal in both
    // getters.
    const struct {
        GameDifficulty d;
        float speed;
        int coins;
    } cases[] = {{GameDifficulty::easy, 0.5f, 1},
                 {GameDifficulty::normal, 1.f, 2},
                 {GameDifficulty::hard, 1.5f, 3},
                 {GameDifficulty::hell, 2.f, 4},
                 {static_cast<GameDifficulty>(9), 1.f, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(song.GetSpeedMultiple(c.d), c.speed) << ToString(c.d);
        EXPECT_EQ(song.GetCoinBonus(c.d), c.coins) << ToString(c.d);
    }
    EXPECT_EQ(song.GetCoinUnlockPrice(), 7);
}

TEST_F(SongTest, UnlockFlagsUseTheirStoredKeys) {
    Song song;
    song.id = "abc";
    EXPECT_FALSE(song.IsNoteUpUnlocked(GameMode::FreePlay));
    song.UnlockNoteUp(GameMode::FreePlay);
    // The literal key is checked because it is what the player's store holds. Renaming it would
    // make songs that were already unlocked look locked again.
    EXPECT_EQ(Store().GetInt("unlock-note_up-abc"), 1);
    EXPECT_TRUE(song.IsNoteUpUnlocked(GameMode::FreePlay));
    // Free play uses the bare key and story mode puts its own name in front, so unlocking in one
    // mode must leave the other locked.
    EXPECT_FALSE(song.IsNoteUpUnlocked(GameMode::StoryMode));
    Store().SetInt("StoryMode-unlock-note_up-abc", 1);
    EXPECT_TRUE(song.IsNoteUpUnlocked(GameMode::StoryMode));

    EXPECT_FALSE(song.IsSwapCharacterUnlocked());
    song.UnlockSwapCharacter();
    // The swap key has no mode and no separator before the id, so one unlock is not tied to a game
    // mode.
    EXPECT_EQ(Store().GetInt("IsUnlockChar2abc"), 1);
    EXPECT_TRUE(song.IsSwapCharacterUnlocked());
    // The tutorial answers true with nothing stored, because its id alone is enough.
    Song tutorial;
    tutorial.id = Song::TutorialId;
    EXPECT_TRUE(tutorial.IsSwapCharacterUnlocked());
}

TEST(ContentIdTest, OnlyPlainIdsPass) {
    // An id becomes part of a file name, so separators, spaces, percent signs and non-ASCII bytes
    // are refused. Single dots are fine, as in "week-2_song.v2", but two in a row are refused even
    // inside a name, as in "a..b". An empty id is refused too.
    const struct {
        const char* id;
        bool valid;
    } cases[] = {{"tutorial", true}, {"week-2_song.v2", true}, {"A9", true},     {"", false},
                 {"..", false},      {"a..b", false},          {"../x", false},  {"a/b", false},
                 {"a\\b", false},    {"a b", false},           {"%2e%2e", false}, {"/abs", false},
                 {"s\xc3\xa9", false}};
    for (const auto& c : cases) EXPECT_EQ(ContentId::IsValid(c.id), c.valid) << c.id;
}

TEST(ContentIdTest, WebAddressesAreHttpOrHttpsWithAHost) {
    const struct {
        const char* address;
        bool web;
    } cases[] = {{"https://cdn.example/a.zip", true}, {"HTTP://cdn.example", true}, {"file:///etc/passwd", false},
                 {"https:///nohost", false},          {"ftp://x/y", false},         {"javascript:alert(1)", false},
                 {"https://a b", false},              {"", false}};
    for (const auto& c : cases) EXPECT_EQ(ContentId::IsWebAddress(c.address), c.web) << c.address;
}

TEST(ContentIdTest, DownloadsComeOverHttpsOrPlainHttpFromTheLoopbackOnly) {
    const struct {
        const char* address;
        bool allowed;
    } cases[] = {{"https://cdn.example/a.zip", true},       {"HTTPS://cdn.example", true},
                 {"http://cdn.example/a.zip", false},       {"http://127.0.0.1:8080/a", true},
                 {"http://localhost/a", true},              {"http://[::1]:9/a", true},
                 {"http://127.0.0.1.evil.example/a", false}, {"http://user@127.0.0.1/a", true},
                 {"http://127.0.0.1@evil.example/a", false}, {"file:///etc/passwd", false},
                 {"", false}};
    for (const auto& c : cases) EXPECT_EQ(ContentId::IsDownloadAddress(c.address), c.allowed) << c.address;
}

TEST(ContentIdTest, InsideMeansStrictlyBelowTheFolder) {
    engine::TemporaryFolder folder;
    const fs::path bundles = folder / "bundles";
    fs::create_directories(bundles);
    // The song file does not exist here, so the answer must not depend on the path being present.
    // A bundle's place can thus be checked before it is written.
    EXPECT_TRUE(ContentId::IsInside(bundles / "song-hard", bundles));
    EXPECT_FALSE(ContentId::IsInside(bundles, bundles));
    EXPECT_FALSE(ContentId::IsInside(bundles / ".." / "prefs.db", bundles));
    // "bundles2" begins with the same letters as "bundles", so a plain text prefix comparison
    // would wrongly accept it. The comparison has to go by whole path components.
    EXPECT_FALSE(ContentId::IsInside(folder / "bundles2" / "x", bundles));
    // By name the link lies below bundles, yet it leads to the parent folder. Links must therefore
    // be resolved before the comparison.
    fs::create_symlink(folder.path(), bundles / "link");
    EXPECT_FALSE(ContentId::IsInside(bundles / "link" / "prefs.db", bundles));
}

// --- catalogues ----------------------------------------------------------------------------

constexpr const char* kCatalogue = R"({
  "listSong": [
    {"id": "tutorial", "songName": "Tutorial", "week": 0, "weekId": "w0"},
    {"id": "../../prefs", "songName": "Escape"},
    {"id": "cloud", "fileId": "a/b", "songName": "Bad file id"},
    {"id": "starlight", "fileId": "starlight_v2", "songName": "Starlight", "hasVocal": false,
     "isIncludeInBuild": false, "speedMultipleHell": 1.5,
     "songUrlCollection": {"songUrls": [{"difficultMode": 1, "assetUrl": "https://cdn.example/starlight"}]}}
  ],
  "listNewSongsID": ["starlight"],
  "weeksRelationships": [{"weekId": "w0", "nextWeeksId": ["w1"], "nextWeeksIdCanUnlock": ["w1"]}],
  "eventData": {"eventId": "halloween"},
  "cloudSongDataUrl": "https://cdn.example/catalogue"
})";

TEST_F(SongTest, CatalogueReadsSongsWeeksAndDropsUnsafeIds) {
    engine::LogCapture log;
    const auto catalogue = SongData::FromJson(kCatalogue, "test");
    ASSERT_TRUE(catalogue);
    // Four songs go in and two come out. The first loses its place because of its id, the other
    // because its file id "a/b" contains a slash although its id "cloud" is fine. The survivors
    // keep their order, so the tutorial is still at index 0.
    ASSERT_EQ(catalogue->listSong.size(), 2u);
    EXPECT_EQ(catalogue->listSong[0].id, "tutorial");
    EXPECT_EQ(catalogue->listSong[0].week, 0);
    const Song* starlight = catalogue->FindSong("starlight");
    ASSERT_TRUE(starlight);
    EXPECT_FALSE(starlight->hasVocal);
    EXPECT_EQ(starlight->speedMultipleHell, 1.5f);
    EXPECT_EQ(starlight->GetInstFileName(), "starlight_v2");
    EXPECT_EQ(starlight->AssetUrl(), std::optional<std::string>("https://cdn.example/starlight"));
    EXPECT_EQ(catalogue->FindSong("../../prefs"), nullptr);
    EXPECT_EQ(catalogue->FindSong("cloud"), nullptr);
    // Each dropped song logs one error, and reading the rest adds none, so the count also shows
    // that the kept songs raised no complaint.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "../../prefs"));
    ASSERT_EQ(catalogue->weeksRelationships.size(), 1u);
    EXPECT_EQ(catalogue->weeksRelationships[0].nextWeeksIdCanUnlock, std::vector<std::string>{"w1"});
    EXPECT_EQ(catalogue->eventData.eventId, "halloween");
    EXPECT_EQ(catalogue->listNewSongsID, std::vector<std::string>{"starlight"});
}

TEST_F(SongTest, UnreadableCatalogueGivesNone) {
    // The first two texts do not parse. The last two are valid JSON but not objects, so they need
    // a check of their own after parsing.
    for (const char* text : {"", "{", "[1, 2]", "\"text\""}) {
        engine::LogCapture log;
        EXPECT_FALSE(SongData::FromJson(text, "broken")) << text;
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1) << text;
    }
    EXPECT_FALSE(SongData::LoadFile(folder / "missing.json"));
}

TEST_F(SongTest, CatalogueAddressesAreWebAddressesOnly) {
    SongData catalogue;
    catalogue.cloudSongDataUrl = "https://cdn.example/catalogue";
    // These addresses are static and shared by every test in the process, so they are saved here
    // and put back at the end. The checks in between are EXPECT and not ASSERT, so a failed one
    // does not return early and skip the restoring.
    const std::string savedMain = GameConfig::SONG_DATA_URL, savedAds = GameConfig::SONG_DATA_ADS_URL;
    GameConfig::SONG_DATA_URL = "";
    GameConfig::SONG_DATA_ADS_URL = "";
    // With neither address configured, both queries fall back to the same catalogue field.
    EXPECT_EQ(catalogue.CloudSongDataUrl(), "https://cdn.example/catalogue");
    EXPECT_EQ(catalogue.CloudSongDataAdsUrl(), "https://cdn.example/catalogue");
    GameConfig::SONG_DATA_URL = "https://remote.example/main";
    EXPECT_EQ(catalogue.CloudSongDataUrl(), "https://remote.example/main");
    GameConfig::SONG_DATA_ADS_URL = "file:///etc/passwd";
    {
        engine::LogCapture log;
        // A configured address that is not a web address gives an empty result. The catalogue's
        // own address is not tried in its place, even though it would be valid.
        EXPECT_EQ(catalogue.CloudSongDataAdsUrl(), "");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "file:///etc/passwd"));
    }
    GameConfig::SONG_DATA_URL = savedMain;
    GameConfig::SONG_DATA_ADS_URL = savedAds;
}

// Acceptance of a downloaded main catalogue: every song in the build or downloadable at the
// current difficulty (falling back to normal).
TEST_F(SongTest, DownloadedMainCatalogueMustBePlayableAsAWhole) {
    // Gives a song an address in exactly one row. The id parameter has been moved from by the
    // second line, so the address is built from song.id.
    auto withUrl = [](std::string id, GameDifficulty d) {
        Song song = Downloadable(std::move(id));
        song.SetAssetUrl("https://cdn.example/" + song.id, d);
        return song;
    };
    Song inBuild("tutorial", "", "T", "S", true, false, true, true);
    // Each row changes one condition. An address at hard is no help at easy, because the search
    // covers the asked row and then normal. In the last row the built-in song is fine, yet the
    // single song without an address refuses the whole list. An empty list passes, as nothing in
    // it can fail.
    const struct {
        const char* what;
        std::vector<Song> songs;
        GameDifficulty difficulty;
        bool accepted;
    } cases[] = {
        {"empty", {}, GameDifficulty::normal, true},
        {"built in only", {inBuild}, GameDifficulty::hard, true},
        {"normal address at hard", {inBuild, withUrl("a", GameDifficulty::normal)}, GameDifficulty::hard, true},
        {"hard address at hard", {withUrl("a", GameDifficulty::hard)}, GameDifficulty::hard, true},
        {"hard address at easy", {withUrl("a", GameDifficulty::hard)}, GameDifficulty::easy, false},
        {"no address", {inBuild, Downloadable("a")}, GameDifficulty::normal, false},
    };
    for (const auto& c : cases) {
        // The difficulty must be set before the question is asked, since acceptance depends on the
        // selection at that moment.
        SetDifficulty(c.difficulty);
        SongData catalogue;
        catalogue.listSong = c.songs;
        EXPECT_EQ(catalogue.IsAcceptedAsMainCatalogue(), c.accepted) << c.what;
    }
}

// Writes a zip with the entries in the given order, which matters to tests that rely on the first
// match. ZIP_TRUNCATE replaces an existing file, so one path can be reused. A failed ASSERT in
// here returns from the helper only, and the calling test carries on.
void MakeZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, data] : entries) {
        // The last argument, 0, leaves ownership of the bytes with the caller. libzip reads them
        // when the archive is closed, so entries must stay alive and unchanged until zip_close
        // returns.
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

TEST_F(SongTest, DownloadedBundleGivesItsAssetEntryAndMainCataloguesAreChecked) {
    const std::string playable =
        R"({"listSong": [{"id": "a", "isIncludeInBuild": false,
            "songUrlCollection": {"songUrls": [{"difficultMode": 1, "assetUrl": "https://cdn.example/a"}]}}]})";
    const std::string unplayable = R"({"listSong": [{"id": "a", "isIncludeInBuild": false}]})";
    const fs::path file = folder / "catalogue.zip";

    // The readme is skipped and the first name containing ".asset" is taken. The later entry would
    // be refused as a main catalogue, so success shows that the first match was the one read.
    MakeZip(file, {{"readme.txt", "x"}, {"cachedSongData.asset", playable}, {"other.asset", unplayable}});
    auto bundle = engine::Bundle::Open(file);
    ASSERT_TRUE(bundle);
    const auto main = SongData::FromDownloadedBundle(*bundle, CatalogueKind::Main);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->listSong.size(), 1u);
    // The open bundle is released before the same file is overwritten with different entries.
    bundle.reset();

    MakeZip(file, {{"cachedSongDataAds.asset", unplayable}});
    bundle = engine::Bundle::Open(file);
    ASSERT_TRUE(bundle);
    {
        engine::LogCapture log;
        EXPECT_FALSE(SongData::FromDownloadedBundle(*bundle, CatalogueKind::Main));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused"));
    }
    EXPECT_TRUE(SongData::FromDownloadedBundle(*bundle, CatalogueKind::Ads));  // no such rule for adverts
    bundle.reset();

    // The content is acceptable, but no entry name contains ".asset", so nothing is read. Adverts
    // are asked for here so that the playability rule cannot be the cause of the failure.
    MakeZip(file, {{"catalogue.json", playable}});
    bundle = engine::Bundle::Open(file);
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(SongData::FromDownloadedBundle(*bundle, CatalogueKind::Ads));
}

TEST_F(SongTest, CachedCatalogueFileLoads) {
    EXPECT_EQ(SongData::AbsoluteCachedSongDataAssetPath(), Data().string() + "/Cached/SongData/cachedSongData");
    EXPECT_EQ(SongData::AbsoluteCachedSongDataAdsAssetPath(), Data().string() + "/Cached/SongDataAds/cachedSongDataAds");
    // The same text as in the parsing test is used, so the two remaining songs show that a cached
    // file goes through the id check again on loading.
    ASSERT_TRUE(engine::File::WriteText(SongData::AbsoluteCachedSongDataAssetPath(), kCatalogue));
    const auto cached = SongData::LoadFile(SongData::AbsoluteCachedSongDataAssetPath());
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->listSong.size(), 2u);
}

TEST_F(SongTest, CatalogueListsFavouritesOfflineSongsAndMissingLinks) {
    // For songs outside the build, listSongOffline asks the current IMapDelivery whether they are
    // downloaded, so the components are registered before it is called.
    RegisterContentComponents();
    SongData catalogue;
    catalogue.listSong = {Song("tutorial", "", "T", "S", true, false, true, true), Downloadable("fetched"),
                          Downloadable("remote"), Downloadable("nolink")};
    catalogue.listSong[1].SetAssetUrl("https://cdn.example/fetched", GameDifficulty::normal);
    catalogue.listSong[2].SetAssetUrl("https://cdn.example/remote", GameDifficulty::normal);
    // The content is not a real archive. The presence of a file at the bundle path is enough for
    // the song to count as downloaded.
    ASSERT_TRUE(engine::File::WriteText(Data() / "bundles" / "fetched", "zip"));

    auto ids = [](const std::vector<Song>& songs) {
        std::vector<std::string> out;
        for (const auto& s : songs) out.push_back(s.id);
        return out;
    };
    EXPECT_EQ(ids(catalogue.listSongOffline()), (std::vector<std::string>{"tutorial", "fetched"}));
    // The tutorial has no address either, but a song in the build needs none, so it is not listed.
    EXPECT_EQ(ids(catalogue.GetSongsWithoutDownloadLink()), std::vector<std::string>{"nolink"});
    // The mark is kept per mode and song id in the prefs and not in the song record, so story mode
    // still has no favourites.
    PrefsStore::SetFavoriteSong(GameMode::FreePlay, "remote", 1);
    EXPECT_EQ(ids(catalogue.GetFavoriteSongs(GameMode::FreePlay)), std::vector<std::string>{"remote"});
    EXPECT_TRUE(catalogue.GetFavoriteSongs(GameMode::StoryMode).empty());

    // The arguments go name, file id, singer, id, which differs from the Song constructor, where
    // the id comes first. All four are strings, so swapping them would still compile.
    catalogue.AddSong("Name", "file", "Singer", "online1");
    const Song& added = catalogue.listSong.back();
    EXPECT_TRUE(added.unlock);
    EXPECT_TRUE(added.IsOnline);
    EXPECT_FALSE(added.hasSongData);
    EXPECT_FALSE(added.hasVocal);
}

// --- expired stage caches --------------------------------------------------------------------

class ExpiredCacheTest : public SongTest {
protected:
    // Fixes the age limit at 5 hours so that stamps 10 hours and 1 hour old fall clearly on either
    // side, whatever the configured value is. The old limit is kept because the setting is static.
    void SetUp() override {
        SongTest::SetUp();
        savedLimit = GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA;
        GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA = 5;
    }
    void TearDown() override {
        GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA = savedLimit;
        SongTest::TearDown();
    }
    static IPlayerSelectionStore& Selection() { return ServiceLocator::Instance().GetPlayerSelectionStore(); }
    // The stamp belongs to the song id and not to a difficulty, so a single stamp covers all of a
    // song's bundles.
    static void StampHoursAgo(const std::string& id, int hours) {
        Selection().SetSongAssetTime(id, GameClock::Now() - std::chrono::hours(hours));
    }
    // Builds the expected path by hand, without asking the song, so a mistake in GetLocalAssetPath
    // cannot hide itself.
    fs::path Bundle(const std::string& name) const { return Data() / "bundles" / name; }

    int savedLimit = 0;
};

TEST_F(ExpiredCacheTest, OnlyExpiredSongsLoseTheirBundlesAndStamps) {
    Song old = Downloadable("old");
    old.SetAssetUrl("https://cdn.example/old", GameDifficulty::normal);
    old.SetAssetUrl("https://cdn.example/old-hard", GameDifficulty::hard);
    Song fresh = Downloadable("fresh");
    fresh.SetAssetUrl("https://cdn.example/fresh", GameDifficulty::normal);
    SongData catalogue;
    // The list holds copies of old and fresh. Stamps are looked up by id, so setting them
    // afterwards still affects the copies.
    catalogue.listSong = {old, fresh, Downloadable("never")};
    for (const char* name : {"old", "old-hard", "old-easy", "fresh"}) ASSERT_TRUE(engine::File::WriteText(Bundle(name), "zip"));
    StampHoursAgo("old", 10);
    StampHoursAgo("fresh", 1);

    EXPECT_TRUE(catalogue.listSong[0].IsAssetExpired());
    EXPECT_FALSE(catalogue.listSong[1].IsAssetExpired());
    EXPECT_FALSE(catalogue.listSong[2].IsAssetExpired());  // never stamped
    // Clearing goes by the rows that have an address: old has normal and hard, so those two files
    // go. The stamp is removed as well, otherwise the song would count as expired again on the
    // next call.
    catalogue.ClearExpiredSongAssets();

    EXPECT_FALSE(fs::exists(Bundle("old")));
    EXPECT_FALSE(fs::exists(Bundle("old-hard")));
    EXPECT_TRUE(fs::exists(Bundle("old-easy")));  // the easy row has no address
    EXPECT_TRUE(fs::exists(Bundle("fresh")));
    EXPECT_FALSE(catalogue.listSong[0].IsAssetExpired());  // its stamp is gone
    EXPECT_TRUE(catalogue.listSong[1].GetLocalAssetPath(GameDifficulty::normal) == Bundle("fresh").string());

    // Here age is ignored, so the bundle stamped one hour ago is deleted too.
    catalogue.ClearAllSongAssets();
    EXPECT_FALSE(fs::exists(Bundle("fresh")));
}

TEST_F(ExpiredCacheTest, DeletionNeverLeavesTheBundlesFolder) {
    // A link planted where a bundle should be, pointing at the player's store.
    const fs::path outside = Data() / "keep.txt";
    ASSERT_TRUE(engine::File::WriteText(outside, "precious"));
    // An empty name gives the bundles folder itself, which must exist before a link can be made
    // inside it.
    fs::create_directories(Bundle(""));
    fs::create_symlink(outside, Bundle("linked"));
    Song linked = Downloadable("linked");
    linked.SetAssetUrl("https://cdn.example/linked", GameDifficulty::normal);
    StampHoursAgo("linked", 10);

    Song escaping = Downloadable("x");
    // Set after construction to a name that, taken from the bundles folder, leads to the same
    // keep.txt as the link. The two songs thus aim at one file by different routes.
    escaping.id = "../keep.txt";  // a record that did not come through a catalogue check
    escaping.SetAssetUrl("https://cdn.example/x", GameDifficulty::normal);

    SongData catalogue;
    catalogue.listSong = {linked, escaping};
    engine::LogCapture log;
    catalogue.ClearAllSongAssets();
    EXPECT_TRUE(fs::exists(outside));
    // Existence alone is not enough: the content is compared as well, so emptying or rewriting the
    // file through the link would also be noticed.
    EXPECT_EQ(*engine::File::ReadText(outside), "precious");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not inside"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "../keep.txt"));
    // An id that may not name a file gives an empty path, which callers have to treat as having no
    // place on disk.
    EXPECT_EQ(escaping.GetLocalAssetPath(GameDifficulty::normal), "");
}

}  // namespace
}  // namespace starcue

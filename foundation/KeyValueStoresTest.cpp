/*
 * Checks the key-value stores reached through the service locator from both sides: a value is put
 * into the raw Store() and read by a getter, or written by a setter and looked up under its
 * literal key. Keys and defaults are spelled out because saved data hangs on them; a key renamed
 * in a store would no longer find what was saved under the old one. Several tests read defaults
 * first and so need an empty store, and later steps build on values left by earlier ones. Two
 * tests also change state outside the key-value store, the current PlayOptions and a listener, and
 * undo that at their end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/AchievementStore.h"
#include "foundation/AdsBannerStore.h"
#include "foundation/AssetCacheTimeStore.h"
#include "foundation/ChallengeStore.h"
#include "foundation/DateText.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameConfig.h"
#include "foundation/GameIntroStore.h"
#include "foundation/PlayOptions.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/ServiceLocator.h"

namespace starcue {
namespace {

using std::chrono::minutes;

// The locator is one process-wide instance, so this class does not build the stores anew for a
// test. Store(), the raw key-value access, comes from the base fixture.
class KeyValueStoresTest : public testing::FoundationTest {
protected:
    ServiceLocator& hub = ServiceLocator::Instance();
};

TEST_F(KeyValueStoresTest, SelectionsReadTheirKeyWithTheirDefaultId) {
    auto& s = hub.GetPlayerSelectionStore();
    struct Case {
        const char* key;
        const char* defaultId;
        std::function<std::string()> get;
        std::function<bool()> changed;  // none for the stage, which has no such test
    };
    const Case cases[] = {
        {"MAP-InUseCharacter", "default-map", [&] { return s.GetMapInUse(); }, nullptr},
        {"NOTE-InUseCharacter", "default-note", [&] { return s.GetNoteInUse(); }, [&] { return s.IsNoteChanged(); }},
        {"InUseCharacter", "default-bf", [&] { return s.GetCharacterInUse(); }, [&] { return s.IsCharacterChanged(); }},
        {"OP-InUseCharacter", "default-op", [&] { return s.GetOpponentInUse(); }, [&] { return s.IsOpponentChanged(); }},
        {"GF-InUseCharacter", "default-gf", [&] { return s.GetGirlfriendInUse(); },
         [&] { return s.IsGirlfriendChanged(); }},
        {"healthbar-InUseCharacter", "default-health-bar", [&] { return s.GetHealthBarInUse(); },
         [&] { return s.IsHealthBarChanged(); }},
        {"toucheffect-InUseCharacter", "default-touch-effect", [&] { return s.GetTouchEffectInUse(); },
         [&] { return s.IsTouchEffectChanged(); }},
        {"combotext-InUseCharacter", "default-combo-text", [&] { return s.GetComboTextInUse(); },
         [&] { return s.IsComboTextChanged(); }},
        {"countdown-InUseCharacter", "default-count-down-start-game", [&] { return s.GetCountDownInUse(); },
         [&] { return s.IsCountDownChanged(); }},
    };
    // A case passes through three states: key absent, another id stored, default id stored. With
    // "InUseCharacter" the getter gives "default-bf", then "default-bf-x", then "default-bf"
    // again, and the changed test gives false, true, false.
    for (const auto& c : cases) {
        // The stage has no "changed" test; it reads as unchanged here.
        auto changed = [&] { return c.changed ? c.changed() : false; };
        EXPECT_EQ(c.get(), c.defaultId) << c.key;
        EXPECT_FALSE(changed()) << c.key;
        Store().SetString(c.key, std::string(c.defaultId) + "-x");
        EXPECT_EQ(c.get(), std::string(c.defaultId) + "-x") << c.key;
        // For the stage, c.changed is empty, so both sides are false; for the other rows both must
        // be true.
        EXPECT_EQ(changed(), c.changed != nullptr) << c.key;
        // The key exists now, yet the selection must read as unchanged: the test compares ids and
        // does not ask whether something was stored.
        Store().SetString(c.key, c.defaultId);
        EXPECT_FALSE(changed()) << c.key << ": the default id chosen on purpose";
    }

    s.ResetCharactersInUse();
    EXPECT_EQ(s.GetCharacterInUse(), "default-bf");
    EXPECT_EQ(s.GetOpponentInUse(), "default-op");
    EXPECT_EQ(s.GetGirlfriendInUse(), "default-gf");
    Store().SetString("MAP-InUseCharacter", "stage-2");
    s.DeleteMapInUse();
    // Deleting has to remove the key itself. A getter could not show this, as it gives the default
    // id for a missing key too.
    EXPECT_FALSE(Store().HasKey("MAP-InUseCharacter"));
}

TEST_F(KeyValueStoresTest, PlayerValuesUseTheirKeysAndDefaults) {
    auto& s = hub.GetPlayerSelectionStore();
    struct Case {
        const char* key;
        // Numbers pass through std::to_string, so text and integer values fit one table.
        std::function<std::string()> get;  // the value as text
        std::string defaultText;
        std::function<void()> set;  // writes the value "7" or 7
    };
    const Case cases[] = {
        {"PlayerNameKey", [&] { return s.GetPlayerName(); }, "Anonymous", [&] { s.SetPlayerName("7"); }},
        {"PlayerAvatarKey", [&] { return std::to_string(s.GetPlayerAvatar()); }, "0", [&] { s.SetPlayerAvatar(7); }},
        {"PlayerAvatarIdKey", [&] { return s.GetPlayerAvatarId(); }, "", [&] { s.SetPlayerAvatarId("7"); }},
        {"current-week-unlock", [&] { return std::to_string(s.GetCurrentWeekUnlock()); }, "0",
         [&] { s.SetCurrentWeekUnlock(7); }},
        {"current-week-unlock_note-up", [&] { return std::to_string(s.GetCurrentWeekUnlockNoteUp()); }, "0",
         [&] { s.SetCurrentWeekUnlockNoteUp(7); }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.get(), c.defaultText) << c.key;
        c.set();
        // The raw lookup is needed because a setter and getter that agreed on a wrong key would
        // still pass the comparison below. The week keys carry no event id here, as this test sets
        // no PlayOptions.
        EXPECT_TRUE(Store().HasKey(c.key)) << c.key;
        EXPECT_EQ(c.get(), "7") << c.key;
    }
    // The loop left the name "7", which differs from the default and so counts as a name.
    EXPECT_TRUE(s.HasPlayerName());
    s.SetPlayerName("");
    EXPECT_EQ(s.GetPlayerName(), "") << "stored unchanged, the empty text included";
    // Having a name means differing from "Anonymous", not being non-empty: "" counts as a name,
    // while a stored "Anonymous" does not.
    EXPECT_TRUE(s.HasPlayerName());
    s.SetPlayerName("Anonymous");
    EXPECT_FALSE(s.HasPlayerName());
}

TEST_F(KeyValueStoresTest, StoryWeeksAreKeptPerEvent) {
    auto& s = hub.GetPlayerSelectionStore();
    PlayOptions options;
    options.eventId = "xmas";
    // The slot keeps the pointer, not a copy, which is why the later change of options.eventId
    // takes effect without another SetCurrent().
    PlayOptions::SetCurrent(&options);
    s.SetCurrentWeekUnlock(3);
    s.SetCurrentWeekUnlockNoteUp(2);
    // The event id sits in a different place in each key: in front of the whole key for the week,
    // but between "current-week-unlock_" and "note-up" for the other value.
    EXPECT_EQ(Store().GetInt("xmascurrent-week-unlock", -1), 3);
    EXPECT_EQ(Store().GetInt("current-week-unlock_xmasnote-up", -1), 2);
    // Without an event the key is plain "current-week-unlock", which was not written here, so the
    // getter falls back to 0 while the 3 stays under the "xmas" key.
    options.eventId = "";
    EXPECT_EQ(s.GetCurrentWeekUnlock(), 0) << "read with the event of the moment";
    // The options object dies with this function, so the slot must be emptied first or later tests
    // would read through a dangling pointer. The checks above are EXPECTs, which do not return
    // early, so this line is reached after a failed one too.
    PlayOptions::SetCurrent(nullptr);
}

TEST_F(KeyValueStoresTest, CacheTimesAreInvariantTextsAndExpireAfterTheirLimit) {
    auto& s = hub.GetPlayerSelectionStore();
    auto& assets = hub.GetAssetCacheTimeStore();

    // These checks must come before the first write, as they cover the missing key. Song data and
    // assets count as expired then, a single song does not.
    EXPECT_TRUE(s.IsSongDataCacheExpired()) << "never downloaded";
    EXPECT_TRUE(s.IsSongDataAdsCacheExpired());
    EXPECT_FALSE(s.IsSongAssetExpired("song-1")) << "a song without a stored time is not expired";
    EXPECT_TRUE(assets.IsExpired("https://cdn.example/a.png"));

    // A fixed time allows an exact comparison of the stored text, and its one-digit parts show
    // that leading zeros are kept.
    const DateTime fixed = *DateText::Parse("03/07/2026 09:05");
    s.SetSongDataCacheTime(fixed);
    EXPECT_EQ(Store().GetString("CachedSongDataKey"), "03/07/2026 09:05");
    s.SetSongAssetTime("song-1", fixed);
    EXPECT_EQ(Store().GetString("SongAssetKey_song-1"), "03/07/2026 09:05");
    assets.SetCachedTime(fixed, "https://cdn.example/a b.png");
    EXPECT_EQ(Store().GetString("CachedAssetDataKey/httpscdn.exampleab.png"), "03/07/2026 09:05");

    s.SetSongDataCacheTime(GameClock::Now());
    s.SetSongDataAdsCacheTime(GameClock::Now());
    EXPECT_FALSE(s.IsSongDataCacheExpired());
    EXPECT_FALSE(s.IsSongDataAdsCacheExpired());
    // The stored text holds whole minutes, so an age can read up to a minute too long. Six minutes
    // past the limit keeps the result clear of that rounding.
    s.SetSongDataCacheTime(GameClock::Now() - std::chrono::hours(GameConfig::NUM_HOUR_EXPIRE_SONGDATA) - minutes(6));
    EXPECT_TRUE(s.IsSongDataCacheExpired());

    struct Case { minutes age; bool expired; };
    // The default limit is 48 hours, or 2880 minutes; the cases lie at 2874 and 2886.
    const Case cases[] = {{minutes(48 * 60 - 6), false}, {minutes(48 * 60 + 6), true}};  // 47.9 h and 48.1 h
    for (const auto& c : cases) {
        // Written in UTC, unlike the song data times above. With margins of six minutes, a zone
        // offset of an hour between writing and reading would tip one of the two cases.
        assets.SetCachedTime(GameClock::UtcNow() - c.age, "https://cdn.example/b.png");
        EXPECT_EQ(assets.IsExpired("https://cdn.example/b.png"), c.expired) << c.age.count() << " min";
        // A limit passed by the caller replaces the default; at 100 hours neither age is expired.
        EXPECT_EQ(assets.IsExpired("https://cdn.example/b.png", 100), false) << "own limit";
    }
    engine::LogCapture log;
    // The loop left the 48.1 h old time in place: too old for the default limit, still within the
    // 49 hours given here. The capture opens just before, so the message found must stem from this
    // call.
    EXPECT_FALSE(assets.IsExpired("https://cdn.example/b.png", 49));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Cache asset time: "));
}

TEST_F(KeyValueStoresTest, UnreadableStoredDatesCountAsExpired) {
    auto& s = hub.GetPlayerSelectionStore();
    // The three texts fail in different ways: dots in place of slashes, no date at all, and the
    // right shape with numbers out of range.
    Store().SetString("CachedSongDataKey", "30.12.2026 10:00");
    Store().SetString("SongAssetKey_s", "yesterday");
    Store().SetString("CachedAssetDataKey/x", "13/45/2026 99:99");
    engine::LogCapture log;
    EXPECT_TRUE(s.IsSongDataCacheExpired());
    // Unlike a missing song time, which is not expired, an unreadable one is.
    EXPECT_TRUE(s.IsSongAssetExpired("s"));
    EXPECT_TRUE(hub.GetAssetCacheTimeStore().IsExpired("x"));
    // One error for each of the three reads.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

TEST_F(KeyValueStoresTest, FlagsAreSetOnlyForTheirValues) {
    auto& achievements = hub.GetAchievementStore();
    auto& challenges = hub.GetChallengeStore();
    auto& banners = hub.GetAdsBannerStore();
    auto& intros = hub.GetGameIntroStore();
    GameIntroData intro{"https://video.example/intro", 0, 10};
    struct Case {
        const char* key;
        std::function<bool()> isSet;
        bool setFor2;  // 1 always counts; 2 counts for "above 0" and "not 0" flags
        bool setForMinus1;
    };
    // The rows show three rules: the achievement and challenge flags hold for exactly 1, the
    // banner for values above 0, the intro for anything but 0. A new flag needs its two columns
    // set to match its rule.
    const Case cases[] = {
        {"AchievementStorage_Collected_a", [&] { return achievements.IsCollected("a"); }, false, false},
        {"ChallengeStorage_GetOver_c_a", [&] { return challenges.IsGotOver("c", "a"); }, false, false},
        {"ChallengeStorage_GetOverByAds_c_a", [&] { return challenges.IsGotOverByAds("c", "a"); }, false, false},
        {"UnlockAllChallengeKey", [&] { return challenges.IsAllChallengesUnlocked(); }, false, false},
        {"BannerClickedKey_b", [&] { return banners.IsBannerClicked("b"); }, true, false},
        {"gameintro-https://video.example/intro", [&] { return intros.IsSeen(intro); }, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.isSet()) << c.key << " absent";
        Store().SetInt(c.key, 1);
        EXPECT_TRUE(c.isSet()) << c.key << " = 1";
        Store().SetInt(c.key, 2);
        EXPECT_EQ(c.isSet(), c.setFor2) << c.key << " = 2";
        Store().SetInt(c.key, -1);
        EXPECT_EQ(c.isSet(), c.setForMinus1) << c.key << " = -1";
        Store().SetInt(c.key, 0);
        EXPECT_FALSE(c.isSet()) << c.key << " = 0";
    }
}

TEST_F(KeyValueStoresTest, SettersWriteOneUnderTheirKeys) {
    auto& achievements = hub.GetAchievementStore();
    auto& challenges = hub.GetChallengeStore();
    std::vector<std::string> reported;
    // The listener holds `reported` by reference, and the store may live on after this test, so it
    // is removed at the end.
    const int listener = achievements.collected().AddListener([&](const std::string& id) { reported.push_back(id); });
    achievements.SetCollected("a1");
    challenges.SetGotOver("c1", "a1");
    challenges.SetGotOverByAds("c1", "a1");
    hub.GetAdsBannerStore().SetBannerClicked("b1");
    hub.GetGameIntroStore().MarkSeen(GameIntroData{"u1", 0, 0}, false);
    for (const char* key : {"AchievementStorage_Collected_a1", "ChallengeStorage_GetOver_c1_a1",
                            "ChallengeStorage_GetOverByAds_c1_a1", "BannerClickedKey_b1", "gameintro-u1"}) {
        // The fallback of -1 tells a missing key apart from a stored value.
        EXPECT_EQ(Store().GetInt(key, -1), 1) << key;
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"a1"})) << "the collection is reported for analytics";
    challenges.ClearGotOverByAds("c1", "a1");
    // Clearing writes 0 and keeps the key; a deleted key would give -1 here.
    EXPECT_EQ(Store().GetInt("ChallengeStorage_GetOverByAds_c1_a1", -1), 0);
    achievements.collected().RemoveListener(listener);
}

TEST_F(KeyValueStoresTest, UnlockAllChallengesIsADeveloperSwitch) {
    engine::LogCapture log;
    hub.GetChallengeStore().UnlockAllChallenges();
#if STARCUE_DEV_TOOLS
    EXPECT_TRUE(hub.GetChallengeStore().IsAllChallengesUnlocked());
#else
    // Without the developer tools the call must leave no trace in the store and log one error
    // instead. The capture has to be open before the call to see it.
    EXPECT_FALSE(Store().HasKey("UnlockAllChallengeKey"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
#endif
}

TEST_F(KeyValueStoresTest, NoMissedSongListsKeepEachIdOnce) {
    auto& a = hub.GetAchievementStore();
    EXPECT_TRUE(a.GetNoMissedSongs("ach", 2).empty());
    a.AddNoMissedSong("ach", 2, "s1");
    a.AddNoMissedSong("ach", 2, "s2");
    // Adding "s1" again under another achievement id returns the list as it was, since the id only
    // needs to be in the week's list once.
    EXPECT_EQ(a.AddNoMissedSong("other-achievement", 2, "s1"), (std::vector<std::string>{"s1", "s2"}));
    EXPECT_EQ(Store().GetString("NoMissedSongsInWeekKey_2"), "s1,s2") << "one list per week for every achievement";
    // An empty id is ignored both here and in the removal below, so it cannot leave stray commas
    // in the text.
    EXPECT_EQ(a.AddNoMissedSong("ach", 2, ""), (std::vector<std::string>{"s1", "s2"}));
    a.RemoveNoMissedSong("ach", 2, "s1");
    EXPECT_EQ(Store().GetString("NoMissedSongsInWeekKey_2"), "s2");
    a.RemoveNoMissedSong("ach", 2, "");
    EXPECT_EQ(Store().GetString("NoMissedSongsInWeekKey_2"), "s2");
    // Empty parts between commas are dropped on reading, so three commas around "s3" still give
    // one song.
    Store().SetString("NoMissedSongsInWeekKey_3", ",,s3,");
    EXPECT_EQ(a.GetNoMissedSongs("ach", 3), (std::vector<std::string>{"s3"}));

    EXPECT_EQ(a.GetCounter("ach"), 0);
    a.IncreaseCounter("ach");
    a.IncreaseCounter("ach");
    EXPECT_EQ(Store().GetInt("AchievementCounterKey_ach"), 2);
}

struct Banner {
    std::string id;
    void Reflect(engine::Reflector& r) { r.Field("id", id); }
};

// Expired() is virtual because the store hands back either this type or the fallback derived from
// it, and the caller tells them apart through this one call.
struct BannerCollection {
    virtual ~BannerCollection() = default;
    virtual bool Expired() const { return false; }
    std::vector<Banner> banners;
    std::string savedDate;
    void Reflect(engine::Reflector& r) {
        r.Field("banners", banners);
        r.Field("savedDate", savedDate);
    }
};

struct ExpiredBannerCollection : BannerCollection {
    bool Expired() const override { return true; }
};

TEST_F(KeyValueStoresTest, BannerCollectionRoundTripsAndFallsBackToAnExpiredOne) {
    auto& store = hub.GetAdsBannerStore();
    auto none = store.LoadBannerCollection<BannerCollection, ExpiredBannerCollection>();
    EXPECT_TRUE(none->Expired()) << "nothing cached";

    BannerCollection saved;
    saved.banners = {{"home-1"}, {"full-2"}};
    saved.savedDate = "12/30/2026 07:05:09";
    store.SaveBannerCollection(saved);
    EXPECT_NE(Store().GetString("AdsBannersCacheKey").find('\n'), std::string::npos) << "pretty JSON";
    auto loaded = store.LoadBannerCollection<BannerCollection, ExpiredBannerCollection>();
    EXPECT_FALSE(loaded->Expired());
    // An ASSERT, since the next line indexes the second banner and would read past the end of a
    // shorter list.
    ASSERT_EQ(loaded->banners.size(), 2u);
    EXPECT_EQ(loaded->banners[1].id, "full-2");
    EXPECT_EQ(loaded->savedDate, saved.savedDate);

    Store().SetString("AdsBannersCacheKey", "{not json");
    engine::LogCapture log;
    // The extra parentheses are required: the macro would otherwise split its argument at the
    // comma between the template types.
    EXPECT_TRUE((store.LoadBannerCollection<BannerCollection, ExpiredBannerCollection>()->Expired()));
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace starcue

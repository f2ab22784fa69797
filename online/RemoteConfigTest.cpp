/*
 * Covers remote configuration from single texts up to whole starts of the game. A typical test
 * prepares the stored copies and the served JSON, wakes the component for the pass with stored
 * values, runs frames for the pass with remote ones, and then compares GameConfig and the store.
 * The preparation has to come before Wake, because waking applies the store at once and starts the
 * analytics service. Restart plays the next start: fields back to their compiled-in values, store
 * kept.
 */
#include "online/RemoteConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/LoopbackServer.h"
#include "engine/net/WebRequest.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/Services.h"
#include "foundation/GameConfig.h"
#include "foundation/OnlineServices.h"
#include "online/OnlineTestSupport.h"

namespace starcue {
namespace {

class RemoteConfigTest : public testing::OnlineTest {
protected:
    // Counts the loaded notices of the running world.
    void Listen() {
        // Counting begins with this call: before Wake it includes the pass at waking, after a
        // finished start it shows only further ones.
        IRemoteConfig::onRemoteConfigLoad().AddListener([this] { ++passes; });
    }
    int passes = 0;
};

TEST_F(RemoteConfigTest, TheKeyTableReadsEveryKeyOnceAndWithinTwelveCharacters) {
    std::set<std::string> keys;
    for (const RemoteKeyRow& row : RemoteKeyTable()) {
        SCOPED_TRACE(std::string(row.fieldName));
        const std::string key = row.Key();
        EXPECT_FALSE(key.empty());
        EXPECT_LE(key.size(), RemoteConfig::kMaxKeyLength);
        // A key used by two rows would put one remote value into two fields.
        EXPECT_TRUE(keys.insert(key).second) << key << " twice";
    }
    // Adding a row to the table or removing one means changing this count.
    EXPECT_EQ(keys.size(), 203u);
    engine::LogCapture log;
    // Needs no component. With nothing served, a pass over the whole table must not log an error,
    // which also catches keys that are too long.
    RemoteConfig::LoadNewConfig();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(RemoteConfigTest, EveryKindOfRowTakesItsRemoteValue) {
    // Numbers are served both bare and in quotes, since each is read as text. Some values are
    // wrong for their field on purpose, such as "1.5" for an int, "big" for a float and a colour
    // without "#", and those fields have to keep their values.
    ServeRemote(R"({
        "NATUSONG": 3, "NSTUSONG": "1.5", "TBTAVIDEO": " -7 ",
        "DBSPEED": "7.5", "OBOXT": "1,5", "GDPRENABLE": 1, "DBSIZE": "big",
        "COUNTRYNCA": "VN,CN", "NEWVGDM": "Try {song_name}!",
        "CSDISU": "https://chat.example.org/invite", "CSFBU": "http://social.example.org/page", "CSYTU": "",
        "maColor": "#FF000080", "disColor": "#F00", "buColor": "00FF00", "brColor": "white",
        "LCOINBRBA": "1.5,2,3",
        "CUSTOMMOS": 2, "SONGOPTIONE": 1, "ALACENTYE": 0,
        "SONGDTURL": "https://songs.example.org/SongData", "ETLSD": 0
    })");
    engine::LogCapture log;
    RemoteConfig* config = Wake();
    // One frame is enough with a local file: the values are ready when Update first asks.
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(config->isLoad);

    using GC = GameConfig;
    struct Case {
        const char* what;
        std::function<bool()> holds;
    };
    // The alpha of "#FF000080" is 128/255, about 0.502, which is why that check allows a
    // difference of 0.01. "1,5" reads as 15 because the comma only groups digits.
    const Case cases[] = {
        {"int", [] { return GC::NUMBER_ADS_TO_UNLOCK_SONG == 3; }},
        {"int that is not whole keeps its value", [] { return GC::NUMBER_STAR_TO_UNLOCK_SONG == 3; }},
        {"int with sign and blanks", [] { return GC::TIME_BETWEEN_TWO_ADS_VIDEO == -7; }},
        {"int absent from the remote set keeps its value", [] { return GC::NUMBER_TIME_PLAY_GAME_CAN_SHOW_ADS == 0; }},
        {"float", [] { return GC::DEFAULT_BOX_SPEED == 7.5f; }},
        {"float with a group separator", [] { return GC::OFFSET_BOX_TOUCHED == 15.f; }},
        {"float switch", [] { return GC::IS_GDPR_ENABLE == 1.f; }},
        {"float that is no number keeps its value", [] { return GC::DEFAULT_BOX_SIZE == 1.6f; }},
        {"text", [] { return GC::COUNTRY_NEED_CONTACT_ADMIN == "VN,CN"; }},
        {"text with braces", [] { return GC::NEW_VERSION_GAME_DIALOG_MESSAGE == "Try {song_name}!"; }},
        {"https address", [] { return GC::DISCORD_URL == "https://chat.example.org/invite"; }},
        {"plain http address is refused", [] { return GC::FACEBOOK_URL == "https://social.corvanelab.example/starcue"; }},
        {"empty address turns it off", [] { return GC::YOUTUBE_URL.empty(); }},
        {"colour with alpha", [] { return GC::mainColor.r == 1.f && GC::mainColor.g == 0.f && std::abs(GC::mainColor.a - 0.5f) < 0.01f; }},
        {"short colour", [] { return GC::disableColor == engine::Color(1, 0, 0, 1); }},
        {"colour without # keeps its value", [] { return GC::buttonColor == engine::Color(0, 0, 0, 1); }},
        {"colour by name", [] { return GC::brighterColor == engine::Color(1, 1, 1, 1); }},
        {"float list", [] { return GC::LIST_COIN_BOOST_RATE_BY_ADS == std::vector<float>{1.5f, 2.f, 3.f}; }},
        {"feature switch row", [] { return GC::CUSTOM_MAP_OR_SONG_ENABLE == 2 && GC::ADJUST_LATENCY_ENABLE == 0; }},
        {"SONGOPTIONE is not the song-option key", [] { return GC::CUSTOM_SONG_OPTION_ENABLE == 0; }},
        {"song data address", [] { return GC::SONG_DATA_URL == "https://songs.example.org/SongData"; }},
        {"song data switch", [] { return GC::ENABLE_TO_LOAD_SONG_DATA == 0; }},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.holds()) << c.what;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CSFBU")) << "a refused address is logged";
    // MULTI_CONFIG is not among the served values, so its copy is the empty default of its own
    // lookup, whatever default the text rows around it passed.
    EXPECT_EQ(Store().GetString("MULTI_CONFIG", "(none)"), "") << "a text row's default is no override and not its copy";
}

TEST_F(RemoteConfigTest, StoredCopiesFirstThenRemoteValuesEachPassNotifiedOnce) {
    // The stored 4 and the served 3 differ, so the field shows which pass wrote it last.
    Store().SetString("NATUSONG", "4");
    ServeRemote(R"({"NATUSONG": 3})");
    Listen();
    RemoteConfig* config = Wake();
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(config->isLoad);
    EXPECT_EQ(GameConfig::NUMBER_ADS_TO_UNLOCK_SONG, 4) << "the pass at waking applies the stored copy";

    // More frames than needed, to show that the remote pass and its notice are not repeated.
    engine::Engine::RunFrames(5);
    EXPECT_EQ(passes, 2);
    EXPECT_TRUE(config->isLoad);
    EXPECT_EQ(GameConfig::NUMBER_ADS_TO_UNLOCK_SONG, 3);
    EXPECT_EQ(Store().GetString("NATUSONG"), "3");
}

TEST_F(RemoteConfigTest, AStartWithoutNetworkBeginsWithTheLastGoodValues) {
    // First start ever, offline: compiled-in values, nothing stored.
    NoNetwork();
    RemoteConfig* config = Wake();
    engine::Engine::RunFrames(5);
    EXPECT_FALSE(config->isLoad);
    EXPECT_EQ(GameConfig::NUMBER_ADS_TO_UNLOCK_SONG, 0);
    // Reading without remote values writes nothing to the store, even when the default is
    // returned.
    EXPECT_FALSE(Store().HasKey("NATUSONG"));

    // A start with network...
    Restart();
    ServeRemote(R"({"NATUSONG": 3, "DBSPEED": "8", "COUNTRYNCA": "JP", "LCOINBRBA": "1,2"})");
    Wake();
    engine::Engine::RunFrames(1);
    // Integers are looked up with an empty default, and that is what gets stored. It reads as no
    // number at the next start, so the compiled-in 3 applies again, as the last check of this test
    // shows.
    EXPECT_EQ(Store().GetString("NSTUSONG", "(none)"), "") << "an absent int key is stored as empty";

    // ...then one without: the copies of that start, compiled-in values for keys it lacked.
    Restart();
    NoNetwork();
    config = Wake();
    engine::Engine::RunFrames(5);
    EXPECT_FALSE(config->isLoad);
    // Restart has put the fields back and no file is served, so the values of the earlier start
    // can only come from the store.
    EXPECT_EQ(GameConfig::NUMBER_ADS_TO_UNLOCK_SONG, 3);
    EXPECT_EQ(GameConfig::DEFAULT_BOX_SPEED, 8.f);
    EXPECT_EQ(GameConfig::COUNTRY_NEED_CONTACT_ADMIN, "JP");
    EXPECT_EQ(GameConfig::LIST_COIN_BOOST_RATE_BY_ADS, (std::vector<float>{1.f, 2.f}));
    EXPECT_EQ(GameConfig::NUMBER_STAR_TO_UNLOCK_SONG, 3);
}

TEST_F(RemoteConfigTest, MultiConfigOverridesTheKeysItNames) {
    struct Case {
        const char* remote;
        int field;
        int errors;
    };
    // The override may be an object or a string holding one, and its members may be numbers or
    // strings. A plain 5 has no "{" and is passed over silently. The last two fail in different
    // ways, one as broken JSON and one as an array, and each has to give exactly one error.
    const Case cases[] = {
        {R"({"NATUSONG": 3, "MULTI_CONFIG": {"NATUSONG": 5}})", 5, 0},
        {R"({"NATUSONG": 3, "MULTI_CONFIG": "{\"NATUSONG\": \"6\"}"})", 6, 0},
        {R"({"NATUSONG": 3, "MULTI_CONFIG": {"OTHER": 5}})", 3, 0},
        {R"({"NATUSONG": 3, "MULTI_CONFIG": 5})", 3, 0},
        {R"({"NATUSONG": 3, "MULTI_CONFIG": "{NATUSONG: 5"})", 3, 1},
        {R"({"NATUSONG": 3, "MULTI_CONFIG": "[{\"NATUSONG\": 5}]"})", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        Restart();
        // Otherwise the MULTI_CONFIG copy of the previous case would already count when this one
        // wakes.
        Store().DeleteAll();
        ServeRemote(c.remote);
        // Begins before Wake, so that the errors of both passes are counted.
        engine::LogCapture log;
        Wake();
        engine::Engine::RunFrames(3);
        EXPECT_EQ(GameConfig::NUMBER_ADS_TO_UNLOCK_SONG, c.field);
        // The value is stored before the override is applied, so removing the override later
        // brings back the 3.
        EXPECT_EQ(Store().GetString("NATUSONG"), "3") << "the key's own copy stays its own value";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors) << "a bad override is reported once";
    }

    // A stored override already counts in the pass at waking.
    Restart();
    NoNetwork();
    Store().SetString("MULTI_CONFIG", R"({"NATUSONG": 9})");
    Wake();
    // No frame has run, so the 9 was applied while the component woke.
    EXPECT_EQ(GameConfig::NUMBER_ADS_TO_UNLOCK_SONG, 9);
}

TEST_F(RemoteConfigTest, AConfigurationServedFromAnAddressAppliesOnlyWhenGood) {
    engine::testing::LoopbackServer server;
    auto answer = [](int status, const char* body) {
        return [status, body](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        };
    };
    // The bodies carry different numbers, so a value applied by mistake shows which answer it came
    // from.
    server.server.Get("/config.json", answer(200, R"({"NATUSONG": 3})"));
    server.server.Get("/missing.json", answer(404, R"({"NATUSONG": 4})"));
    server.server.Get("/broken.json", answer(500, R"({"NATUSONG": 5})"));
    server.server.Get("/page.html", answer(200, "<html>NATUSONG 6</html>"));
    server.server.Get("/slow.json", [&](const httplib::Request&, httplib::Response& res) {
        // Ten times the 0.3 seconds allowed below, so this request runs into its timeout.
        server.SleepUnlessStopping(std::chrono::milliseconds(3000));
        res.set_content(R"({"NATUSONG": 7})", "application/json");
    });
    server.Start();
    engine::testing::DroppingServer dropping;
    struct Case {
        std::string address;
        bool applied;
    };
    const Case cases[] = {
        {server.Url("/config.json"), true}, {server.Url("/missing.json"), false}, {server.Url("/broken.json"), false},
        {server.Url("/page.html"), false},  {server.Url("/slow.json"), false},    {dropping.Url("/config.json"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        Restart();
        // Has to follow Restart, which reopens the store. The 2 is what the field must show when
        // the answer is not usable.
        Store().SetString("NATUSONG", "2");  // the copy of an earlier good start
        // Installed before Wake, which starts the service and with it the request.
        auto& analytics = engine::Services::SetAnalytics(std::make_unique<engine::LocalAnalytics>(folder / "data", c.address));
        analytics.SetRemoteTimeout(0.3);
        engine::LogCapture quiet;
        RemoteConfig* config = Wake();
        // The request takes real time while the world runs on a manual clock, so the loop waits by
        // the steady clock. Ten seconds is the limit that keeps a stuck request from hanging the
        // test.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (engine::Network::activeRequestCount() > 0 && std::chrono::steady_clock::now() < until) {
            engine::Engine::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        engine::Engine::RunFrames(2);  // the frame that sees the values ready applies them
        EXPECT_EQ(config->isLoad, c.applied);
        EXPECT_EQ(GameConfig::NUMBER_ADS_TO_UNLOCK_SONG, c.applied ? 3 : 2);
        EXPECT_EQ(Store().GetString("NATUSONG"), c.applied ? "3" : "2");
    }
    engine::Engine::Shutdown();  // closes curl's connections before the servers stop
    // Leaves a running world for the teardown that follows.
    engine::Engine::Init(std::make_shared<engine::ManualClock>());
}

TEST_F(RemoteConfigTest, TextsReadAsTheirKind) {
    struct IntCase {
        const char* text;
        std::optional<int> value;
    };
    // An empty second member stands for a text that gives no number. The refused ones are a
    // fraction, an empty text, trailing letters, two signs and a number beyond the range of int.
    for (const IntCase& c : {IntCase{"42", 42}, {" -3 ", -3}, {"+7", 7}, {"1.5", {}}, {"", {}}, {"12abc", {}},
                             {"+-1", {}}, {"99999999999", {}}}) {
        EXPECT_EQ(RemoteConfig::ReadInt(c.text), c.value) << c.text;
    }
    struct FloatCase {
        const char* text;
        std::optional<float> value;
    };
    // Separators are dropped before the point, so "1,5" is 15 and "1,000.25" is 1000.25. " -2e2 "
    // shows blanks, sign and exponent together and gives -200.
    for (const FloatCase& c : {FloatCase{"1.5", 1.5f}, {"1,5", 15.f}, {"1,000.25", 1000.25f}, {" -2e2 ", -200.f},
                               {".5", 0.5f}, {"1.5.2", {}}, {"e3", {}}, {"1e", {}}, {"", {}}, {"abc", {}}}) {
        EXPECT_EQ(RemoteConfig::ReadFloat(c.text), c.value) << c.text;
    }
    struct ColorCase {
        const char* text;
        std::optional<engine::Color> value;
    };
    // "#0f08" doubles to 00ff0088, so its alpha is 0x88/255. "Black" shows that the case of a name
    // does not matter.
    for (const ColorCase& c : {ColorCase{"#00FF00", engine::Color(0, 1, 0, 1)}, {"#0f08", engine::Color(0, 1, 0, 0x88 / 255.f)},
                               {"Black", engine::Color(0, 0, 0, 1)}, {"#12345", {}}, {"#GG0000", {}}, {"", {}},
                               {"nocolour", {}}}) {
        EXPECT_EQ(RemoteConfig::ReadColor(c.text), c.value) << c.text;
    }
    // The blank after the first comma is trimmed when its piece is read, while an empty piece, as
    // in the next check, refuses the whole list.
    EXPECT_EQ(RemoteConfig::ReadFloatList("1.5, 2,3"), (std::vector<float>{1.5f, 2.f, 3.f}));
    EXPECT_EQ(RemoteConfig::ReadFloatList("1.5,,3"), std::nullopt);
    EXPECT_EQ(RemoteConfig::ReadFloatList("2,x"), std::nullopt);
}

TEST_F(RemoteConfigTest, AListWithAPieceThatIsNoNumberKeepsTheList) {
    const std::vector<float> compiledIn = GameConfig::LIST_COIN_BOOST_RATE_BY_ADS;
    // The 2 reads well before the x fails, yet it must not reach the field: the list changes as a
    // whole or not at all.
    ServeRemote(R"({"LCOINBRBA": "2,x,3"})");
    engine::LogCapture log;
    Wake();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(GameConfig::LIST_COIN_BOOST_RATE_BY_ADS, compiledIn);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LCOINBRBA"));
}

TEST_F(RemoteConfigTest, ALaterInstanceDestroysItselfAndAppliesNothing) {
    ServeRemote(R"({"NATUSONG": 3})");
    RemoteConfig* first = Wake();
    engine::Engine::RunFrames(1);
    // Listening starts after the first instance has finished both passes, so passes counts only
    // what the second one causes.
    Listen();
    Store().SetString("NATUSONG", "8");
    // Differs from both the stored 8 and the served 3, so a pass of either kind by the second
    // instance would change it.
    GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = 1;
    // Held by a Ref, which turns false once the object is destroyed; a plain pointer could not be
    // checked after that.
    engine::Ref<RemoteConfig> second(Wake());
    engine::Engine::RunFrames(2);
    EXPECT_FALSE(second) << "its object is gone";
    EXPECT_EQ(RemoteConfig::ins(), first);
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(GameConfig::NUMBER_ADS_TO_UNLOCK_SONG, 1);
}

TEST_F(RemoteConfigTest, ALongKeyIsReportedAndStillLookedUp) {
    Store().SetString("A_KEY_LONGER_THAN_12", "5");
    engine::LogCapture log;
    // No component exists here, as the getters do not need one. Getting 5 and not the default 1
    // shows that the long key was still looked up.
    EXPECT_EQ(RemoteConfig::GetRemoteInt("A_KEY_LONGER_THAN_12", 1), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ERROR : KEY IS NOT ALLOW THAN 12"));
}

}  // namespace
}  // namespace starcue

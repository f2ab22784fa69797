/*
 * Checks LocalAnalytics through the files it writes and reads in a temporary folder and through
 * its answers. Events must come back as one JSON object per line, with a second service adding to
 * the same file. Remote values must turn the service ready only when they form a JSON object,
 * whether they come from a file, read at once, or over HTTP, where the test has to run engine
 * frames until the answer arrives.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/TestSupport.h"
#include "engine/json/JsonNode.h"
#include "engine/net/LoopbackServer.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/storage/File.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

// A missing file gives an empty list, so the size check of the caller fails instead of a parse.
// The newline that ends the file adds no entry: for "a\nb\n" the starts are 0, 2 and 4, and 4 is
// already the size.
std::vector<JsonNode> Lines(const std::filesystem::path& file) {
    std::vector<JsonNode> out;
    auto text = File::ReadText(file);
    if (!text) return out;
    size_t start = 0;
    while (start < text->size()) {
        size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        out.push_back(JsonNode::Parse(std::string_view(*text).substr(start, end - start)));
        start = end + 1;
    }
    return out;
}

class AnalyticsTest : public testing::EngineTest {
protected:
    TemporaryFolder folder;
};

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLines) {
    {
        // The inner scope destroys this service, and with it the open stream, before the second
        // one opens the same file.
        LocalAnalytics analytics(folder.path());
        analytics.DesignEvent("Ads:ShowAds:NotMain", 1);
        analytics.DesignEvent("DataConvert:start-game");
        // The empty middle level must vanish together with its colon: "week1:song3", not
        // "week1::song3".
        analytics.ProgressionEvent(ProgressionStatus::Complete, "week1", "", "song3", 1200);
        analytics.ResourceEvent(ResourceFlow::Sink, "Coin", 250, "BonusCoin", "UnlockCharacter7");
        analytics.AdEvent(AdAction::Show, AdType::Interstitial, "admob", "unit-1");
    }
    LocalAnalytics later(folder.path());  // a new run appends
    later.DesignEvent("second-run");

    auto lines = Lines(folder / "analytics.jsonl");
    // Five events of the first service and one of the second. The check is fatal because the lines
    // below index up to 5.
    ASSERT_EQ(lines.size(), 6u);
    // The shape YYYY-MM-DDTHH:MM:SS.mmmZ takes 10 + 1 + 12 + 1 = 24 characters.
    for (const auto& l : lines) EXPECT_EQ(l["time"].AsString().size(), 24u) << l.ToString();
    EXPECT_EQ(lines[0]["category"].AsString(), "design");
    EXPECT_EQ(lines[0]["eventId"].AsString(), "Ads:ShowAds:NotMain");
    EXPECT_EQ(lines[0]["value"].AsDouble(), 1.0);
    EXPECT_FALSE(lines[1].HasKey("value"));
    EXPECT_EQ(lines[2]["category"].AsString(), "progression");
    EXPECT_EQ(lines[2]["status"].AsString(), "complete");
    EXPECT_EQ(lines[2]["progression"].AsString(), "week1:song3");
    EXPECT_EQ(lines[2]["score"].AsInt(), 1200);
    EXPECT_EQ(lines[3]["flow"].AsString(), "sink");
    EXPECT_EQ(lines[3]["amount"].AsDouble(), 250.0);
    EXPECT_EQ(lines[3]["itemId"].AsString(), "UnlockCharacter7");
    EXPECT_EQ(lines[4]["action"].AsString(), "show");
    EXPECT_EQ(lines[4]["adType"].AsString(), "interstitial");
    EXPECT_EQ(lines[4]["placement"].AsString(), "unit-1");
    EXPECT_EQ(lines[5]["eventId"].AsString(), "second-run");
}

TEST_F(AnalyticsTest, RemoteValuesFromTheDataFolder) {
    // Must be written before Initialize, which reads the file during the call and does not look
    // again.
    ASSERT_TRUE(File::WriteText(folder / "remote_config.json",
                                R"({"ADSVIDEO": "7", "ADSVOL": 0.25, "ISCLLAPI": true, "MULTI_CONFIG": {"ADSVIDEO": 9}})"));
    LocalAnalytics analytics(folder.path());
    EXPECT_FALSE(analytics.IsRemoteConfigsReady());
    EXPECT_EQ(analytics.GetRemoteConfigsValueAsString("ADSVIDEO", "5"), "5");  // not ready yet: the default
    analytics.Initialize();
    EXPECT_TRUE(analytics.IsRemoteConfigsReady());
    struct Case { const char* key; const char* expected; };
    // Scalars come back as plain text without quotes, a nested object as compact JSON, and an
    // absent key as the default.
    const Case cases[] = {
        {"ADSVIDEO", "7"}, {"ADSVOL", "0.25"}, {"ISCLLAPI", "true"}, {"MULTI_CONFIG", R"({"ADSVIDEO":9})"}, {"NOSUCHKEY", "fallback"},
    };
    for (const auto& c : cases) EXPECT_EQ(analytics.GetRemoteConfigsValueAsString(c.key, "fallback"), c.expected) << c.key;
}

TEST_F(AnalyticsTest, MissingOrBadRemoteValuesLeaveItNotReady) {
    LogCapture log;
    LocalAnalytics missing(folder.path());
    missing.Initialize();
    EXPECT_FALSE(missing.IsRemoteConfigsReady());

    // The first text does not parse; the second is valid JSON but an array, and only an object is
    // accepted.
    for (const char* text : {"{not json", "[1, 2]"}) {
        ASSERT_TRUE(File::WriteText(folder / "remote_config.json", text));
        LocalAnalytics bad(folder.path());
        bad.Initialize();
        EXPECT_FALSE(bad.IsRemoteConfigsReady()) << text;
        EXPECT_EQ(bad.GetRemoteConfigsValueAsString("ADSVIDEO", "5"), "5");
    }
    // A lower bound: each bad text logs an error, while the missing file is only an Info line.
    EXPECT_GE(log.Count(LogLevel::Error), 2);
}

TEST_F(AnalyticsTest, RemoteValuesFromAnAddress) {
    testing::LoopbackServer server;
    server.server.Get("/config", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"SONGDTURL": "https://example.org/songs"})", "application/json");
    });
    server.Start();
    LocalAnalytics analytics(folder.path(), server.Url("/config"));
    analytics.Initialize();
    // The limit uses the system's steady clock, so an answer that never comes fails the test
    // instead of hanging it.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!analytics.IsRemoteConfigsReady() && std::chrono::steady_clock::now() < until) {
        Engine::RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(analytics.IsRemoteConfigsReady());
    EXPECT_EQ(analytics.GetRemoteConfigsValueAsString("SONGDTURL"), "https://example.org/songs");
    Engine::Shutdown();  // closes curl's connections before the server stops
    Engine::Init(std::make_shared<ManualClock>());
}

}  // namespace
}  // namespace engine

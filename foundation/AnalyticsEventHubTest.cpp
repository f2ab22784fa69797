/*
 * Checks what the analytics hub sends by installing a LocalAnalytics for each test and reading its
 * events file back as JSON. One table-driven test pairs calls on the hub's trackers with the
 * identifiers, values and scores they must produce; the others replace a tracker and reach the hub
 * through the achievement store. The hub is one shared instance, so trackers are reset when a test
 * ends. Events are compared in file order, which ties the i-th line to the i-th call.
 */
#include "foundation/AnalyticsEventHub.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonNode.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/Services.h"
#include "engine/storage/File.h"
#include "foundation/AchievementStore.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/ServiceLocator.h"

namespace starcue {
namespace {

class AnalyticsEventHubTest : public testing::FoundationTest {
protected:
    // The base runs first because the events folder is built from its folder member. Services
    // takes ownership of the LocalAnalytics; the plain pointer kept here only serves to find the
    // events file.
    void SetUp() override {
        FoundationTest::SetUp();
        analytics = &engine::Services::SetAnalytics(std::make_unique<engine::LocalAnalytics>(folder / "analytics"));
    }
    // Runs also after a failed ASSERT ends a test early, so a replaced tracker does not reach the
    // next test.
    void TearDown() override {
        AnalyticsEventHub::Instance().ResetTrackers();
        FoundationTest::TearDown();
    }

    // Every event sent so far, one JSON object each.
    std::vector<engine::JsonNode> Sent() const {
        std::vector<engine::JsonNode> out;
        // When the read gives no text, the loop does not run and the result is an empty list
        // rather than a failure.
        const std::string text = engine::File::ReadText(analytics->eventsFile()).value_or("");
        for (size_t start = 0; start < text.size();) {
            // Each event is one line closed by a newline. For "A\nB\n" start goes 0, 2, 4, and 4
            // is the text's size, so the loop ends without adding an empty event.
            size_t end = text.find('\n', start);
            out.push_back(engine::JsonNode::Parse(std::string_view(text).substr(start, end - start)));
            start = end + 1;
        }
        return out;
    }

    static AnalyticsEventHub& Hub() { return AnalyticsEventHub::Instance(); }
    engine::LocalAnalytics* analytics = nullptr;
};

TEST_F(AnalyticsEventHubTest, EachCallSendsOneEventUnderItsIdentifier) {
    struct Case {
        std::function<void()> call;
        const char* category;
        const char* id;  // design event id, or progression id
        const char* detail = "";  // progression status
        int number = -1;  // design value or progression score; -1 for none
    };
    // The two broken-challenge calls share one event name and differ in the last part, playing or
    // endGame. Empty ids keep their separators, so that identifier ends in two colons.
    const Case cases[] = {
        {[] { Hub().ChallengeEvents().OnStartedChallenge("c1", "a1"); }, "design", "IChallengeEvent:OnStartedChallenge:c1:a1"},
        {[] { Hub().ChallengeEvents().OnChallengeCollected("c1", "a1"); }, "design", "IChallengeEvent:OnChallengeCollected:c1:a1"},
        {[] { Hub().ChallengeEvents().OnWatchAdsToGetOver("c1", "a1"); }, "design", "IChallengeEvent:OnWatchAdsToGetOver:c1:a1"},
        {[] { Hub().ChallengeEvents().OnWatchAdsToPlay("c1", "a1"); }, "design", "IChallengeEvent:OnWatchAdsToPlay:c1:a1"},
        {[] { Hub().ChallengeEvents().OnChallengeFailed("c1", "a1"); }, "design", "IChallengeEvent:OnChallengeFailed:c1:a1"},
        {[] { Hub().ChallengeEvents().OnBrokeChallenge("c1", "a1"); }, "design", "IChallengeEvent:OnBrokeChallenge:c1:a1:playing"},
        {[] { Hub().ChallengeEvents().OnBrokeChallengeEndGame("c1", "a1"); }, "design", "IChallengeEvent:OnBrokeChallenge:c1:a1:endGame"},
        {[] { Hub().ChallengeEvents().OnStartedChallenge("", ""); }, "design", "IChallengeEvent:OnStartedChallenge::"},
        {[] { Hub().CustomGameEvents().OnDesignEvent("Gacha:g1:Draw", 1); }, "design", "Gacha:g1:Draw", "", 1},
        {[] { Hub().CustomGameEvents().OnDesignEvent("DataConvert:start-game"); }, "design", "DataConvert:start-game"},
        {[] { Hub().CustomGameEvents().OnCollectedAchievement("ach7"); }, "design", "ICustomGameEvent:OnCollectedAchievement:ach7"},
        {[] { Hub().CustomGameEvents().OnProgressionStart("FreePlay_song_index_3"); }, "progression", "FreePlay_song_index_3", "start"},
        {[] { Hub().CustomGameEvents().OnProgressionComplete("FreePlay_song_index_3", 1200); }, "progression", "FreePlay_song_index_3", "complete", 1200},
        {[] { Hub().CustomGameEvents().OnProgressionFail("FreePlay_song_index_3", 80); }, "progression", "FreePlay_song_index_3", "fail", 80},
        {[] { Hub().NavigationMenuEvents().OnClick("Leaderboard_StoryMode"); }, "design", "INavigationMenu:click:Leaderboard_StoryMode"},
        {[] { Hub().BannerAdsEvents().OnBannerClick("home-banner"); }, "design", "BannerAds:Click-home-banner"},
        {[] { Hub().FreePlayEvents().OnBotPlay("Tutorial"); }, "design", "FreePlay:BotPlay::Tutorial"},
        {[] { Hub().FreePlayEvents().OnCustomTime("Tutorial"); }, "design", "FreePlay:CustomTime::Tutorial"},
    };
    for (const Case& c : cases) c.call();

    const auto sent = Sent();
    // Must be an ASSERT: the loop runs over the sent events and indexes the table with the same i,
    // so extra events would read past its end.
    ASSERT_EQ(sent.size(), std::size(cases));
    for (size_t i = 0; i < sent.size(); ++i) {
        const Case& c = cases[i];
        const engine::JsonNode& e = sent[i];
        SCOPED_TRACE(c.id);
        EXPECT_EQ(e["category"].AsString(), c.category);
        // Converted to std::string because == on two char pointers would compare addresses, not
        // text.
        if (std::string(c.category) == "design") {
            EXPECT_EQ(e["eventId"].AsString(), c.id);
            // The fallback equals the table's mark for no number, so a row left at -1 passes when
            // the event carries no value.
            EXPECT_EQ(e["value"].AsInt(-1), c.number);
        } else {
            EXPECT_EQ(e["progression"].AsString(), c.id);
            EXPECT_EQ(e["status"].AsString(), c.detail);
            EXPECT_EQ(e["score"].AsInt(-1), c.number);
        }
    }
}

class SilentMenu final : public INavigationMenu {
public:
    void OnClick(const std::string& label) override { clicks.push_back(label); }
    std::vector<std::string> clicks;
};

TEST_F(AnalyticsEventHubTest, AReplacedTrackerTakesEveryLaterCall) {
    auto silent = std::make_shared<SilentMenu>();
    // The test keeps its own share of the tracker so it can read the recorded clicks afterwards.
    Hub().SetNavigationMenuEvents(silent);
    Hub().NavigationMenuEvents().OnClick("Achievement");
    Hub().SetNavigationMenuEvents(nullptr);  // ignored
    Hub().NavigationMenuEvents().OnClick("Challenge");
    EXPECT_EQ(silent->clicks, (std::vector<std::string>{"Achievement", "Challenge"}));
    // The replacement records without sending, so an event here would mean the default tracker was
    // still being called.
    EXPECT_TRUE(Sent().empty());

    // After the reset the default tracker sends again; exactly one event shows that the two
    // earlier clicks were not sent late.
    Hub().ResetTrackers();
    Hub().NavigationMenuEvents().OnClick("FreePlay");
    ASSERT_EQ(Sent().size(), 1u);
}

TEST_F(AnalyticsEventHubTest, ACollectedAchievementIsReported) {
    // The test makes no hub call itself: the store has to report the collection on its own.
    ServiceLocator::Instance().GetAchievementStore().SetCollected("first-fc");
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["eventId"].AsString(), "ICustomGameEvent:OnCollectedAchievement:first-fc");
}

}  // namespace
}  // namespace starcue

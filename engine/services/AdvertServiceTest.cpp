/*
 * Exercises the local advert service through scripted outcomes: failed loads, networks without
 * fill, refused rewards and failed shows. Results are delivered later on the main thread, so the
 * tests cause something, run the pending callbacks or some frames, and only then look at the
 * outcome. Several tests also check that nothing has arrived before that point. What would be on
 * screen is read from the service's placeholder.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/MainThread.h"
#include "engine/core/TestSupport.h"
#include "engine/core/Time.h"
#include "engine/services/LocalAdvertService.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

// Installs a new local service for each test. The pointer has the concrete type because the
// scripting calls used here are not part of the AdvertService interface.
class AdvertTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ads = &Services::SetAdverts(std::make_unique<LocalAdvertService>());
    }
    void TearDown() override {
        MainThread::RunPending();  // nothing of this test may reach the next one
        EngineTest::TearDown();
    }

    // Loads one advert, delivering the callback.
    std::shared_ptr<Advert> LoadNow(AdvertKind kind) {
        std::shared_ptr<Advert> loaded;
        // The callback writes to a local by reference, so it has to run before this function
        // returns; the RunPending call below sees to that. After a failed load the result is null.
        ads->Load(kind, "unit-1", [&](std::shared_ptr<Advert> a, const AdvertError*) { loaded = std::move(a); });
        MainThread::RunPending();
        return loaded;
    }

    LocalAdvertService* ads = nullptr;
};

TEST_F(AdvertTest, ScriptedLoadFailureArrivesOnTheMainThread) {
    ads->FailNextLoads(1, "No fill");
    std::optional<std::string> error;
    std::shared_ptr<Advert> advert;
    ads->Load(AdvertKind::Interstitial, "unit-1", [&](std::shared_ptr<Advert> a, const AdvertError* e) {
        advert = std::move(a);
        // The text is copied out, so the test does not depend on how long the error object lives
        // after the callback.
        if (e) error = e->message;
    });
    EXPECT_FALSE(error.has_value()) << "delivered inside Load";
    MainThread::RunPending();
    EXPECT_EQ(error, "No fill");
    EXPECT_EQ(advert, nullptr);

    // Only the scripted number of loads fail.
    auto next = LoadNow(AdvertKind::Interstitial);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->CanShowAd());
    // The failed load counts as well: one failure and one success make 2.
    EXPECT_EQ(ads->loadCount(), 2);
}

TEST_F(AdvertTest, MediationServesFromTheFirstNetworkThatFills) {
    ads->SetNetworks({"alpha", "beta"});
    // Alpha comes first in the list but has nothing to serve, so the request falls through to
    // beta.
    ads->SetNetworkFill("alpha", false);
    auto advert = LoadNow(AdvertKind::Rewarded);
    ASSERT_NE(advert, nullptr);
    EXPECT_EQ(advert->ResponseInfo(), "mediation: beta");

    // Now neither network fills, and the load as a whole has to fail.
    ads->SetNetworkFill("beta", false);
    std::string message;
    ads->Load(AdvertKind::Rewarded, "unit-1", [&](std::shared_ptr<Advert>, const AdvertError* e) {
        if (e) message = e->message;
    });
    MainThread::RunPending();
    EXPECT_NE(message.find("No fill"), std::string::npos);
}

TEST_F(AdvertTest, FullScreenAdvertClosesByItselfAfterItsSeconds) {
    ads->SetShowSeconds(2.0);
    auto advert = LoadNow(AdvertKind::Interstitial);
    ASSERT_NE(advert, nullptr);
    std::vector<std::string> events;
    advert->onOpened.AddListener([&] { events.push_back("opened"); });
    advert->onPaid.AddListener([&](const AdvertValue&) { events.push_back("paid"); });
    advert->onClosed.AddListener([&] { events.push_back("closed"); });

    Time::SetTimeScale(0.f);  // the game pauses under an advert; the advert's clock does not
    advert->Show();
    // Show only queues its events, while the advert is used up and the placeholder visible at
    // once.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(advert->CanShowAd());
    AdvertPlaceholder p = ads->placeholder();
    EXPECT_TRUE(p.fullScreen);
    EXPECT_EQ(p.label, "showing advert: interstitial");
    EXPECT_NEAR(p.secondsLeft, 2.0, 1e-6);

    Engine::RunFor(1.5, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "paid"}));
    // 2.0 s less the 1.5 s that have run leaves 0.5 s.
    EXPECT_NEAR(ads->placeholder().secondsLeft, 0.5, 1e-3);
    // The total is now 2.1 s, just past the 2.0 s show time. The extra frame delivers the closed
    // event, which is queued when the advert ends.
    Engine::RunFor(0.6, 0.1);
    Engine::RunFrames(1, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "paid", "closed"}));
    EXPECT_FALSE(ads->placeholder().fullScreen);
}

TEST_F(AdvertTest, RewardIsGrantedOrNotAsScripted) {
    // The expected list also fixes the order: a reward has to arrive before the closed event.
    struct Case { AdvertKind kind; bool grant; bool closeEarly; std::vector<std::string> expected; };
    const Case cases[] = {
        {AdvertKind::Rewarded, true, false, {"reward", "closed"}},
        {AdvertKind::Rewarded, false, false, {"closed"}},
        {AdvertKind::RewardedInterstitial, true, true, {"reward", "closed"}},
        {AdvertKind::Interstitial, true, false, {"closed"}},  // never rewards
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(AdvertKindName(c.kind)) + (c.grant ? " granted" : " not granted"));
        ads->SetGrantReward(c.grant);
        ads->SetShowSeconds(1.0);
        auto advert = LoadNow(c.kind);
        ASSERT_NE(advert, nullptr);
        std::vector<std::string> events;
        advert->onClosed.AddListener([&] { events.push_back("closed"); });
        advert->Show([&](const AdvertReward& r) {
            EXPECT_GT(r.amount, 0);
            events.push_back("reward");
        });
        // Closing early ends the advert without waiting for its 1 s, and a scripted reward is
        // still granted. Otherwise 1.2 s let it run out by itself.
        if (c.closeEarly) ads->Close();
        else Engine::RunFor(1.2, 0.1);
        // One more frame delivers the events that the close has queued.
        Engine::RunFrames(1, 0.1);
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(AdvertTest, ShowFailuresAreReportedAsEvents) {
    auto first = LoadNow(AdvertKind::Interstitial);
    auto second = LoadNow(AdvertKind::Rewarded);
    std::vector<std::string> failures;
    // Both adverts report into one list, so the indices below follow the order of the failed shows
    // across the two.
    for (auto* a : {first.get(), second.get()}) {
        a->onFailedToShow.AddListener([&](const AdvertError& e) { failures.push_back(e.message); });
    }
    ads->FailNextShow("renderer lost");
    first->Show();
    MainThread::RunPending();
    EXPECT_EQ(failures, std::vector<std::string>{"renderer lost"});
    // The scripted failure is already spent, so this second failure comes from the advert having
    // been used.
    first->Show();  // an advert shows once, even after a failed show
    MainThread::RunPending();
    ASSERT_EQ(failures.size(), 2u);

    auto third = LoadNow(AdvertKind::Interstitial);
    third->Show();
    // No frame has run since third was shown, so it still occupies the screen and second is turned
    // away.
    second->Show();  // one full-screen advert at a time
    MainThread::RunPending();
    // The count must be right before failures[2] is read; an ASSERT stops the test here where an
    // EXPECT would go on to index past the end.
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_NE(failures[2].find("another advert"), std::string::npos);
}

TEST_F(AdvertTest, BannerLoadsShowsAndHides) {
    auto banner = ads->CreateBanner("banner-1");
    int loaded = 0;
    banner->onLoaded.AddListener([&] { ++loaded; });
    banner->Load();
    // As with full-screen adverts, the result must not arrive inside Load itself.
    EXPECT_EQ(loaded, 0);
    MainThread::RunPending();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(banner->widthInPixels(), 320);
    banner->Show();
    EXPECT_TRUE(ads->placeholder().bannerVisible);
    banner->Hide();
    EXPECT_FALSE(ads->placeholder().bannerVisible);

    // Scripted load failures apply to banners too, and without arguments the message is "No fill".
    ads->FailNextLoads();
    auto failing = ads->CreateBanner("banner-2");
    std::string error;
    failing->onFailedToLoad.AddListener([&](const AdvertError& e) { error = e.message; });
    failing->Load();
    MainThread::RunPending();
    EXPECT_EQ(error, "No fill");
    // Showing a banner that failed to load must leave the strip hidden and its height at 0, so a
    // layout that reads the height reserves no space.
    failing->Show();
    EXPECT_FALSE(ads->placeholder().bannerVisible);
    EXPECT_EQ(failing->heightInPixels(), 0);
}

}  // namespace
}  // namespace engine

// The online services the home screen's start-up calls: the app-open advert and its pacing, the
// consent step that starts the advertising service, a rewarded advert closed before its reward,
// and the country look-up.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/services/LocalAdvertService.h"
#include "engine/services/Services.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameConfig.h"
#include "foundation/OnlineServices.h"
#include "foundation/PrefsStore.h"
#include "foundation/WebTestSupport.h"
#include "online/AdsManager.h"
#include "online/AppOpenAdsManager.h"
#include "online/ContextScreenManager.h"
#include "online/GeoCountry.h"
#include "online/OnlineComponents.h"

namespace starcue {
namespace {

// Gives each test its own LocalAdvertService, which Services owns while ads only borrows it, so a
// test that installs another service must point ads at the new one.
class StartUpServicesTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        RegisterOnlineComponents();
        ads = &engine::Services::SetAdverts(std::make_unique<engine::LocalAdvertService>());
        // Every wait of 1.5 seconds in these tests is chosen to outlast this one-second showing.
        ads->SetShowSeconds(1.0);
    }
    void TearDown() override {
        // The ports are cleared while the base fixture is still up, so what one test installed is
        // not found by the next.
        for (auto clear : {&ServicePort<IAdvertService>::Clear, &ServicePort<IRemoteConfig>::Clear}) clear();
        ServicePort<IAppOpenAdverts>::Clear();
        ServicePort<IAdvertConsent>::Clear();
        ServicePort<ICountryLookup>::Clear();
        ServicePort<INetworkCheck>::Clear();
        FoundationTest::TearDown();
    }
    bool Showing() const { return ads->placeholder().fullScreen; }

    engine::LocalAdvertService* ads = nullptr;
};

// One counter is shared by all three loads, so reading 1 after the second load also proves that
// the load at four launches had not called back.
TEST_F(StartUpServicesTest, TheAppOpenAdvertWaitsForTheFifthLaunchAndShowsOncePerProcess) {
    int loaded = 0;
    PrefsStore::SetPlayCount(4);
    IAppOpenAdverts::LoadAds([&] { ++loaded; });
    engine::Engine::RunFrames(3);
    EXPECT_EQ(ads->loadCount(), 0) << "four launches: nothing asked for";
    IAppOpenAdverts::ShowAdIfAvailable(false);
    EXPECT_FALSE(Showing());

    PrefsStore::SetPlayCount(5);
    IAppOpenAdverts::LoadAds([&] { ++loaded; });
    engine::Engine::RunFrames(3);
    ASSERT_EQ(loaded, 1);
    IAppOpenAdverts::ShowAdIfAvailable(false);
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(Showing());
    EXPECT_GE(AppOpenAdsManager::Instance()->lastTimeShowAppOpenAd, 0.0);
    // The first advert runs out here; otherwise the last check could be looking at that one rather
    // than at a second.
    engine::Engine::RunFor(1.5);

    IAppOpenAdverts::LoadAds([&] { ++loaded; });
    engine::Engine::RunFrames(3);
    IAppOpenAdverts::ShowAdIfAvailable(false);
    engine::Engine::RunFrames(2);
    EXPECT_FALSE(Showing()) << "one app-open advert per process (NUMBER_TIME_SHOW_APP_OPEN_ADS)";
}

// The clock is moved 60 past kFreshSeconds between loading and showing, so age is what keeps the
// advert from the screen.
TEST_F(StartUpServicesTest, AStaleAppOpenAdvertIsNotShown) {
    PrefsStore::SetPlayCount(5);
    IAppOpenAdverts::LoadAds({});
    engine::Engine::RunFrames(3);
    engine::Engine::RunFor(AppOpenAdsManager::kFreshSeconds + 60, 60.0);
    IAppOpenAdverts::ShowAdIfAvailable(false);
    engine::Engine::RunFrames(2);
    EXPECT_FALSE(Showing());
}

TEST_F(StartUpServicesTest, TheConsentStepStartsTheAdvertisingServiceAfterAskingWhenConsentIsOn) {
    // With the setting at 0 the status must stay NotDetermined, and with 1 it must have left it;
    // the advert service has to be running after both.
    struct Case {
        float gdpr;
        bool asked;
    };
    for (const Case c : {Case{0.f, false}, Case{1.f, true}}) {
        // Both cases need an advert service that has not been started and a cleared isInitialized
        // flag, or the second would pass on the strength of the first.
        ads = &engine::Services::SetAdverts(std::make_unique<engine::LocalAdvertService>());
        AdsManager::ins()->isInitialized = false;
        auto& consent = engine::Services::SetTrackingConsent(std::make_unique<engine::LocalTrackingConsent>());
        // The setting is a static shared with other tests, so it is put back before anything is
        // checked.
        const float saved = GameConfig::IS_GDPR_ENABLE;
        GameConfig::IS_GDPR_ENABLE = c.gdpr;
        IAdvertConsent::Run();
        engine::Engine::RunFrames(3);
        GameConfig::IS_GDPR_ENABLE = saved;
        EXPECT_EQ(consent.status() != engine::TrackingStatus::NotDetermined, c.asked) << c.gdpr;
        EXPECT_TRUE(ads->initialized()) << c.gdpr << ": started in every case";
    }
}

// The callbacks append to the text instead of setting it, so two of them firing would show up as a
// joined word such as "skipreward".
TEST_F(StartUpServicesTest, ARewardedAdvertClosedBeforeItsRewardIsASkip) {
    ads->SetGrantReward(false);
    std::string outcome;
    IAdvertService::RewardedAd([&] { outcome += "reward"; }, [&] { outcome += "failure"; }, [&] { outcome += "skip"; });
    engine::Engine::RunFrames(3);
    ads->Close();
    engine::Engine::RunFrames(3);
    EXPECT_EQ(outcome, "skip");

    // This time nobody closes the advert: it plays its full second and the reward is granted.
    ads->SetGrantReward(true);
    outcome.clear();
    IAdvertService::RewardedAd([&] { outcome += "reward"; }, [&] { outcome += "failure"; }, [&] { outcome += "skip"; });
    engine::Engine::RunFor(1.5);
    EXPECT_EQ(outcome, "reward") << "exactly one of the three";
}

class GeoCountryTest : public testing::WebTest {};

TEST_F(GeoCountryTest, ACountryIsTakenOnlyFromAnAnswerThatCarriesTwoLetters) {
    // Three spellings of the key are accepted and "vn" comes back as "VN". A longer name, a code
    // with a digit, text that is not JSON and an empty answer all give an empty code.
    const std::pair<const char*, const char*> answers[] = {
        {R"({"countryCode":"vn"})", "VN"}, {R"({"country_code":"US"})", "US"}, {R"({"country":"JP","city":"Tokyo"})", "JP"},
        {R"({"country":"Deutschland"})", ""}, {R"({"countryCode":"1A"})", ""}, {"<html>", ""}, {"", ""},
    };
    for (const auto& [json, code] : answers) EXPECT_EQ(GeoCountry::CountryCodeOf(json), code) << json;

    fileBody = R"({"countryCode":"fr"})";
    struct Case {
        std::string address;
        bool ok;
        std::string code;
    };
    const Case cases[] = {
        {server.Url("/file"), true, "FR"},
        {server.Url("/ok"), false, ""},       // an answer without a country
        {server.Url("/missing"), false, ""},  // an error status
        {"http://geo.example/json", false, ""},  // plain http elsewhere: not asked
    };
    const std::string saved = GeoCountry::serviceUrl;
    for (const Case& c : cases) {
        GeoCountry::serviceUrl = c.address;
        // The optional separates "no answer yet" from an answer of false, which RunUntil could not
        // tell apart with a plain bool.
        std::optional<std::pair<bool, std::string>> got;
        GeoCountry::Instance().GetCurrentGeoCountry([&](bool ok, std::string code) { got = std::make_pair(ok, code); });
        ASSERT_TRUE(RunUntil([&] { return got.has_value(); })) << c.address;
        EXPECT_EQ(*got, std::make_pair(c.ok, c.code)) << c.address;
    }
    GeoCountry::serviceUrl = saved;
    // One request for each of the first three cases, failures included.
    EXPECT_EQ(Received().size(), 3u) << "the plain http address was never asked";
}

}  // namespace
}  // namespace starcue

#include "online/OnlineComponents.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/services/LocalAdvertService.h"
#include "engine/services/Services.h"
#include "foundation/OnlineServices.h"
#include "foundation/ServicePort.h"
#include "foundation/UrlFileDownloader.h"
#include "online/AppTrackingController.h"
#include "online/ApplicationClient.h"
#include "online/OnlineTestSupport.h"

namespace starcue {
namespace {

class OnlineComponentsTest : public testing::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        RegisterOnlineComponents();
    }
    // The ports are static and outlive the world of a test, so these providers are taken out
    // before the next test runs.
    void TearDown() override {
        ServicePort<IAdvertService>::Clear();
        ServicePort<IRemoteConfig>::Clear();
        ServicePort<IUrlFileDownloader>::Clear();
        OnlineTest::TearDown();
    }
};

TEST_F(OnlineComponentsTest, LowerFoldersReachTheOnlineServicesThroughTheirPorts) {
    // The stored 0 differs from the default 1 passed below, so a result of 0 can only come from
    // the store.
    Store().SetString("OLSBT", "0");
    EXPECT_EQ(IRemoteConfig::RemoteInt("OLSBT", 1), 0) << "remote integers before remote configuration woke";

    auto& ads = engine::Services::SetAdverts(std::make_unique<engine::LocalAdvertService>());
    ads.FailNextLoads(3);  // no rewarded advert, rewarded interstitial or interstitial
    bool failed = false;
    IAdvertService::RewardedAd([] {}, [&] { failed = true; });
    EXPECT_FALSE(failed) << "the advert manager answers once the advert service did";
    engine::Engine::RunFrames(3);
    EXPECT_TRUE(failed);

    // StartOnlineServices was not called here. The port itself sees to it that a hub exists, which
    // is why the instance is looked at only afterwards.
    IUrlFileDownloader* downloader = IUrlFileDownloader::Current();
    ASSERT_NE(downloader, nullptr);
    ASSERT_NE(ApplicationClient::Instance(), nullptr);
    EXPECT_EQ(downloader, &ApplicationClient::Instance()->AssetClient());
    EXPECT_EQ(IUrlFileDownloader::Current(), downloader) << "one downloader per process";
}

TEST_F(OnlineComponentsTest, ThereIsNoTrackingConsentUntilThePlatformSaidYes) {
    struct Case {
        engine::TrackingStatus answer;
        bool granted;
    };
    for (const Case& c : {Case{engine::TrackingStatus::Denied, false}, Case{engine::TrackingStatus::Authorized, true}}) {
        // A new consent service for each case, so that the answer of the previous one does not
        // count as already given.
        auto& consent = engine::Services::SetTrackingConsent(std::make_unique<engine::LocalTrackingConsent>());
        consent.SetAnswer(c.answer);
        EXPECT_FALSE(AppTrackingController::HasConsent()) << "not asked yet";
        // Empty until the callback runs, so a callback that never comes is told apart from a
        // refusal.
        std::optional<bool> granted;
        AppTrackingController::StartTracking([&](bool yes) { granted = yes; });
        engine::Engine::RunFrames(1);
        EXPECT_EQ(granted, c.granted);
        EXPECT_EQ(AppTrackingController::HasConsent(), c.granted);
    }
}

TEST_F(OnlineComponentsTest, TheManagersExistOnceAndOutliveSceneLoads) {
    StartOnlineServices();
    // The second call has to find both managers and create nothing.
    StartOnlineServices();
    RemoteConfig* config = RemoteConfig::ins();
    ApplicationClient* hub = ApplicationClient::Instance();
    ASSERT_NE(config, nullptr);
    ASSERT_NE(hub, nullptr);
    IUrlFileDownloader* downloader = &hub->AssetClient();

    // This scene brings a hub of its own, so loading it puts a second one beside the hub that
    // survived the load.
    engine::SceneManager::Register("Next", [] { engine::GameObject::Create("ApplicationClient")->AddComponent<ApplicationClient>(); });
    engine::SceneManager::LoadScene("Next");
    // Leaves time for the load and for the second hub to disappear before the instances are
    // counted.
    engine::Engine::RunFrames(2);
    EXPECT_EQ(RemoteConfig::ins(), config);
    EXPECT_EQ(ApplicationClient::Instance(), hub) << "the later hub destroyed itself";
    // A downloader pointer taken before a scene load has to stay usable after it.
    EXPECT_EQ(&ApplicationClient::Instance()->AssetClient(), downloader);
    EXPECT_EQ(engine::FindObjectsOfType<ApplicationClient>().size(), 1u);
}

}  // namespace
}  // namespace starcue

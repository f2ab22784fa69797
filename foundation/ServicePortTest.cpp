/*
 * Checks what callers of the service interfaces get with no provider, with a fake one, and after
 * the engine world is replaced. The port's provider is static and outlives a test, so the fixture
 * clears the toast port after each test; the remote-config listeners belong to the engine world
 * and go with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/OnlineServices.h"
#include "foundation/ScreenServices.h"

namespace starcue {
namespace {

class FakeToasts final : public IToastService {
public:
    // Keeps the callback and does not run it, so a test can see that Show leaves its timing to the
    // service.
    void showToast(const std::string& text, int, std::function<void()> callback) override {
        last = text;
        pending = std::move(callback);
    }
    std::string last;
    std::function<void()> pending;
};

class ServicePortTest : public testing::FoundationTest {
protected:
    void TearDown() override {
        // Drops the provider, which may hold a reference to a test's local fake.
        ServicePort<IToastService>::Clear();
        testing::FoundationTest::TearDown();
    }
};

TEST_F(ServicePortTest, WithoutAProviderCallersTakeTheSafeDefault) {
    engine::LogCapture log;
    bool toastDone = false;
    IToastService::Show("Saved", 0, [&] { toastDone = true; });
    EXPECT_TRUE(toastDone) << "a toast nobody shows must not hold up its caller";
    EXPECT_TRUE(log.Contains("Saved"));

    EXPECT_EQ(ITextTranslator::Text("text_3008", "Failed"), "Failed");
    EXPECT_EQ(ITextTranslator::TextByEnglish("Loading"), "Loading");

    bool failed = false, rewarded = false;
    IAdvertService::RewardedAd([&] { rewarded = true; }, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_FALSE(rewarded);

    int results = 0;
    // Starts true, so the check for false proves that the callback passed it.
    bool shown = true;
    IAdvertService::Interstitial(true, [&](bool s) { shown = s, ++results; }, [] {});
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(shown);

    EXPECT_EQ(IRemoteConfig::RemoteInt("K", 7), 7);
}

TEST_F(ServicePortTest, AProvidedServiceTakesTheCalls) {
    FakeToasts toasts;
    ServicePort<IToastService>::Provide([&] { return &toasts; });
    bool done = false;
    IToastService::Show("Unlocked", 0, [&] { done = true; });
    EXPECT_EQ(toasts.last, "Unlocked");
    EXPECT_FALSE(done) << "the service decides when its toast is gone";
}

TEST_F(ServicePortTest, RemoteConfigNoticeBelongsToItsWorld) {
    int heard = 0;
    IRemoteConfig::onRemoteConfigLoad().AddListener([&] { ++heard; });
    IRemoteConfig::onRemoteConfigLoad().Invoke();
    EXPECT_EQ(heard, 1);
    // Replaces the world in the middle of the test: the second Invoke reaches a notice without the
    // old listener, so the count stays 1.
    engine::Engine::Shutdown();
    engine::Engine::Init(std::make_shared<engine::ManualClock>());
    IRemoteConfig::onRemoteConfigLoad().Invoke();
    EXPECT_EQ(heard, 1) << "a listener of an earlier world must not hear a later one";
}

}  // namespace
}  // namespace starcue

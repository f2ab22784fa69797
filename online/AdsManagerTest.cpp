// The advert manager over the local advert service: the rewarded request's fallbacks and its
// three answers, and the rewarded interstitial kept ready.
#include "online/AdsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/LocalAdvertService.h"
#include "engine/services/Services.h"
#include "online/OnlineTestSupport.h"

namespace starcue {
namespace {

// Runs the manager against a local advert service whose loads, shows and rewards each test can
// steer.
class AdsManagerTest : public testing::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // The service is owned by `Services`; the test keeps a plain pointer to steer it.
        ads = &engine::Services::SetAdverts(std::make_unique<engine::LocalAdvertService>());
        manager = AdsManager::ins();
        ASSERT_NE(manager, nullptr);
    }
    // The request's answers, as one text: "s" success, "f" failure, "k" skip, in order.
    std::string answers;
    void Request() {
        // The last argument asks for the loading cover to end, so `Give` also takes that branch.
        manager->ShowRewardedAd([this] { answers += "s"; }, [this] { answers += "f"; }, [this] { answers += "k"; }, true);
    }
    // The first frames let the load, its fallbacks and the show run; then the advert is closed,
    // and the last frames let the close be answered.
    void Settle() {
        engine::Engine::RunFrames(3);
        ads->Close();
        engine::Engine::RunFrames(3);
    }

    engine::LocalAdvertService* ads = nullptr;
    AdsManager* manager = nullptr;
};

// `failedLoads` picks the fallback: 2 uses up both rewarded kinds and leaves the interstitial, 3
// leaves nothing.
TEST_F(AdsManagerTest, ARewardedRequestFallsBackAndAnswersExactlyOnce) {
    struct Case {
        const char* name;
        int failedLoads;
        bool reward;
        bool failShow;
        const char* answer;
    };
    const Case cases[] = {
        {"a rewarded advert watched to its reward", 0, true, false, "s"},
        {"closed before its reward: a skip", 0, false, false, "k"},
        {"no rewarded kind: an interstitial counts as watched", 2, false, false, "s"},
        {"nothing to show", 3, true, false, "f"},
        {"an advert that fails to show", 0, true, true, "f"},
    };
    for (const Case& c : cases) {
        // The cases share one manager and service, so only the text of answers starts afresh.
        answers.clear();
        ads->SetGrantReward(c.reward);
        if (c.failedLoads > 0) ads->FailNextLoads(c.failedLoads);
        if (c.failShow) ads->FailNextShow();
        Request();
        Settle();
        // Comparing the whole text also catches a second answer: a reward followed by a skip would
        // read "sk".
        EXPECT_EQ(answers, c.answer) << c.name;
    }
}

TEST_F(AdsManagerTest, TheRewardedInterstitialIsRequestedWhenAskedAndShownOnceReady) {
    std::string answers;
    manager->ShowRewardedInterstitialAd([&] { answers += "s"; }, [&] { answers += "f"; }, [&] { answers += "k"; });
    EXPECT_EQ(answers, "f") << "none was ready";
    engine::Engine::RunFrames(3);
    ASSERT_TRUE(manager->IsRewardedInterstitialAdReady());
    manager->ShowRewardedInterstitialAd([&] { answers += "s"; }, [&] { answers += "f"; }, [&] { answers += "k"; });
    engine::Engine::RunFrames(3);
    ads->Close();
    engine::Engine::RunFrames(3);
    // The "f" is from the first request, the "s" from the second; closing after the reward adds no
    // "k".
    EXPECT_EQ(answers, "fs");
}

}  // namespace
}  // namespace starcue

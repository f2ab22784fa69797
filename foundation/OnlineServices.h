#pragma once
// The online services as the folders below online/ reach them: adverts and remote configuration.
// online/ provides them (see ServicePort.h). Without them no advert is ever shown (the failure
// path runs at once) and remote values are their defaults, so lower folders and their tests run
// on their own.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "foundation/ServicePort.h"

namespace starcue {

class IAdvertService {
public:
    virtual ~IAdvertService() = default;
    // `onReward` once the reward is earned; `onFailure` when no advert can be shown.
    virtual void ShowRewardedAd(std::function<void()> onReward, std::function<void()> onFailure) = 0;
    // An interstitial with the loading overlay: `onResult(shown)`, then `onClosed` once a shown
    // advert closed.
    virtual void ShowAdsAndLoading(bool isMain, std::function<void(bool)> onResult, std::function<void()> onClosed) = 0;
    virtual void showBannerView(bool inGame) = 0;
    virtual void hideBannerView(bool force) = 0;
    // A rewarded advert, else a rewarded interstitial, else an interstitial that counts as
    // watched; exactly one of the three runs: `onSuccess` once it counts as watched, `onFailure`
    // when none can be shown, `onSkip` when the player skipped it. `hideLoading`: the loading
    // cover goes once the advert is settled. The base has only the two-answer form.
    virtual void ShowRewardedAdWithSkip(std::function<void()> onSuccess, std::function<void()> onFailure,
                                        std::function<void()> /*onSkip*/, bool /*hideLoading*/) {
        ShowRewardedAd(std::move(onSuccess), std::move(onFailure));
    }
    // A rewarded interstitial when one is ready; `onFail` at once when none is.
    virtual void ShowRewardedInterstitialAd(std::function<void()> /*onReward*/, std::function<void()> onFail,
                                            std::function<void()> /*onSkip*/) {
        if (onFail) onFail();
    }
    // One is loaded and fresh; otherwise one is requested and the answer is false.
    virtual bool IsRewardedInterstitialAdReady() { return false; }

    // Through the provided service; without one: failure at once, no result shown, no banner.
    static void RewardedAd(std::function<void()> onReward, std::function<void()> onFailure);
    static void RewardedAd(std::function<void()> onSuccess, std::function<void()> onFailure, std::function<void()> onSkip,
                           bool hideLoading);
    static void RewardedInterstitial(std::function<void()> onReward, std::function<void()> onFail, std::function<void()> onSkip);
    static bool RewardedInterstitialReady();
    static void Interstitial(bool isMain, std::function<void(bool)> onResult, std::function<void()> onClosed);
    static void ShowBanner(bool inGame);
    static void HideBanner(bool force);
};

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    // The remote text value of `key` as an integer; `defaultValue` when empty or not a number.
    virtual int GetRemoteInt(const std::string& key, int defaultValue) = 0;

    static int RemoteInt(const std::string& key, int defaultValue);

    // Raised after each pass that applied configuration to `GameConfig` (the stored values when
    // remote configuration wakes, then the fresh remote values). One per running world, so a
    // listener of an earlier world never hears a later one.
    static engine::Event<>& onRemoteConfigLoad() { return engine::Engine::System<LoadedNotice>().event; }

private:
    struct LoadedNotice final : engine::FrameSystem {
        engine::Event<> event;
    };
};

}  // namespace starcue

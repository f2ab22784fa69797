#pragma once
// Only what the custom-music screen and the ends of a play need so far; its own issue fills it in.
// Adverts through the platform advert service: a rewarded advert (with its fallbacks), a rewarded
// interstitial kept ready, an interstitial, each loaded when asked for and shown as soon as it
// arrived, and the banner view at the bottom of the screen. Folders below this one reach it as
// their IAdvertService (RegisterOnlineComponents provides it). Each request answers exactly once.
#include <functional>
#include <memory>
#include <utility>

#include "foundation/OnlineServices.h"
#include "foundation/SingletonComponent.h"

namespace engine {
class Advert;
class BannerView;
}  // namespace engine

namespace starcue {

class AdsManager final : public SingletonComponent<AdsManager>, public IAdvertService {
    ENGINE_COMPONENT(AdsManager)

public:
    static AdsManager* ins() { return Instance(); }
    // Also makes the view that draws the desktop stand-in of the adverts.
    void Awake() override;

    // `onReward` once the player earned the reward; `onFailure` when no advert could be loaded
    // or shown.
    void ShowRewardedAd(std::function<void()> onReward, std::function<void()> onFailure) override;
    // `onResult(true)` once the advert is on screen, `onResult(false)` when none can be shown;
    // `onClosed` once a shown advert closed.
    void ShowAdsAndLoading(bool isMain, std::function<void(bool)> onResult, std::function<void()> onClosed) override;
    // A rewarded advert, else a rewarded interstitial, else an interstitial counted as watched.
    // Closing a rewarded kind without its reward is a skip.
    void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailure, std::function<void()> onSkip,
                        bool hideLoading);
    // The callers of the service end their own loading cover.
    void ShowRewardedAdWithSkip(std::function<void()> onReward, std::function<void()> onFailure,
                                std::function<void()> onSkip) override {
        ShowRewardedAd(std::move(onReward), std::move(onFailure), std::move(onSkip), false);
    }
    void ShowRewardedInterstitialAd(std::function<void()> onReward, std::function<void()> onFail, std::function<void()> onSkip) override;
    bool IsRewardedInterstitialAdReady() override;
    // Loads the banner once and shows it; hides it again.
    void showBannerView(bool inGame) override;
    void hideBannerView(bool force) override;

    std::shared_ptr<engine::BannerView> bannerView;  // none until first shown
    // Starts the advertising service once (the consent step calls it).
    void Init(bool isLoadAds);
    bool isInitialized = false;

private:
    struct Answer;
    void ShowRewardedKind(int kindIndex, std::shared_ptr<Answer> answer);
    void RequestRewardedInterstitial();

    // The advert on screen; its events hold its callbacks, so it lives until the next one.
    std::shared_ptr<engine::Advert> current;
    std::shared_ptr<engine::Advert> readyRewardedInterstitial;
    double readyRewardedInterstitialSince = 0;  // real time it loaded
    bool rewardedInterstitialRequested = false;
    bool bannerShown = false;
};

}  // namespace starcue

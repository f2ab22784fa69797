#pragma once
// Only what the custom-music screen needs so far; its own issue fills it in.
// Full-screen adverts through the platform advert service: a rewarded advert and an
// interstitial, each loaded when asked for and shown as soon as it arrived. Folders below this
// one reach it as their IAdvertService (RegisterOnlineComponents provides it); banners are not
// shown yet.
#include <functional>
#include <memory>

#include "foundation/OnlineServices.h"
#include "foundation/SingletonComponent.h"

namespace engine {
class Advert;
}

namespace starcue {

class AdsManager final : public SingletonComponent<AdsManager>, public IAdvertService {
    ENGINE_COMPONENT(AdsManager)

public:
    static AdsManager* ins() { return Instance(); }

    // `onReward` once the player earned the reward; `onFailure` when no advert could be loaded
    // or shown.
    void ShowRewardedAd(std::function<void()> onReward, std::function<void()> onFailure) override;
    // The same; `onSkip` when the advert closes without granting its reward.
    void ShowRewardedAdWithSkip(std::function<void()> onReward, std::function<void()> onFailure,
                                std::function<void()> onSkip) override;
    // `onResult(true)` once the advert is on screen, `onResult(false)` when none can be shown;
    // `onClosed` once a shown advert closed.
    void ShowAdsAndLoading(bool isMain, std::function<void(bool)> onResult, std::function<void()> onClosed) override;
    void showBannerView(bool) override {}
    void hideBannerView(bool) override {}
    // Starts the advertising service once (the consent step calls it).
    void Init(bool isLoadAds);
    bool isInitialized = false;

private:
    // The advert on screen; its events hold its callbacks, so it lives until the next one.
    std::shared_ptr<engine::Advert> current;
};

}  // namespace starcue

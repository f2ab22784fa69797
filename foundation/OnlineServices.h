#pragma once
// The online services as the folders below online/ reach them: adverts and remote configuration.
// online/ provides them (see ServicePort.h). Without them no advert is ever shown (the failure
// path runs at once) and remote values are their defaults, so lower folders and their tests run
// on their own.
#include <functional>
#include <string>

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

    // Through the provided service; without one: failure at once, no result shown, no banner.
    static void RewardedAd(std::function<void()> onReward, std::function<void()> onFailure);
    static void Interstitial(bool isMain, std::function<void(bool)> onResult, std::function<void()> onClosed);
    static void ShowBanner(bool inGame);
    static void HideBanner(bool force);
};

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    // The remote text value of `key` as an integer; `defaultValue` when empty or not a number.
    virtual int GetRemoteInt(const std::string& key, int defaultValue) = 0;
    // The fresh remote values have been applied (RemoteConfig's `isLoad`).
    virtual bool IsLoaded() const = 0;
    // The remote text value of `key`; `defaultValue` when there is none. Remote configuration
    // overrides this; the base knows no remote texts.
    virtual std::string GetRemoteString(const std::string& /*key*/, const std::string& defaultValue) { return defaultValue; }

    static int RemoteInt(const std::string& key, int defaultValue);
    static std::string RemoteString(const std::string& key, const std::string& defaultValue);
    // False without remote configuration: it never finished loading.
    static bool Loaded();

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

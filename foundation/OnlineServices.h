#pragma once
// The online services as the folders below online/ reach them: adverts (the app-open advert and
// the consent step that starts the advertising service among them), remote configuration, the
// network check and the country look-up. online/ provides them (see ServicePort.h). Without them
// no advert is ever shown (the failure path runs at once), remote values are their defaults, the
// network counts as reachable and no country is found, so lower folders and their tests run on
// their own.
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
    // The same, and `onSkip` when the player closes the advert before earning the reward.
    // Exactly one of the three runs. A service that cannot tell a skip never calls it.
    virtual void ShowRewardedAdWithSkip(std::function<void()> onReward, std::function<void()> onFailure,
                                        std::function<void()> /*onSkip*/) {
        ShowRewardedAd(std::move(onReward), std::move(onFailure));
    }
    // An interstitial with the loading overlay: `onResult(shown)`, then `onClosed` once a shown
    // advert closed.
    virtual void ShowAdsAndLoading(bool isMain, std::function<void(bool)> onResult, std::function<void()> onClosed) = 0;
    virtual void showBannerView(bool inGame) = 0;
    virtual void hideBannerView(bool force) = 0;
    // A rewarded interstitial when one is ready; `onFail` at once when none is.
    virtual void ShowRewardedInterstitialAd(std::function<void()> /*onReward*/, std::function<void()> onFail,
                                            std::function<void()> /*onSkip*/) {
        if (onFail) onFail();
    }
    // One is loaded and fresh; otherwise one is requested and the answer is false.
    virtual bool IsRewardedInterstitialAdReady() { return false; }

    // Through the provided service; without one: failure at once, no result shown, no banner.
    static void RewardedAd(std::function<void()> onReward, std::function<void()> onFailure);
    static void RewardedAd(std::function<void()> onReward, std::function<void()> onFailure, std::function<void()> onSkip);
    static void RewardedInterstitial(std::function<void()> onReward, std::function<void()> onFail, std::function<void()> onSkip);
    static bool RewardedInterstitialReady();
    static void Interstitial(bool isMain, std::function<void(bool)> onResult, std::function<void()> onClosed);
    static void ShowBanner(bool inGame);
    static void HideBanner(bool force);
};

// The app-open advert, loaded and shown with its own pacing (the launch counter must have reached
// NUMBER_TIME_PLAY_GAME_CAN_SHOW_OPEN_ADS; a fresh advert; a limit per process).
class IAppOpenAdverts {
public:
    virtual ~IAppOpenAdverts() = default;
    // Replaces any held app-open advert by a new load; `onLoaded` only when the load succeeds.
    // Below the launch threshold nothing is loaded and nothing is called.
    virtual void AppOpen_LoadAds(std::function<void()> onLoaded) = 0;
    // Shows the held advert when its pacing allows; otherwise nothing.
    virtual void AppOpen_ShowAdIfAvailable(bool flag) = 0;

    // Without the service nothing is loaded (no callback) and nothing shown.
    static void LoadAds(std::function<void()> onLoaded);
    static void ShowAdIfAvailable(bool flag);
};

// The advertising consent step (the advertising service's consent form when IS_GDPR_ENABLE is
// above 0), which then starts the advertising service. It does not block its caller.
class IAdvertConsent {
public:
    virtual ~IAdvertConsent() = default;
    virtual void Init() = 0;

    static void Run();  // nothing without the service: no advert service is started
};

// One reachability check of the network.
class INetworkCheck {
public:
    virtual ~INetworkCheck() = default;
    // `callback(connected)` once, on a later frame.
    virtual void checkNetwork(std::function<void(bool)> callback) = 0;

    // Without the service there is nothing to check with: `callback(true)` at once, logged.
    static void Check(std::function<void(bool)> callback);
};

// The device's country from an IP-geolocation service.
class ICountryLookup {
public:
    virtual ~ICountryLookup() = default;
    // `callback(ok, twoLetterCode)` once, on a later frame.
    virtual void GetCurrentGeoCountry(std::function<void(bool, std::string)> callback) = 0;

    // Without the service: `callback(false, "")` at once.
    static void Lookup(std::function<void(bool, std::string)> callback);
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

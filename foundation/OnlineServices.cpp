/*
 * Routes the static calls of the online service interfaces to the implementation that
 * `ServicePort` holds at that moment, and answers in its place when there is none. The port is
 * asked again on each call and nothing is kept here, so a service provided later is picked up by
 * the next call. Callbacks are moved into the service, which then has the duty of running them. In
 * the fallback branches they are still intact, and those that run do so before the call returns.
 */
#include "foundation/OnlineServices.h"

#include <utility>

#include "engine/core/Log.h"

namespace starcue {

void IAdvertService::RewardedAd(std::function<void()> onReward, std::function<void()> onFailure) {
    if (IAdvertService* service = ServicePort<IAdvertService>::Get()) {
        service->ShowRewardedAd(std::move(onReward), std::move(onFailure));
    } else if (onFailure) {
        // Runs inside the call, so a caller must have its own state ready before it asks for an
        // advert. `onReward` is dropped without running.
        onFailure();
    }
}

// Without a service `onSkip` is dropped as well: that case counts as a failure and not as a skip,
// so a caller that resumes play only from `onSkip` or `onReward` would hang.
void IAdvertService::RewardedAd(std::function<void()> onReward, std::function<void()> onFailure,
                                std::function<void()> onSkip) {
    if (IAdvertService* service = ServicePort<IAdvertService>::Get()) {
        service->ShowRewardedAdWithSkip(std::move(onReward), std::move(onFailure), std::move(onSkip));
    } else if (onFailure) {
        onFailure();
    }
}

void IAdvertService::RewardedInterstitial(std::function<void()> onReward, std::function<void()> onFail, std::function<void()> onSkip) {
    if (IAdvertService* service = ServicePort<IAdvertService>::Get()) {
        service->ShowRewardedInterstitialAd(std::move(onReward), std::move(onFail), std::move(onSkip));
    } else if (onFail) {
        onFail();
    }
}

bool IAdvertService::RewardedInterstitialReady() {
    IAdvertService* service = ServicePort<IAdvertService>::Get();
    // The null test comes first, so without a service the answer is "not ready" and nothing is
    // requested.
    return service && service->IsRewardedInterstitialAdReady();
}

void IAdvertService::Interstitial(bool isMain, std::function<void(bool)> onResult, std::function<void()> onClosed) {
    if (IAdvertService* service = ServicePort<IAdvertService>::Get()) {
        service->ShowAdsAndLoading(isMain, std::move(onResult), std::move(onClosed));
    } else if (onResult) {
        // No advert opened, so `onClosed` does not run: code that must continue either way has to
        // do so on `onResult(false)` too.
        onResult(false);
    }
}

void IAdvertService::ShowBanner(bool inGame) {
    if (IAdvertService* service = ServicePort<IAdvertService>::Get()) service->showBannerView(inGame);
}

void IAdvertService::HideBanner(bool force) {
    if (IAdvertService* service = ServicePort<IAdvertService>::Get()) service->hideBannerView(force);
}

void IAppOpenAdverts::LoadAds(std::function<void()> onLoaded) {
    if (IAppOpenAdverts* service = ServicePort<IAppOpenAdverts>::Get()) service->AppOpen_LoadAds(std::move(onLoaded));
}

void IAppOpenAdverts::ShowAdIfAvailable(bool flag) {
    if (IAppOpenAdverts* service = ServicePort<IAppOpenAdverts>::Get()) service->AppOpen_ShowAdIfAvailable(flag);
}

void IAdvertConsent::Run() {
    if (IAdvertConsent* service = ServicePort<IAdvertConsent>::Get()) service->Init();
}

void INetworkCheck::Check(std::function<void(bool)> callback) {
    if (INetworkCheck* service = ServicePort<INetworkCheck>::Get()) {
        service->checkNetwork(std::move(callback));
        return;
    }
    engine::Log::Warning("no network status to check with: counted as reachable");
    // Runs before `Check` returns, while a service answers on a later frame, so callers must cope
    // with both orders.
    if (callback) callback(true);
}

void ICountryLookup::Lookup(std::function<void(bool, std::string)> callback) {
    if (ICountryLookup* service = ServicePort<ICountryLookup>::Get()) {
        service->GetCurrentGeoCountry(std::move(callback));
    } else if (callback) {
        // Callers should test the flag before they use the text, which is empty here.
        callback(false, "");
    }
}

int IRemoteConfig::RemoteInt(const std::string& key, int defaultValue) {
    IRemoteConfig* service = ServicePort<IRemoteConfig>::Get();
    return service ? service->GetRemoteInt(key, defaultValue) : defaultValue;
}

bool IRemoteConfig::Loaded() {
    IRemoteConfig* service = ServicePort<IRemoteConfig>::Get();
    return service && service->IsLoaded();
}

std::string IRemoteConfig::RemoteString(const std::string& key, const std::string& defaultValue) {
    IRemoteConfig* service = ServicePort<IRemoteConfig>::Get();
    return service ? service->GetRemoteString(key, defaultValue) : defaultValue;
}

}  // namespace starcue

#include "foundation/OnlineServices.h"

#include <utility>

namespace starcue {

void IAdvertService::RewardedAd(std::function<void()> onReward, std::function<void()> onFailure) {
    if (IAdvertService* service = ServicePort<IAdvertService>::Get()) {
        service->ShowRewardedAd(std::move(onReward), std::move(onFailure));
    } else if (onFailure) {
        onFailure();
    }
}

void IAdvertService::RewardedAd(std::function<void()> onSuccess, std::function<void()> onFailure, std::function<void()> onSkip,
                                bool hideLoading) {
    if (IAdvertService* service = ServicePort<IAdvertService>::Get()) {
        service->ShowRewardedAdWithSkip(std::move(onSuccess), std::move(onFailure), std::move(onSkip), hideLoading);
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
    return service && service->IsRewardedInterstitialAdReady();
}

void IAdvertService::Interstitial(bool isMain, std::function<void(bool)> onResult, std::function<void()> onClosed) {
    if (IAdvertService* service = ServicePort<IAdvertService>::Get()) {
        service->ShowAdsAndLoading(isMain, std::move(onResult), std::move(onClosed));
    } else if (onResult) {
        onResult(false);
    }
}

void IAdvertService::ShowBanner(bool inGame) {
    if (IAdvertService* service = ServicePort<IAdvertService>::Get()) service->showBannerView(inGame);
}

void IAdvertService::HideBanner(bool force) {
    if (IAdvertService* service = ServicePort<IAdvertService>::Get()) service->hideBannerView(force);
}

int IRemoteConfig::RemoteInt(const std::string& key, int defaultValue) {
    IRemoteConfig* service = ServicePort<IRemoteConfig>::Get();
    return service ? service->GetRemoteInt(key, defaultValue) : defaultValue;
}

}  // namespace starcue

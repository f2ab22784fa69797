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

bool IRemoteConfig::Loaded() {
    IRemoteConfig* service = ServicePort<IRemoteConfig>::Get();
    return service && service->IsLoaded();
}

std::string IRemoteConfig::RemoteString(const std::string& key, const std::string& defaultValue) {
    IRemoteConfig* service = ServicePort<IRemoteConfig>::Get();
    return service ? service->GetRemoteString(key, defaultValue) : defaultValue;
}

}  // namespace starcue

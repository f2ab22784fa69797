#include "online/AdsManager.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "foundation/GameConfig.h"

namespace starcue {

namespace {

std::string Why(const engine::AdvertError* error) { return error ? error->message : "no advert"; }

}  // namespace

void AdsManager::Init(bool /*isLoadAds*/) {
    if (isInitialized) return;
    isInitialized = true;
    engine::Services::adverts().Initialize([] { engine::Log::Info("AdsManager: the advertising service started"); });
}

void AdsManager::ShowRewardedAd(std::function<void()> onReward, std::function<void()> onFailure) {
    ShowRewardedAdWithSkip(std::move(onReward), std::move(onFailure), {});
}

void AdsManager::ShowRewardedAdWithSkip(std::function<void()> onReward, std::function<void()> onFailure,
                                        std::function<void()> onSkip) {
    engine::Ref<AdsManager> self(this);
    engine::Services::adverts().Load(
        engine::AdvertKind::Rewarded, GameConfig::ADMOB_REWARD_ID,
        [self, onReward, onFailure, onSkip](std::shared_ptr<engine::Advert> advert, const engine::AdvertError* error) {
            if (!advert || !advert->CanShowAd()) {
                engine::Log::Warning("AdsManager: no rewarded advert: " + Why(error));
                if (onFailure) onFailure();
                return;
            }
            if (self) self->current = advert;
            advert->onFailedToShow.AddListener([onFailure](const engine::AdvertError& e) {
                engine::Log::Warning("AdsManager: the rewarded advert failed to show: " + e.message);
                if (onFailure) onFailure();
            });
            // The reward comes before the close; a close without it is a skip.
            auto rewarded = std::make_shared<bool>(false);
            advert->onClosed.AddListener([rewarded, onSkip] {
                if (!*rewarded && onSkip) onSkip();
            });
            advert->Show([rewarded, onReward](const engine::AdvertReward&) {
                *rewarded = true;
                if (onReward) onReward();
            });
        });
}

void AdsManager::ShowAdsAndLoading(bool isMain, std::function<void(bool)> onResult, std::function<void()> onClosed) {
    engine::Ref<AdsManager> self(this);
    engine::Services::adverts().Load(
        engine::AdvertKind::Interstitial, GameConfig::ADMOB_FULL_ID,
        [self, isMain, onResult, onClosed](std::shared_ptr<engine::Advert> advert, const engine::AdvertError* error) {
            if (!advert || !advert->CanShowAd()) {
                engine::Log::Warning(std::string("AdsManager: no interstitial") + (isMain ? "" : " (not main)") + ": " +
                                     Why(error));
                if (onResult) onResult(false);
                return;
            }
            if (self) self->current = advert;
            advert->onOpened.AddListener([onResult] {
                if (onResult) onResult(true);
            });
            advert->onFailedToShow.AddListener([onResult](const engine::AdvertError& e) {
                engine::Log::Warning("AdsManager: the interstitial failed to show: " + e.message);
                if (onResult) onResult(false);
            });
            advert->onClosed.AddListener([onClosed] {
                if (onClosed) onClosed();
            });
            advert->Show();
        });
}

}  // namespace starcue

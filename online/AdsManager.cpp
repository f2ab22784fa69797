/*
 * Turns requests for adverts into service loads whose callbacks show the advert and answer the
 * caller. Rewarded requests share an `Answer` between all their callbacks, so whichever event
 * comes first decides the outcome. `ShowRewardedKind` calls itself with the next kind when a load
 * brings nothing to show, while the rewarded interstitial is loaded ahead, kept with its arrival
 * time and replaced when used or expired. Load callbacks hold a `Ref` to the manager and test it,
 * since it may be gone when they run.
 */
#include "online/AdsManager.h"

#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "foundation/GameConfig.h"
#include "foundation/LoadingOverlay.h"
#include "online/AdvertPlaceholderView.h"

namespace starcue {

namespace {

// The error may be null, for example when an advert did arrive but cannot be shown.
std::string Why(const engine::AdvertError* error) { return error ? error->message : "no advert"; }

// The kinds a rewarded request tries, in order; the last one counts as watched once shown.
constexpr engine::AdvertKind kRewardedKinds[] = {engine::AdvertKind::Rewarded, engine::AdvertKind::RewardedInterstitial,
                                                 engine::AdvertKind::Interstitial};

const std::string& UnitOf(engine::AdvertKind kind) {
    switch (kind) {
        case engine::AdvertKind::Rewarded: return GameConfig::ADMOB_REWARD_ID;
        case engine::AdvertKind::RewardedInterstitial: return GameConfig::ADMOB_REWARD_FULL_ID;
        default: return GameConfig::ADMOB_FULL_ID;
    }
}

}  // namespace

void AdsManager::Awake() {
    if (CheckInstance()) AdvertPlaceholderView::Instance();
}

void AdsManager::Init(bool /*isLoadAds*/) {
    // The flag is set before the service starts, so a second call does nothing even while the
    // start is still pending.
    if (isInitialized) return;
    isInitialized = true;
    engine::Services::adverts().Initialize([] { engine::Log::Info("AdsManager: the advertising service started"); });
}

// One request's three answers, of which exactly one is given.
struct AdsManager::Answer {
    std::function<void()> onSuccess, onFailure, onSkip;
    bool hideLoading = false;
    bool settled = false;
    void Give(std::function<void()>& which) {
        // Several events of one advert can end up here: a reward is followed by a close, for
        // instance. Only the first gets through, and `settled` is set before the callback runs, so
        // an answer given from inside the callback is ignored too.
        if (settled) return;
        settled = true;
        // The loading cover stays up through all fallback attempts and ends just before the caller
        // is told, so a callback that raises a new cover does not have it ended here. An empty
        // callback is allowed and still settles the request.
        if (hideLoading) {
            if (ILoadingOverlay* overlay = ILoadingOverlay::Current()) overlay->EndLoading(0.5f);
        }
        if (which) which();
    }
};

void AdsManager::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailure, std::function<void()> onSkip,
                                bool hideLoading) {
    auto answer = std::make_shared<Answer>();
    answer->onSuccess = std::move(onSuccess);
    answer->onFailure = std::move(onFailure);
    answer->onSkip = std::move(onSkip);
    answer->hideLoading = hideLoading;
    ShowRewardedKind(0, std::move(answer));
}

// Tries the kind at `kindIndex` and moves on only when its load yields nothing showable. If the
// first two loads fail, the index goes 0, 1, 2 and the interstitial is shown; if the third fails
// too, index 3 equals `kinds` and the failure is answered. An advert that loads but then fails to
// show ends the request without trying the next kind.
void AdsManager::ShowRewardedKind(int kindIndex, std::shared_ptr<Answer> answer) {
    constexpr int kinds = static_cast<int>(std::size(kRewardedKinds));
    if (kindIndex >= kinds) {
        engine::Log::Warning("AdsManager: no rewarded advert, rewarded interstitial or interstitial to show");
        answer->Give(answer->onFailure);
        return;
    }
    const engine::AdvertKind kind = kRewardedKinds[kindIndex];
    engine::Ref<AdsManager> self(this);
    engine::Services::adverts().Load(kind, UnitOf(kind), [self, kind, kindIndex, answer](std::shared_ptr<engine::Advert> advert,
                                                                                      const engine::AdvertError* error) {
        // An advert that arrived but can no longer be shown is treated like a failed load.
        if (!advert || !advert->CanShowAd()) {
            engine::Log::Info(std::string("AdsManager: no ") + engine::AdvertKindName(kind) + ": " + Why(error));
            // Without the manager no further kind can be tried, but the caller still gets its
            // answer.
            if (self) self->ShowRewardedKind(kindIndex + 1, answer);
            else answer->Give(answer->onFailure);
            return;
        }
        // The `advert` parameter ends with this callback, while the listeners that answer the
        // caller live inside the advert, so the manager keeps it for as long as it is on screen.
        if (self) self->current = advert;
        const bool rewardedKind = kind != engine::AdvertKind::Interstitial;
        // Shared, because the reward and close callbacks both need the flag after this function
        // has returned.
        auto rewarded = std::make_shared<bool>(false);
        // The listeners are attached before `Show`, so an event raised during that call is not
        // missed.
        advert->onFailedToShow.AddListener([answer](const engine::AdvertError& e) {
            engine::Log::Warning("AdsManager: the advert failed to show: " + e.message);
            answer->Give(answer->onFailure);
        });
        // A rewarded kind counts when it grants its reward (before it closes); a close without
        // the reward is a skip. The interstitial fallback counts once it closes.
        advert->onClosed.AddListener([answer, rewarded, rewardedKind] {
            if (!rewardedKind) answer->Give(answer->onSuccess);
            else if (!*rewarded) answer->Give(answer->onSkip);
        });
        advert->Show([answer, rewarded](const engine::AdvertReward&) {
            *rewarded = true;
            answer->Give(answer->onSuccess);
        });
    });
}

void AdsManager::RequestRewardedInterstitial() {
    if (rewardedInterstitialRequested) return;
    // Set before `Load`, so at most one load is under way, and a callback that ran inside `Load`
    // would still leave the flag cleared.
    rewardedInterstitialRequested = true;
    engine::Ref<AdsManager> self(this);
    engine::Services::adverts().Load(engine::AdvertKind::RewardedInterstitial, GameConfig::ADMOB_REWARD_FULL_ID,
                                     [self](std::shared_ptr<engine::Advert> advert, const engine::AdvertError* error) {
                                         if (!self) return;
                                         // Cleared on failure as well as success, so the next
                                         // readiness check can try again.
                                         self->rewardedInterstitialRequested = false;
                                         if (!advert) {
                                             engine::Log::Info("AdsManager: no rewarded interstitial: " + Why(error));
                                             return;
                                         }
                                         self->readyRewardedInterstitial = std::move(advert);
                                         // The age is counted from arrival, not from the request,
                                         // so a slow load does not shorten the advert's life.
                                         self->readyRewardedInterstitialSince = engine::Time::realtimeSinceStartup();
                                     });
}

// Not a plain query: it drops a stale advert and, when none is left, starts loading another. It
// returns false in that case, so a caller asks again later.
bool AdsManager::IsRewardedInterstitialAdReady() {
    const double age = engine::Time::realtimeSinceStartup() - readyRewardedInterstitialSince;
    // The limit is in minutes and the age in seconds. With a limit of 60 minutes, an age of 3600
    // seconds still counts as ready and anything above it does not.
    if (readyRewardedInterstitial && (!readyRewardedInterstitial->CanShowAd() || age > GameConfig::ADMOB_ADS_EXPIRED_MINUTES * 60.0)) {
        readyRewardedInterstitial.reset();
    }
    if (readyRewardedInterstitial) return true;
    RequestRewardedInterstitial();
    return false;
}

void AdsManager::ShowRewardedInterstitialAd(std::function<void()> onReward, std::function<void()> onFail, std::function<void()> onSkip) {
    auto answer = std::make_shared<Answer>();
    answer->onSuccess = std::move(onReward);
    answer->onFailure = std::move(onFail);
    answer->onSkip = std::move(onSkip);
    // The failed check has already started a load, so a later call can succeed although this one
    // is answered with a failure at once.
    if (!IsRewardedInterstitialAdReady()) {
        answer->Give(answer->onFailure);
        return;
    }
    // Moving the advert out empties the slot, so the same advert is not offered twice and the
    // request at the end has a free place to fill.
    std::shared_ptr<engine::Advert> advert = std::move(readyRewardedInterstitial);
    current = advert;
    auto rewarded = std::make_shared<bool>(false);
    advert->onFailedToShow.AddListener([answer](const engine::AdvertError& e) {
        engine::Log::Warning("AdsManager: the rewarded interstitial failed to show: " + e.message);
        answer->Give(answer->onFailure);
    });
    advert->onClosed.AddListener([answer, rewarded] {
        if (!*rewarded) answer->Give(answer->onSkip);
    });
    advert->Show([answer, rewarded](const engine::AdvertReward&) {
        *rewarded = true;
        answer->Give(answer->onSuccess);
    });
    RequestRewardedInterstitial();  // the next one
}

// The first call creates and loads the banner and leaves showing it to `onLoaded`; later calls
// show the existing one. `bannerShown` records the latest wish: after show, hide, then loaded, the
// banner stays hidden.
void AdsManager::showBannerView(bool /*inGame*/) {
    bannerShown = true;
    if (!bannerView) {
        bannerView = engine::Services::adverts().CreateBanner(GameConfig::ADMOB_BANNER_ID);
        // Nothing is stored when the service has no banner to give, so the next call tries to
        // create one again.
        if (!bannerView) return;
        // The listener is stored in the banner itself; a shared pointer in it would make the
        // banner keep itself alive.
        const std::weak_ptr<engine::BannerView> weak = bannerView;
        engine::Ref<AdsManager> self(this);
        bannerView->onLoaded.AddListener([self, weak] {
            auto banner = weak.lock();
            if (self && banner && self->bannerShown) banner->Show();
        });
        bannerView->onFailedToLoad.AddListener([](const engine::AdvertError& e) {
            engine::Log::Info("AdsManager: no banner: " + e.message);
        });
        bannerView->Load();
        return;
    }
    bannerView->Show();
}

void AdsManager::hideBannerView(bool /*force*/) {
    // Recorded even without a banner on screen, because one may still be loading.
    bannerShown = false;
    if (bannerView) bannerView->Hide();
}

void AdsManager::ShowRewardedAd(std::function<void()> onReward, std::function<void()> onFailure) {
    ShowRewardedAd(std::move(onReward), std::move(onFailure), {}, false);
}

// `onResult(true)` comes when the advert opens, not when it closes. If nothing showable was
// loaded, only `onResult(false)` is called and `onClosed` never follows, so a caller must carry on
// from there. `isMain` changes nothing but the log text.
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

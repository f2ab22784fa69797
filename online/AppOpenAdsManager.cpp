/*
 * Keeps at most one app-open advert between a load and a show, and checks the launch threshold at
 * both ends. A load fills held and stamps loadTime; a show tests both, counts the advert and
 * empties held, so another show needs another load.
 */
#include "online/AppOpenAdsManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "foundation/GameConfig.h"
#include "foundation/PrefsStore.h"
#include "online/AdvertPlaceholderView.h"

namespace starcue {

namespace {

bool BelowLaunchThreshold() { return PrefsStore::GetPlayCount() < GameConfig::NUMBER_TIME_PLAY_GAME_CAN_SHOW_OPEN_ADS; }

}  // namespace

void AppOpenAdsManager::AppOpen_LoadAds(std::function<void()> loadCb) {
    if (BelowLaunchThreshold()) return;
    // The old advert goes before the request, so a failed load leaves nothing to show.
    if (held) held->Destroy();
    held.reset();
    engine::Ref<AppOpenAdsManager> self(this);
    engine::Services::adverts().Load(
        engine::AdvertKind::AppOpen, GameConfig::ADMOB_OPEN_ADS_ID,
        [self, loadCb = std::move(loadCb)](std::shared_ptr<engine::Advert> advert, const engine::AdvertError* error) {
            if (!advert) {
                engine::Log::Warning("app-open advert not loaded: " + (error ? error->message : std::string("no advert")));
                return;
            }
            // The answer may come after the manager is destroyed; the Ref then tests false.
            if (!self) return;
            self->held = std::move(advert);
            self->loadTime = engine::Time::realtimeSinceStartup();
            if (loadCb) loadCb();
        });
}

void AppOpenAdsManager::AppOpen_ShowAdIfAvailable(bool /*flag*/) {
    if (BelowLaunchThreshold() || !held || !held->CanShowAd()) return;
    const double now = engine::Time::realtimeSinceStartup();
    // Loaded at second 100, an advert may still be shown at 14500 (100 + 14400), but not later.
    if (now - loadTime > kFreshSeconds || shownCount >= GameConfig::NUMBER_TIME_SHOW_APP_OPEN_ADS) return;
    ++shownCount;
    lastTimeShowAppOpenAd = now;
    std::shared_ptr<engine::Advert> advert = std::move(held);
    AdvertPlaceholderView::Instance();  // the desktop stand-in is drawn by it
    advert->Show();
}

}  // namespace starcue

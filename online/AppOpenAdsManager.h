#pragma once
// The app-open advert, as thin as the start-up needs it: one held advert, loaded on request once
// the launch counter has reached NUMBER_TIME_PLAY_GAME_CAN_SHOW_OPEN_ADS, and shown only while it
// is fresh and fewer than NUMBER_TIME_SHOW_APP_OPEN_ADS app-open adverts were shown in this
// process. Folders below online/ reach it as their IAppOpenAdverts.
#include <functional>
#include <memory>

#include "foundation/OnlineServices.h"
#include "foundation/SingletonComponent.h"

namespace engine {
class Advert;
}

namespace starcue {

class AppOpenAdsManager final : public SingletonComponent<AppOpenAdsManager>, public IAppOpenAdverts {
    ENGINE_COMPONENT(AppOpenAdsManager)

public:
    // An advert older than this is not shown (the networks expire them).
    static constexpr double kFreshSeconds = 4 * 3600.0;

    void AppOpen_LoadAds(std::function<void()> loadCb) override;
    void AppOpen_ShowAdIfAvailable(bool flag) override;

    double lastTimeShowAppOpenAd = -1;  // real time of the last app-open advert; -1 never
    int shownCount = 0;                 // app-open adverts shown in this process

private:
    std::shared_ptr<engine::Advert> held;
    double loadTime = 0;
};

}  // namespace starcue

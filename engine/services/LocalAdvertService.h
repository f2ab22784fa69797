#pragma once
// The advertising service of desktop and test builds. It behaves like the real one (loads that
// can fail, one full-screen advert at a time, rewards, paid events, events on the main thread)
// and shows a labelled placeholder instead of an advert: a full-screen advert "shows" for a few
// seconds of real time (time scale ignored, since the game pauses under adverts) and then closes
// by itself, granting the reward of a rewarded kind.
//
// Mediation: a load asks each network in order and the first that fills serves the advert
// (ResponseInfo names it); when none fills the load fails with "no fill".
//
// Scripting for tests: FailNextLoads, FailNextShow, SetShowSeconds, SetGrantReward,
// SetNetworkFill; Close() and Click() act as the player would on the placeholder.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/AdvertService.h"

namespace engine {

class LocalAdvertService final : public AdvertService, public FrameSystem {
public:
    LocalAdvertService();
    ~LocalAdvertService() override;

    void Initialize(std::function<void()> onInitialized) override;
    void SetApplicationVolume(float volume) override;
    std::shared_ptr<BannerView> CreateBanner(std::string unitId) override;
    void Load(AdvertKind kind, std::string unitId, LoadCallback onLoaded) override;
    AdvertPlaceholder placeholder() const override;

    // Scripting.
    void FailNextLoads(int count = 1, std::string message = "No fill");  // loads of any kind, banners too
    void FailNextShow(std::string message = "Advert failed to show");
    void SetShowSeconds(double seconds);      // 3 by default
    void SetGrantReward(bool granted);        // true by default
    void SetNetworks(std::vector<std::string> names);  // {"local"} by default
    void SetNetworkFill(const std::string& name, bool fills);
    void SetBannerSize(int width, int height);          // 320 x 50 by default
    void Close();  // the placeholder's close button: ends the full-screen advert now
    void Click();  // a click on the full-screen advert, or else on the visible banner

    bool initialized() const;
    float applicationVolume() const;
    int loadCount() const;  // loads asked for, of any kind

    void OnPhase(FramePhase phase) override;

    struct State;

private:
    std::shared_ptr<State> state;
};

}  // namespace engine

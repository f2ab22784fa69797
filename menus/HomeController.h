#pragma once
// The home scene, the first the player sees, and the app's start-up under the loading overlay:
// the stored settings are applied, the launch counter rises once per process, the next scene is
// chosen (the mode select; on the very first launch the game scene, with the tutorial song when
// one is configured) and loaded in the background with its activation held, the app-open advert
// gets a short chance, the consent step starts the advertising service, the song catalogue
// download gets a bounded wait, and the overlay goes. The player's tap (EnterGame) then lets the
// next scene in. No step waits for ever: a next scene that does not exist is replaced by the
// mode select, and every wait is bounded.
#include <string>

#include "engine/routine/Routine.h"
#include "play/SceneController.h"

namespace starcue {

class HomeController final : public SceneController {
    ENGINE_COMPONENT(HomeController)

public:
    void EnterGame();
    void LoadAndShowOpenAds();
    void OnOpenAdsLoaded();
    void OnCountryCodeReceived(bool ok, const std::string& countryCode);

    void Awake() override;
    void Start() override;
    void Reflect(engine::Reflector& r) override;

    bool isLoadingDone = false;
    bool isOpenAdsDone = false;
    bool isEntered = false;
    std::string nextScene;  // chosen by the start-up

private:
    engine::Routine StartUpRoutine();
    engine::Routine LoadOpenAdsRoutine();
    // The per-launch work of the first home visit of the process.
    void FirstVisitOfProcess();

    bool loadStarted = false;
    double timeStartLoadGame = 0;
    float timeLoading = 0;
};

}  // namespace starcue

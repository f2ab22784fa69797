#pragma once
// The revival panel of the game scene, shown when the player's health ran out and a revival is
// still allowed: a free revival (new players, or an early death), a revival for a rewarded
// interstitial, or giving up. The automatic form counts down three seconds and then asks for the
// advert by itself.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace starcue {

class TimeCountDown;

class ReplayGame final : public engine::Component {
    ENGINE_COMPONENT(ReplayGame)

public:
    void OnEnable() override;
    void OnDisable() override;

    void ShowAdsRewardToRevival();
    void FreeRevival();
    void Skip();
    // The revival is free for a new player, or for a death early in the song; never in Food.
    static bool IsFreeRevival();

    void Reflect(engine::Reflector& r) override;

    engine::Ref<TimeCountDown> txtCountDown;  // the automatic panel only
    engine::Ref<engine::GameObject> btnRevival, btnFreeRevival;

private:
    bool isAnswered = false;  // one way out per showing
};

}  // namespace starcue

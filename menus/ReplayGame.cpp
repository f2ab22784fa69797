/*
 * Offers the ways out of a lost play: a free revival, a revival through an advert, or giving up.
 * OnEnable opens a new round by clearing isAnswered, starting the countdown if there is one and
 * choosing which revival button to show. The first answer sets isAnswered and later ones return at
 * once, so a button press and the countdown cannot both act. Results go to the GameController,
 * which revives or ends the game.
 */
#include "menus/ReplayGame.h"

#include "engine/core/Reflection.h"
#include "foundation/GameConfig.h"
#include "foundation/LoadingOverlay.h"
#include "foundation/OnlineServices.h"
#include "foundation/PrefsStore.h"
#include "menus/TimeCountDown.h"
#include "play/GameController.h"
#include "play/LevelController.h"
#include "songs/AudioManager2.h"
#include "songs/MusicController.h"

namespace starcue {
namespace {

// Gives 0 without a play or a music controller, which IsFreeRevival counts as an early death for
// any limit of zero or more.
float MusicTime() {
    GameController* play = GameController::THIS();
    MusicController* music = play ? play->GetMusicController() : nullptr;
    return music ? music->GetCurrentTimePlay() : 0.f;
}

GameMode Mode() {
    const LevelController* level = LevelController::ins();
    return level ? level->gameMode : GameMode::FreePlay;
}

void EndCover() {
    if (ILoadingOverlay* overlay = ILoadingOverlay::Current()) overlay->EndLoading(0.5f);
}

void Revive() {
    if (GameController* play = GameController::THIS()) play->Revival(false);
    EndCover();
    AudioManager2::Instance()->StopBGM();
}

void Lose() {
    if (GameController* play = GameController::THIS()) play->gameOver();
    EndCover();
}

}  // namespace

bool ReplayGame::IsFreeRevival() {
    if (Mode() == GameMode::Food) return false;
    // The new-player rule does not look at the song position; once it fails, only an early death
    // is still free.
    if (!PrefsStore::isFreeRevivalUsed && PrefsStore::GetPlayCount() <= GameConfig::TIME_PLAY_GAME_FREE_REVIVAL) return true;
    return MusicTime() <= static_cast<float>(GameConfig::TIME_PLAY_SONG_FREE_REVIVAL);
}

void ReplayGame::OnEnable() {
    isAnswered = false;
    if (txtCountDown) {
        const engine::Ref<ReplayGame> self(this);
        txtCountDown->StartRun(3.f, [self](bool) {
            if (!self) return;
            // If a button has already answered, this call returns at once and the callback merely
            // hides the panel.
            self->ShowAdsRewardToRevival();
            self->gameObject()->SetActive(false);
        });
    }
    if (btnRevival && btnFreeRevival) {
        const bool free = IsFreeRevival();
        btnFreeRevival->SetActive(free);
        btnRevival->SetActive(!free);
    }
}

void ReplayGame::OnDisable() {
    if (txtCountDown) txtCountDown->Stop();
}

void ReplayGame::ShowAdsRewardToRevival() {
    if (isAnswered) return;
    isAnswered = true;
    if (Mode() == GameMode::PracticeFreePlay) {
        // Practice revives whether or not an advert could be shown.
        IAdvertService::Interstitial(
            false,
            [](bool shown) {
                if (!shown) Revive();
            },
            [] { Revive(); });
        return;
    }
    // Unlike in practice, only the first callback revives; the other two both end the game.
    IAdvertService::RewardedInterstitial([] { Revive(); }, [] { Lose(); }, [] { Lose(); });
}

void ReplayGame::FreeRevival() {
    if (isAnswered) return;
    isAnswered = true;
    // Tells Revival whether the death was early, which is separate from whether the new-player
    // rule made it free.
    const bool half = MusicTime() <= static_cast<float>(GameConfig::TIME_PLAY_SONG_FREE_REVIVAL);
    // Deactivating the panel runs OnDisable, which stops the countdown before the play resumes.
    gameObject()->SetActive(false);
    if (GameController* play = GameController::THIS()) play->Revival(half);
    AudioManager2::Instance()->StopBGM();
}

void ReplayGame::Skip() {
    if (isAnswered) return;
    isAnswered = true;
    gameObject()->SetActive(false);
    if (GameController* play = GameController::THIS()) play->gameOver();
    if (txtCountDown) txtCountDown->Stop();
}

void ReplayGame::Reflect(engine::Reflector& r) {
    r.Field("txtCountDown", txtCountDown);
    r.Field("btnRevival", btnRevival);
    r.Field("btnFreeRevival", btnFreeRevival);
    r.Method("ShowAdsRewardToRevival", &ReplayGame::ShowAdsRewardToRevival, this);
    r.Method("FreeRevival", &ReplayGame::FreeRevival, this);
    r.Method("Skip", &ReplayGame::Skip, this);
}

}  // namespace starcue

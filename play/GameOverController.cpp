/*
 * Runs the end of a lost play up to the revival step, restarts a song from the pause screen, and
 * plays death audio. When the panel is enabled, and again when its button is clicked, the stage's
 * animCustomGameOver decides between a custom path and a default one. Both click paths end in
 * CheckAndShowRevivalPopup, at once for the default panel and after one second for the custom one.
 * The press flags keep a repeated click from starting the same work twice.
 */
#include "play/GameOverController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/DelayedAction.h"
#include "foundation/GameConfig.h"
#include "foundation/GameStatic.h"
#include "play/GameController.h"
#include "play/PlayPorts.h"
#include "songs/AudioManager2.h"
#include "songs/MapData.h"

namespace starcue {

// --- the game-over panel ---------------------------------------------------------------------

GameController* GameOverController::Play() {
    // Prefers the controller held by GameStatic and falls back to GameController::THIS(); the
    // result can still be null, so callers test it.
    GameStatic* holder = GameStatic::ins();
    if (holder && holder->gameController) return holder->gameController.get();
    return GameController::THIS();
}

void GameOverController::OnEnable() {
    // Each showing accepts one press again; without this reset a panel enabled a second time would
    // ignore its button.
    isNextPressed = false;
    GameController* play = Play();
    MapData* stage = play ? play->mapData.get() : nullptr;
    if (stage && stage->animCustomGameOver) {
        for (const auto& part : listGameOverObject) {
            if (part) part->SetActive(false);
        }
    } else if (charSprite) {
        // Both start values are set again because an earlier showing may have left the sprite at
        // the centre and the button at scale 0.6.
        charSprite->SetPosition(charPosStart);
        if (btnNext) btnNext->SetLocalScale(engine::Vector3::zero());
        // The callback runs when the one-second slide ends, so it holds its own reference to the
        // button and tests it then.
        const engine::Ref<engine::Transform> button = btnNext;
        engine::TweenPosition(charSprite.get(), engine::Vector3::zero(), 1.f).SetTarget(charSprite.get()).OnComplete([button] {
            if (button) engine::TweenScale(button.get(), engine::Vector3{0.6f, 0.6f, 0.6f}, 0.5f).SetTarget(button.get());
        });
    }
    if (stage) stage->DisableAllInGameTextAnimation();
}

void GameOverController::OnClickNextBtn() {
    if (isNextPressed) return;
    isNextPressed = true;
    GameController* play = Play();
    MapData* stage = play ? play->mapData.get() : nullptr;
    if (!stage || !stage->animCustomGameOver) {
        gameObject()->SetActive(false);
        if (play) play->CheckAndShowRevivalPopup();
        return;
    }
    if (animator) animator->SetTrigger("Confirm");
    const engine::Ref<engine::GameObject> panel(gameObject());
    const engine::Ref<GameController> self(play);
    // The routine runs on the play controller: the panel's own routines end when it is hidden.
    play->StartCoroutine(DelayedAction::WaitAndInvoke(1.f, [panel, self] {
        if (panel) panel->SetActive(false);
        if (!self) return;
        self->CheckAndShowRevivalPopup();
        // The stage is read again through self because a second has passed since the click; its
        // custom object is hidden last.
        if (self->mapData && self->mapData->animCustomGameOver) self->mapData->animCustomGameOver->gameObject()->SetActive(false);
    }));
}

void GameOverController::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("listGameOverObject", listGameOverObject);
    r.Field("animator", animator);
    r.Field("charSprite", charSprite);
    r.Field("btnNext", btnNext);
    r.Field("charPosStart", charPosStart);
    r.Method("OnClickNextBtn", &GameOverController::OnClickNextBtn, this);
}

// --- the pause screen's replay -----------------------------------------------------------------

void PauseGameUI::OnBtnReplayClick() {
    if (isReplayPress) return;  // one replay per scene
    isReplayPress = true;
    engine::Time::SetTimeScale(1.f);
    GameController* play = GameController::THIS();
    if (!play) return;
    // The pause screen is hidden by the scene change, not before: run on the play controller.
    play->StartCoroutine(ReplayRoutine());
}

// Being static, the routine holds no pointer to the pause screen and can outlive it. Loading
// starts before the wait, so ANIM_TIME also serves as loading time.
engine::Routine PauseGameUI::ReplayRoutine() {
    AudioManager2::Instance()->StopBGM();
    IActiveBoosts::ResetAll();
    GameController* play = GameController::THIS();
    if (play) play->StartLoadNextLevel();
    co_await engine::WaitForSeconds(GameConfig::ANIM_TIME);
    // Looked up again because the controller found before the wait may be gone by now.
    play = GameController::THIS();
    if (play) play->ReplayLevel();
}

void PauseGameUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Method("OnBtnReplayClick", &PauseGameUI::OnBtnReplayClick, this);
}

// --- death sounds ------------------------------------------------------------------------------

void GameOverSubstate::firstDeath() {
    // An unset clip is skipped here and in the two methods below, leaving the current sound as it
    // is.
    if (deathSound) AudioManager2::Instance()->PlaySFX(deathSound.get(), "");
}

void GameOverSubstate::coolStartDeath() {
    if (loopSound) AudioManager2::Instance()->PlayBGMusicTemp(loopSound.get(), true);
}

void GameOverSubstate::endBullshit() {
    if (endSound) AudioManager2::Instance()->PlayBGMusicTemp(endSound.get(), true);
}

void GameOverSubstate::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("deathSound", deathSound);
    r.Field("loopSound", loopSound);
    r.Field("endSound", endSound);
    r.Method("firstDeath", &GameOverSubstate::firstDeath, this);
    r.Method("coolStartDeath", &GameOverSubstate::coolStartDeath, this);
    r.Method("endBullshit", &GameOverSubstate::endBullshit, this);
}

}  // namespace starcue

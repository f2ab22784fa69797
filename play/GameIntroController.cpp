/*
 * Picks an unseen intro, readies its video and takes the home screen through showing and ending
 * it. PreloadGameIntro must come first, since it fills currentIntro, which the other steps test;
 * PlayGameIntro then starts the video and a coroutine that waits out its length. Both that
 * coroutine and SkipGameIntro finish in EndIntro, which puts the screen back.
 */
#include "play/GameIntroController.h"

#include "engine/services/VideoSitePlayer.h"
#include "foundation/ServiceLocator.h"
#include "foundation/SingletonSlot.h"
#include "songs/YoutubeVideoPlayer.h"

namespace starcue {

GameIntroController* GameIntroController::ins() { return singleton_detail::InstanceOf<GameIntroController>().get(); }

void GameIntroController::Awake() { singleton_detail::InstanceOf<GameIntroController>() = this; }

void GameIntroController::OnDestroy() {
    auto& slot = singleton_detail::InstanceOf<GameIntroController>();
    // Another controller's Awake may have taken the slot since, and its entry must stay.
    if (slot.get() == this) slot.Reset();
}

void GameIntroController::PreloadGameIntro() {
    // Clearing first means that a missing config, or a list with every intro seen, leaves no intro
    // from an earlier call.
    currentIntro.reset();
    if (!gameIntroDataConfig) return;
    const GameIntroStore& store = ServiceLocator::Instance().GetGameIntroStore();
    for (const GameIntroData& intro : gameIntroDataConfig->listGameIntroData) {
        if (!store.IsSeen(intro)) {
            currentIntro = intro;
            break;
        }
    }
    if (!currentIntro) return;
    if (gameIntroContainer) gameIntroContainer->SetActive(true);
    if (youtubeVideoPlayer) {
        // The intro's video goes to the package player on the player's object.
        if (auto* site = youtubeVideoPlayer->GetComponent<engine::VideoSitePlayer>()) {
            // Drops an id left from before, so that the address alone names the video.
            site->videoId.clear();
            site->address = currentIntro->url;
        }
        // The time range is set before Preload so that it is in place when preparation begins.
        youtubeVideoPlayer->startTime = currentIntro->startTime;
        youtubeVideoPlayer->endTime = currentIntro->endTime;
        youtubeVideoPlayer->Preload();
    }
    // These objects are hidden from preparation on, not from the start of play; EndIntro shows
    // them again.
    for (const auto& object : objectsDisableWhenPlay) {
        if (object) object->SetActive(false);
    }
}

bool GameIntroController::IsPlayerReady() const {
    return youtubeVideoPlayer && youtubeVideoPlayer->isYoutubeReadyToStart && youtubeVideoPlayer->isVideoPlayerSeekComplete;
}

bool GameIntroController::IsPreloaded() const {
    if (!currentIntro || !youtubeVideoPlayer) return true;
    return IsPlayerReady();
}

void GameIntroController::PlayGameIntro() {
    // After EndIntro has set isFinished, this controller plays no further intro, even if another
    // is preloaded.
    if (!currentIntro || !youtubeVideoPlayer || youtubeVideoPlayer->isYoutubeLoadError || isFinished) return;
    isPlaying = true;
    youtubeVideoPlayer->Play();
    ServiceLocator::Instance().GetGameIntroStore().MarkSeen(*currentIntro, true);
    // The handle is kept so that a skip can cancel the wait.
    finishRoutine = StartCoroutine(FinishGameIntro());
}

engine::Routine GameIntroController::FinishGameIntro() {
    co_await engine::WaitForSeconds(youtubeVideoPlayer ? youtubeVideoPlayer->GetLength() : 0.f);
    EndIntro();
}

void GameIntroController::SkipGameIntro() {
    // Without this the waiting coroutine would run EndIntro a second time, later, and show the
    // listed objects again whatever had happened to them in between.
    if (finishRoutine) StopCoroutine(finishRoutine);
    finishRoutine = {};
    EndIntro();
}

void GameIntroController::EndIntro() {
    isPlaying = false;
    isFinished = true;
    if (youtubeVideoPlayer) youtubeVideoPlayer->Pause();
    if (gameIntroContainer) gameIntroContainer->SetActive(false);
    for (const auto& object : objectsDisableWhenPlay) {
        if (object) object->SetActive(true);
    }
}

void GameIntroController::OnApplicationPause(bool paused) {
    // Only an intro that is playing pauses and plays on: one that ended (or never started) stays
    // silent when the app comes back.
    if (!currentIntro || !isPlaying || !IsPlayerReady()) return;
    // IsPlayerReady has already ruled out a null player.
    if (paused) youtubeVideoPlayer->Pause();
    else youtubeVideoPlayer->Play();
}

void GameIntroController::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("gameIntroDataConfig", gameIntroDataConfig);
    r.Field("youtubeVideoPlayer", youtubeVideoPlayer);
    r.Field("gameIntroContainer", gameIntroContainer);
    r.Field("objectsDisableWhenPlay", objectsDisableWhenPlay);
    r.Method("SkipGameIntro", &GameIntroController::SkipGameIntro, this);
}

}  // namespace starcue

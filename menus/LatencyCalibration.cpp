#include "menus/LatencyCalibration.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "menus/SettingController.h"
#include "play/GameController.h"
#include "songs/AudioManager2.h"
#include "songs/MapData.h"

namespace starcue {

namespace {

// The play under the screen when it is paused, else none.
GameController* PausedPlay() {
    GameController* play = GameController::THIS();
    return play && play->gameState == GameState::PAUSE ? play : nullptr;
}

void ShowStage(GameController& play, bool shown) {
    if (play.mapData) play.mapData->gameObject()->SetActive(shown);
}

}  // namespace

bool LatencyCalibration::Enter() {
    AudioManager2* audio = AudioManager2::Instance();
    const bool wasPlaying = audio->IsPlayingBGM();
    audio->PauseBGM();
    if (GameController* play = PausedPlay()) {
        ShowStage(*play, false);
        engine::Time::SetTimeScale(1.f);
    }
    return wasPlaying;
}

void LatencyCalibration::Leave(bool wasMenuMusicPlaying) {
    if (SettingController* settings = engine::FindObjectOfType<SettingController>(true)) settings->UpdateDelayTimeText();
    // Found, not created: the screen may close while the world is being torn down.
    if (wasMenuMusicPlaying) {
        if (AudioManager2* audio = engine::FindObjectOfType<AudioManager2>()) audio->PlayBGM();
    }
    if (GameController* play = PausedPlay()) {
        ShowStage(*play, true);
        engine::Time::SetTimeScale(0.f);
    }
}

}  // namespace starcue

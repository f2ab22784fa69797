#pragma once
// The scene controller of the result scene ("GameResult"), loaded by the game scene once a play
// has ended. When it starts it shows the result panel and hands the play record to the
// progression as a finished-song or a game-over activity; then it serves the panels' buttons:
// next song (or the week-cleared panel after the last song of a story week), replay, home and
// clear week. Every way out goes through an interstitial advert gate; a replay after a lost play
// may first offer a boost for the next try.
//
// Each way out acts once per scene: a second press of next, replay, home or clear week, or an
// advert that answers twice, does nothing more.
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "play/SceneController.h"

namespace engine {
class Animator;
}

namespace starcue {

enum class BoostKind { Health, GhostTap, LuckyStar };

class GameResultSceneController : public SceneController {
    ENGINE_COMPONENT(GameResultSceneController)

public:
    static GameResultSceneController* ins();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void ShowResultAndPushActivity();
    void ShowResultScreen();
    void ShowGameOverScreen(engine::Animator* animator);
    void ShowWeekClearScreen();
    // The offer of that boost for the next try; false when the scene has no offer for it.
    bool ShowBoostItemAutoUse(BoostKind kind);

    // Buttons.
    void OnBtnNextClick();
    void OnBtnClearWeekClick();
    void OnBtnReplayClick();
    void OnBtnHomeClick();

    // Used by the result panels of every mode.
    virtual void StartLoadNextLevel();
    // A panel's replay takes the way out when it is pressed (false when another was taken) and
    // goes through ReplayLevel after its wait.
    bool ReserveReplay();
    void ReplayLevel();
    virtual void NextLevel();
    void AllowActiveScene() override;
    engine::Routine GoHomeRoutine();
    // The scene a play of the current mode goes back to.
    static std::string HomeSceneName();

    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::GameObject> gGameResult, gGameOver, gWeekClear, gWeekClearXmas;
    engine::Ref<engine::GameObject> itemBoostUseAutoPopup, itemGhostTappingBoostUseAutoPopup, itemLuckyStarBoostUseAutoPopup;
    bool isReplayPress = false;
    std::string nextSceneName;

private:
    void GoToNextSong();
    engine::Routine ChangeLevelRoutine();
    engine::Routine ReplayRoutine();
    void NextLevelCorFinish();
    // Runs `then` once: when no advert is shown, or when the shown one closes.
    static void AdvertGate(bool isMain, std::function<void()> then);
    bool TakeLeave();  // true the first time a way out is taken

    bool hasSceneLoad = false;
    bool isLeaving = false;
    bool isReplayStarted = false;
};

}  // namespace starcue

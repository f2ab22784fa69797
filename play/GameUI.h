#pragma once
// The display of a game scene: the score line at the top, the pieces hidden during the start
// and end animations (time bar, health bar, score line), the count-in before the music (three,
// two, one, go, one beat each), the skip and pause buttons and the panels of pause, revival,
// game over, week cleared and result. The play controller calls it at the turning points of a
// play; the scene's buttons call its click handlers.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace starcue {

class IntroData;

class GameUI : public engine::Component {
    ENGINE_COMPONENT(GameUI)

public:
    // Rewrites the score line (bot play, practice and auto-play forms).
    virtual void UpdateScoreInfo();
    void StartAnimation();
    void HideSkipButton();
    void EndAnimation();
    void StartGameCount();
    void ShowReplayScreen();
    void ShowAdsRewardToRevival();
    void ShowGameOverScreen(engine::Animator* customAnimator);
    void ShowWeekClearScreen();
    void ShowResultScreen();
    void ApplySetting();

    // Scene buttons.
    void OnPauseButtonClick(engine::GameObject* pausePanel);
    void OnPauseScreenPlayButtonClick(engine::GameObject* pausePanel);
    void OnPauseScreenExitButtonClick();
    // The game-over panel's replay and home buttons; the first press of either acts.
    void OnBtnReplayClick();
    void OnBtnHomeClick();

    // True when there is a panel to offer a revival on.
    bool HasReplayScreen() const { return static_cast<bool>(gReplayScreen); }

    void Awake() override;
    void Start() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::GameObject> gStartGameCountDown;
    std::vector<engine::Ref<engine::GameObject>> listCountDown;  // 0 "go", 1 "set", 2 "ready"
    engine::Ref<engine::GameObject> gReplayScreen, gReplayAutoScreen;
    engine::Ref<engine::Text> textInfo;
    engine::Ref<engine::GameObject> gButtonSkip, gButtonSkipTutorial;
    std::vector<engine::Ref<engine::GameObject>> listStartGame;
    engine::Ref<engine::GameObject> gGameResult, gGameOver, gWeekClear;
    engine::Ref<engine::GameObject> buttonPause;
    engine::Ref<IntroData> introData;
    engine::RoutineHandle countDownRoutine;

private:
    void ApplyDisplaySettings();
    void SetTapAreasShown(bool shown);
    engine::Routine CountDownRoutine();
    static engine::Routine LeaveGameOverRoutine(bool replay);
    bool isLeavePressed = false;
};

}  // namespace starcue

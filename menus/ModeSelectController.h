#pragma once
// The mode-select hub the player reaches from the home screen. One button handler per game mode:
// each sets the mode (and usually the difficulty) in the game state and either opens a panel of
// this scene (a remembered sub-screen: the week select, the song lists) or leaves for the mode's
// own scene. The story panel's start button plays the current week; a locked week is unlocked
// (or, with UNLOCK_WEEK at 0, tried for one play) after a rewarded advert.
//
// While a button that leaves the screen or starts a play is in progress (`isGameStarted`), the
// guarded buttons do nothing; a failed or skipped advert makes the screen usable again.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "play/SceneController.h"

namespace engine {
class GameObject;
}

namespace starcue {

class FreePlayController;
class SelectMode;
class WeekSelect;

class ModeSelectController final : public SceneController {
    ENGINE_COMPONENT(ModeSelectController)

public:
    static inline const std::string SUBSCENE_STORY_MODE = "StoryMode";
    static inline const std::string SUBSCENE_FREE_PLAY = "FreePlay";
    static inline const std::string SUBSCENE_FREE_PLAY_LANDSCAPE = "FreePlayLandscape";
    static inline const std::string SUBSCENE_TWO_CROONER = "TwoCrooner";
    static inline const std::string SUBSCENE_CHARACTER_TEST = "CharacterTest";
    static inline const std::string SUBSCENE_STORY_MODE_NOTE_UP = "StoryModeNoteUp";
    static inline const std::string SUBSCENE_CHALLENGE = "Challenge";
    static inline const std::string SUBSCENE_PRACTICE_FREE_PLAY = "PracticeFreePlay";

    static ModeSelectController* ins();

    void OpenSubScreen(const std::string& name) override;

    // --- mode buttons ---------------------------------------------------------------------
    void OnClickStoryMode();
    void OnClickStoryModeNoteUp();
    void OnClickFreePlay();
    void OnClickFreePlayLandscape();
    void OnClickFreePlayTwoCrooner();
    void OnClickCharacterTestMode();
    void OnClickPracticeFreePlay();
    void OnChallengeMenuClicked();
    void OnClickFreePlayShottingGame();
    void OnClickFreePlayLeapline();
    void OnClickCharacterTestV2Mode();
    void OnClickFoodMode();
    void OnClickEvent(const std::string& sceneName);
    void OnClickHome();
    // Closes the open panel and shows the mode buttons again.
    void OnClickBackToModes();

    // --- the story panel ------------------------------------------------------------------
    void OnClickStartStoryMode();
    void OnClickUnlockWeekWithAds();
    void OnClickTryWeekWithAds();
    // Prepares the first song of the current week; with `isAllowActiveScene` also loads the
    // game scene, else `onLoadedSceneCb` runs once the play is prepared.
    void PlayCurrentWeek(bool isTryWeek, bool isAllowActiveScene, std::function<void()> onLoadedSceneCb);

    void Awake() override;
    void Start() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<SelectMode> selectMode;
    engine::Ref<WeekSelect> weekSelect;
    engine::Ref<engine::GameObject> gCharacterButton;
    engine::Ref<engine::GameObject> achievement;  // the achievement panel; may be none
    engine::Ref<FreePlayController> freePlayController, freePlayLandscapeController, freePlayTwoCroonerController,
        practiceFreePlayController;
    bool isGameStarted = false;

private:
    // Guard A: false while a start is in progress; leaving for a scene (MODE_SELECT_3 below 1)
    // starts one. Guard B: every pass starts one.
    bool GuardA();
    bool GuardB();
    void CopyDifficulty();
    void OpenListOrPanel(GameMode mode, const std::string& panel, const std::string& scene, const std::string& navName);
    void ShowList(const engine::Ref<FreePlayController>& list);
    void LeaveFor(GameMode mode, const std::string& scene, const std::string& navName);
    void ShowUnlockWeekAd();
    void ShowTryWeekAd();
    void ShowWeekAd(void (ModeSelectController::*onRewarded)());
    void OnUnlockWeekAdRewarded();
    void OnTryWeekAdRewarded();
    void OnWeekAdNotWatched(const char* textId, const char* english);
    std::string WeekEvent(const char* storyName, const char* noteUpName) const;
};

}  // namespace starcue

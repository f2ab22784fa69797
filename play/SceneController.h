#pragma once
// Base of the controller of every scene: home, mode select, the song lists, the result scenes
// and every game-mode controller. Leaving a scene always goes the same way: exit triggers, the
// loading overlay, a background load held back from activation, then the advert gate lets the
// new scene in. Songs are started through the two play-song routines, which first make a
// downloadable song's stage present. A panel the player left open is reopened on the next visit
// (stored under the scene's name + "subScene").
//
// The scene names are fixed at first use in a run (see foundation/SceneNames.h).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "foundation/GameMode.h"
#include "foundation/SceneNames.h"
#include "songs/Song.h"

namespace engine {
class GameObject;
}

namespace starcue {

class DoTrigger;

class SceneController : public engine::Component {
    ENGINE_COMPONENT(SceneController)

public:
    // --- scene names ----------------------------------------------------------------------
    static const std::string& SCENE_HOME() { return Names().SCENE_HOME; }
    static const std::string& SCENE_MODE_SELECT() { return Names().SCENE_MODE_SELECT; }
    static const std::string& SCENE_LEVEL_SELECT() { return Names().SCENE_LEVEL_SELECT; }
    static const std::string& SCENE_LEVEL_SELECT_LANDSCAPE() { return Names().SCENE_LEVEL_SELECT_LANDSCAPE; }
    static const std::string& SCENE_LEVEL_SELECT_TWO_CROONER() { return Names().SCENE_LEVEL_SELECT_TWO_CROONER; }
    static const std::string& SCENE_GAME() { return Names().SCENE_GAME; }
    static const std::string& SCENE_GAME_LANDSCAPE() { return Names().SCENE_GAME_LANDSCAPE; }
    static const std::string& SCENE_GAME_NOTE_UP() { return Names().SCENE_GAME_NOTE_UP; }
    static const std::string& SCENE_GAME_NOTE_UP_LANDSCAPE() { return Names().SCENE_GAME_NOTE_UP_LANDSCAPE; }
    static const std::string& SCENE_GAME_TWO_CROONER() { return Names().SCENE_GAME_TWO_CROONER; }
    static const std::string& SCENE_GAME_CHALLENGE() { return Names().SCENE_GAME_CHALLENGE; }
    static const std::string& SCENE_GAME_LEAPLINE() { return Names().SCENE_GAME_LEAPLINE; }
    static const std::string& SCENE_LEVEL_SELECT_LEAPLINE() { return Names().SCENE_LEVEL_SELECT_LEAPLINE; }
    static const std::string& SCENE_LEVEL_SELECT_SHOTTING_GAME() { return Names().SCENE_LEVEL_SELECT_SHOTTING_GAME; }
    static const std::string& SCENE_GAME_SHOTTING_GAME() { return Names().SCENE_GAME_SHOTTING_GAME; }
    static const std::string& SCENE_CHALLENGE() { return Names().SCENE_CHALLENGE; }
    static const std::string& SCENE_LEVEL_SELECT_CHARACTER_TEST() { return Names().SCENE_LEVEL_SELECT_CHARACTER_TEST; }
    static const std::string& SCENE_GAME_CHARACTER_TEST() { return Names().SCENE_GAME_CHARACTER_TEST; }
    static const std::string& SCENE_GAME_RESULT() { return Names().SCENE_GAME_RESULT; }
    static const std::string& SCENE_CHALLENGE_GAME_RESULT() { return Names().SCENE_CHALLENGE_GAME_RESULT; }
    static const std::string& SCENE_LEADERBOARD() { return Names().SCENE_LEADERBOARD; }
    static const std::string& SCENE_TWO_CROONER_GAME_RESULT() { return Names().SCENE_TWO_CROONER_GAME_RESULT; }
    static const std::string& SCENE_GAME_CHALLENGE_NOTE_UP() { return Names().SCENE_GAME_CHALLENGE_NOTE_UP; }
    static const std::string& SCENE_GAME_CHALLENGE_LEAPLINE() { return Names().SCENE_GAME_CHALLENGE_LEAPLINE; }
    static const std::string& SCENE_GAME_CHALLENGE_SHOOTING_GAME() { return Names().SCENE_GAME_CHALLENGE_SHOOTING_GAME; }
    static const std::string& SCENE_FOOD_GAME_RESULT() { return Names().SCENE_FOOD_GAME_RESULT; }
    static const std::string& SCENE_LEVEL_SELECT_CHARACTER_TEST_V2() { return Names().SCENE_LEVEL_SELECT_CHARACTER_TEST_V2; }
    static const std::string& SCENE_GAME_CHARACTER_TEST_V2() { return Names().SCENE_GAME_CHARACTER_TEST_V2; }

    // --- lifecycle ------------------------------------------------------------------------
    // Undoes a song list that a chart tool changed during a play, once outside the game scenes.
    void Awake() override;
    // Reopens the remembered panel.
    void Start() override;

    // --- leaving the scene ----------------------------------------------------------------
    // Loads the active scene again by name, at once.
    virtual void ReloadScene();
    // Lets the held scene in: at once while the launch counter is below
    // TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS, else after an interstitial (or at once without one).
    virtual void AllowActiveScene();

    // Starts LoadSceneRoutine; ignored while a change is in progress.
    void LoadScene(const std::string& scene);
    engine::Routine LoadSceneRoutine(std::string scene);
    // Loads the scene in the background with activation held; ends once it was let in.
    engine::Routine PreloadSceneRoutine(std::string scene);
    void ActivateLoadedScene();
    void OnAdsClosedActivateScene(bool shown);  // lets the scene in only when no advert was shown

    // Leaves for a song: makes its stage present (the fail popup when it stays missing), stores
    // the difficulty, starts the game and, when asked, loads the mode's game scene at once (no
    // advert gate on this road). `song` is a copy: the song list may be replaced meanwhile.
    engine::Routine PlaySongRoutine(Song song, GameMode mod, GameDifficulty mode, bool isTryWeek,
                                    bool isChangeSceneAfterLoaded, std::function<void()> onLoadedSceneCb = {});
    // The same preparation, then the game scene is preloaded and let in behind the advert gate;
    // the scores of the week in progress stay.
    engine::Routine PlaySongAndActivateRoutine(Song song, GameMode mod, GameDifficulty mode, bool isTryWeek);

    // The popup of a song whose stage is not available (a toast and the home scene without a
    // popup service).
    static void DownloadSongFailPopup(const Song& song);
    // Sets the orientation and loads the scene at once: no triggers, overlay or advert.
    static void ChangeScene(const std::string& scene);
    // Landscape for the landscape game scene, portrait for every other.
    static void SetScreenOrientation(const std::string& scene);
    static bool IsSceneCanGetRewardFromBannerAd(const std::string& scene);
    // The scene to load for a name that may come from data: the name itself when a scene of
    // that name exists; otherwise (logged) the mode-select scene.
    static std::string SceneToLoad(const std::string& scene);

    // --- remembered sub-screens -----------------------------------------------------------
    // "" reopens the stored panel; a name is stored and opened. A name that matches no panel
    // opens nothing (it is still stored).
    virtual void OpenSubScreen(const std::string& name);
    void OnCloseSubScreen();

    void Reflect(engine::Reflector& r) override;

    std::vector<engine::Ref<DoTrigger>> listTrigger;  // fired once each when the scene is left
    float delayTimeBeforeLoading = 0.f;               // seconds for the exit animations
    bool isChangingScene = false;                     // a leave or play request is in progress
    engine::AsyncOperation sceneLoadOperation;        // the held load in progress
    std::string currentSubScreen;
    std::vector<engine::Ref<engine::GameObject>> subScenes;  // panels, found by object name

private:
    static const SceneNames& Names() { return SceneNames::Get(); }
    static std::string SubScreenKey();
    // Steps 1 to 4 of both play-song routines; false when the routine must end.
    engine::Routine PrepareSong(const Song& song, GameDifficulty mode, bool* ok);
    void FireExitTriggers();
};

}  // namespace starcue

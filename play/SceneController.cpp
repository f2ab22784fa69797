/*
 * Takes the player from one scene to the next, in steps spread over coroutines. LoadSceneRoutine
 * starts a held background load, plays the exit and overlay, then AllowActiveScene releases the
 * load directly or through the advert callbacks. Both song routines share PrepareSong, which does
 * the exit and any download before the game is started. The shared state is isChangingScene, which
 * turns away a second request, and sceneLoadOperation, which links the preload with its later
 * release. ChangeScene and ReloadScene bypass both.
 */
#include "play/SceneController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/DoTrigger.h"
#include "foundation/GameConfig.h"
#include "foundation/OnlineServices.h"
#include "foundation/PrefsStore.h"
#include "foundation/ScreenServices.h"
#include "play/LevelController.h"
#include "play/PlayServices.h"
#include "songs/MapDelivery.h"
#include "songs/AudioManager2.h"

namespace starcue {

namespace {

constexpr const char* kProductName = "Starcue";

void PlayConfirmSound() { AudioManager2::Instance()->PlaySFX("confirmMenu", ""); }

}  // namespace

// --- lifecycle ---------------------------------------------------------------------------------

void SceneController::Awake() {
    LevelController* level = LevelController::ins();
    if (level && level->CanUpdateNeedSongInScene(engine::SceneManager::ActiveSceneName())) {
        level->UpdateListSong();
        level->needUpdateListSong = false;
    }
}

void SceneController::Start() { OpenSubScreen(""); }

// --- leaving the scene -------------------------------------------------------------------------

void SceneController::ReloadScene() { engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName()); }

void SceneController::LoadScene(const std::string& scene) { StartCoroutine(LoadSceneRoutine(scene)); }

engine::Routine SceneController::LoadSceneRoutine(std::string scene) {
    // PrepareSong tests the same flag, so a scene change and a song start also shut each other
    // out, whichever comes first.
    if (isChangingScene) co_return;
    isChangingScene = true;
    // The load starts before the waits so that it runs during the exit. The scene is released only
    // after delayTimeBeforeLoading plus ANIM_TIME, even when loading finishes sooner.
    StartCoroutine(PreloadSceneRoutine(scene));
    PlayConfirmSound();
    FireExitTriggers();
    co_await engine::WaitForSeconds(delayTimeBeforeLoading);
    ISceneLoading::Start();
    co_await engine::WaitForSeconds(GameConfig::ANIM_TIME);
    AllowActiveScene();
}

engine::Routine SceneController::PreloadSceneRoutine(std::string scene) {
    const std::string target = SceneToLoad(scene);
    SetScreenOrientation(target);
    sceneLoadOperation = engine::SceneManager::LoadSceneAsync(target);
    // Held right after the load starts, or the scene could enter before the exit is over. The
    // operation is a member so that ActivateLoadedScene can release it from an advert callback
    // while this routine is still polling.
    sceneLoadOperation.SetAllowSceneActivation(false);
    while (!sceneLoadOperation.isDone()) co_yield engine::WaitForNextFrame{};
}

void SceneController::AllowActiveScene() {
    // The launch counter counts app launches: new players change scenes without adverts.
    if (PrefsStore::GetPlayCount() < GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS) {
        ActivateLoadedScene();
        return;
    }
    // The advert may answer after this controller is gone, so both callbacks test the reference
    // before using it. The first passes on whether an advert was shown; the second activates
    // without a condition.
    engine::Ref<SceneController> self(this);
    IAdvertService::Interstitial(
        false,
        [self](bool shown) {
            if (self) self->OnAdsClosedActivateScene(shown);
        },
        [self] {
            if (self) self->ActivateLoadedScene();
        });
}

void SceneController::ActivateLoadedScene() { sceneLoadOperation.AllowActivation(); }

void SceneController::OnAdsClosedActivateScene(bool shown) {
    if (!shown) ActivateLoadedScene();
}

void SceneController::FireExitTriggers() {
    for (const engine::Ref<DoTrigger>& trigger : listTrigger) {
        if (trigger) trigger->Trigger();
    }
}

// The result goes through `ok` because a coroutine returns its Routine; it is false from the
// start, so every early co_return counts as failure. `song` is a reference that must outlive the
// waits here, which holds because both callers own a copy and await this routine.
engine::Routine SceneController::PrepareSong(const Song& song, GameDifficulty mode, bool* ok) {
    *ok = false;
    if (isChangingScene) co_return;
    isChangingScene = true;
    FireExitTriggers();
    co_await engine::WaitForSeconds(delayTimeBeforeLoading);
    ISceneLoading::Start();
    co_await engine::WaitForSeconds(GameConfig::ANIM_TIME);
    LevelController* level = LevelController::ins();
    if (!level) {
        engine::Log::Error("no game state: song \"" + song.id + "\" cannot be started");
        ISceneLoading::End();
        co_return;
    }
    level->gameDifficultMode = mode;
    if (!song.isIncludeInBuild) {
        co_await IMapDelivery::Current().CheckAndDownloadMap(song, false, false);
        // Success is judged by asking whether the song is loaded after the download, not by a
        // result of the download call. Songs included in the build skip both steps.
        if (!IMapDelivery::Current().IsLoaded(song)) {
            // Ended here because no scene load follows a failure. On success the overlay is left
            // on for the load that comes next.
            ISceneLoading::End();
            DownloadSongFailPopup(song);
            co_return;  // isChangingScene stays set: the player leaves through the popup
        }
    }
    *ok = true;
}

engine::Routine SceneController::PlaySongRoutine(Song song, GameMode mod, GameDifficulty mode, bool isTryWeek,
                                                 bool isChangeSceneAfterLoaded, std::function<void()> onLoadedSceneCb) {
    bool ok = false;
    co_await PrepareSong(song, mode, &ok);
    LevelController* level = LevelController::ins();
    // The level is fetched again after the preparation and checked along with the result, as the
    // waits may have been long.
    if (!ok || !level) co_return;
    PlayConfirmSound();
    level->StartGame(mod, song.id, isTryWeek);
    // Runs after the game is started but before the game scene begins to load, and also when no
    // scene change was asked for.
    if (onLoadedSceneCb) onLoadedSceneCb();
    if (!isChangeSceneAfterLoaded) co_return;
    const std::string scene = SceneToLoad(LevelController::GetSceneGameName());
    SetScreenOrientation(scene);
    // Activation is not held on this road, so the scene enters as soon as it is loaded.
    sceneLoadOperation = engine::SceneManager::LoadSceneAsync(scene);
    while (!sceneLoadOperation.isDone()) co_yield engine::WaitForNextFrame{};
}

engine::Routine SceneController::PlaySongAndActivateRoutine(Song song, GameMode mod, GameDifficulty mode, bool isTryWeek) {
    bool ok = false;
    co_await PrepareSong(song, mode, &ok);
    LevelController* level = LevelController::ins();
    if (!ok || !level) co_return;
    // The game scene of the mode the song is played in, which PrepareStartGame sets below.
    StartCoroutine(PreloadSceneRoutine(LevelController::GetSceneGameName(mod, level->gameModeChallenge)));
    PlayConfirmSound();
    level->PrepareStartGame(mod, song.id, isTryWeek);
    // Must come after PrepareStartGame: for a player with few launches this releases the scene at
    // once, and the song has to be set up by then.
    AllowActiveScene();
}

void SceneController::DownloadSongFailPopup(const Song& song) {
    if (ICommonPopup::Available()) {
        const std::string country = PrefsStore::GetCountryCode();
        // Puts the ids a player can quote above the text. Song "abc" with country "US" gives the
        // lines "gId: Starcue", "sId: abc" and "cId: US"; the last is left out when the country is
        // unknown.
        std::string message = "<color=#f54900>gId: " + std::string(kProductName) + "\nsId: " + song.id;
        if (!country.empty()) message += "\ncId: " + country;
        message += "</color>\n\n" + ITextTranslator::Text("text_3016",
                                                          "Download song fail, Please turn on internet connection.\n\n"
                                                          "Contact us via discord to request song and feature!");
        // The first button hides the popup and goes home, while the second only opens the link and
        // leaves the popup up. Neither needs a controller, since ChangeScene is static.
        ICommonPopup::ShowPopup(
            "", message, ITextTranslator::Text("text_3014", "OK"),
            [] {
                ICommonPopup::HidePopup();
                ChangeScene(SCENE_HOME());
            },
            ITextTranslator::Text("text_3015", "Contact Us"),
            [] { engine::Services::urlOpener().OpenURL(GameConfig::DISCORD_URL); });
    } else {
        IToastService::Show(ITextTranslator::Text("text_3006", "Download failed"));
        ChangeScene(SCENE_HOME());
    }
    // Sent on both branches, without waiting for the player to answer the popup.
    engine::Services::analytics().DesignEvent("DownloadSongFail:" + song.id, 1);
}

void SceneController::ChangeScene(const std::string& scene) {
    // The name is resolved first so that the orientation fits the scene that really opens,
    // including the mode-select fallback.
    const std::string target = SceneToLoad(scene);
    SetScreenOrientation(target);
    engine::SceneManager::LoadScene(target);
}

void SceneController::SetScreenOrientation(const std::string& scene) {
    engine::Screen::SetOrientation(scene == SCENE_GAME_LANDSCAPE() ? engine::ScreenOrientation::LandscapeLeft
                                                                   : engine::ScreenOrientation::Portrait);
}

bool SceneController::IsSceneCanGetRewardFromBannerAd(const std::string& scene) {
    return Names().CanGetRewardFromBannerAd(scene);
}

std::string SceneController::SceneToLoad(const std::string& scene) {
    if (engine::SceneManager::IsRegistered(scene)) return scene;
    engine::Log::Error("no scene \"" + scene + "\" in this build: the mode select scene opens instead");
    return SCENE_MODE_SELECT();
}

// --- remembered sub-screens --------------------------------------------------------------------

std::string SceneController::SubScreenKey() { return engine::SceneManager::ActiveSceneName() + "subScene"; }

void SceneController::OpenSubScreen(const std::string& name) {
    const std::string key = SubScreenKey();
    std::string screen = name;
    // An empty name only reads the store, so reopening never erases the remembered panel. In a
    // scene named "Home" the key is "HomesubScene".
    if (screen.empty()) screen = engine::KeyValueStore::Default().GetString(key, "");
    else engine::KeyValueStore::Default().SetString(key, screen);
    currentSubScreen = screen;
    if (screen.empty()) return;
    for (const engine::Ref<engine::GameObject>& panel : subScenes) {
        // The first panel with the name is opened and the search ends; other panels are left as
        // they are.
        if (panel && panel->name == screen) {
            panel->SetActive(true);
            return;
        }
    }
}

// Storing an empty name makes the next Start open nothing. The panel itself and currentSubScreen
// are not touched here.
void SceneController::OnCloseSubScreen() { engine::KeyValueStore::Default().SetString(SubScreenKey(), ""); }

void SceneController::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("listTrigger", listTrigger);
    r.Field("delayTimeBeforeLoading", delayTimeBeforeLoading);
    r.Field("currentSubScreen", currentSubScreen);
    r.Field("subScenes", subScenes);
}

}  // namespace starcue

/*
 * Runs the start-up on the home screen: it picks the next scene, loads it in the background, gives
 * the opening advert and the song catalogue limited time, and then lifts the loading display.
 * StartUpRoutine is the main path, and FirstVisitOfProcess may change its target scene and starts
 * the advert request. Callbacks report back through flags such as isOpenAdsDone, which the routine
 * polls. The loaded scene stays held back until EnterGame lets it activate.
 */
#include "menus/HomeController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/PlatformInfo.h"
#include "engine/services/Services.h"
#include "foundation/GameConfig.h"
#include "foundation/OnlineServices.h"
#include "foundation/PrefsStore.h"
#include "foundation/ScreenServices.h"
#include "menus/ContentServices.h"
#include "menus/SettingController.h"
#include "menus/TextTranslator.h"
#include "play/LevelController.h"
#include "songs/AudioManager2.h"

namespace starcue {

void HomeController::Awake() {
    SceneController::Awake();
    SettingController::SettingDefaultLanguage();
}

void HomeController::Start() {
    SceneController::Start();
    SettingController::ApplySetting();
    StartCoroutine(StartUpRoutine());
}

// Runs once per process, as it clears the static flag that leads here. It counts the launch before
// testing for 1, so the very first launch is the one that can go straight into the game.
void HomeController::FirstVisitOfProcess() {
    PrefsStore::IncreasePlayCount();
    if (PrefsStore::GetPlayCount() == 1 && GameConfig::IS_GO_TO_SCENE_GAME_IN_FIRST_TIME == 1) {
        LevelController* level = LevelController::ins();
        if (level && !GameConfig::TUTORIAL_SONG_ID.empty()) {
            const int index = level->GetCurrentSongIndex(GameConfig::TUTORIAL_SONG_ID);
            // A configured song that the catalogue does not hold gives a negative index. The level
            // then keeps its current song and no tutorial dialogue is set pending, but the game
            // scene is still chosen below.
            if (index >= 0) {
                level->currentSongId = index;
                level->gameMode = GameMode::FreePlay;  // on purpose without a list rebuild
                PrefsStore::isTutorialDialogPending = true;
            }
        } else if (level && GameConfig::TUTORIAL_SONG_ID.empty()) {
            // Without a configured song the first launch plays the game state's current one; when
            // that is the tutorial it ends with the tutorial's own dialogue as well.
            const Song* song = level->GetCurrentSong();
            if (song && song->id == Song::TutorialId) PrefsStore::isTutorialDialogPending = true;
        }
        nextScene = LevelController::GetSceneGameName();
    }
    PrefsStore::isFirstHomeVisit = false;
    StartCoroutine(LoadOpenAdsRoutine());
}

engine::Routine HomeController::StartUpRoutine() {
    ISceneLoading::ShowText(TextTranslator::GetCurrentLanguageTextByContentDefault("Loading Config"));
    timeStartLoadGame = engine::Time::realtimeSinceStartup();
    // The default has to be set before FirstVisitOfProcess, which may replace it with the game
    // scene.
    nextScene = SCENE_MODE_SELECT();
    // Later visits request no opening advert, so the flag is set at once and the wait below ends
    // on its first pass.
    if (PrefsStore::isFirstHomeVisit) FirstVisitOfProcess();
    else isOpenAdsDone = true;

    if (PrefsStore::GetCountryCode().empty()) {
        // The answer may come after this screen is gone; the reference is tested so that it is
        // then dropped.
        engine::Ref<HomeController> self(this);
        ICountryLookup::Lookup([self](bool ok, std::string code) {
            if (self) self->OnCountryCodeReceived(ok, code);
        });
    }

    // A scene name from configuration that this build lacks would never load: the mode select.
    nextScene = SceneToLoad(nextScene);
    SetScreenOrientation(nextScene);
    sceneLoadOperation = engine::SceneManager::LoadSceneAsync(nextScene);
    // Activation is held back so that the finished load does not replace the home screen before
    // the player enters.
    sceneLoadOperation.SetAllowSceneActivation(false);
    loadStarted = true;
    // A named wait, so that its condition is not copied inside the co_await (see Routine.h).
    engine::WaitUntil loaded([this] { return sceneLoadOperation.progress() >= 0.9f || sceneLoadOperation.isDone(); });
    co_await loaded;

    timeLoading = 0;
    // With too few launches so far the advert is not waited for: with a threshold of 3, launches 1
    // and 2 skip the wait.
    if (PrefsStore::GetPlayCount() < GameConfig::NUMBER_TIME_PLAY_GAME_CAN_SHOW_OPEN_ADS) isOpenAdsDone = true;
    while (timeLoading < static_cast<float>(GameConfig::TIME_WAIT_LOAD_APP_OPEN_ADS)) {
        // Time is counted in fixed steps, one per pass. With a step of 0.02 and a limit of 4 that
        // is about 200 passes, unless the advert callback sets the flag earlier.
        timeLoading += engine::Time::fixedDeltaTime();
        if (isOpenAdsDone) break;
        co_await engine::WaitForFixedUpdate{};
    }

    IAdvertConsent::Run();

    if (ISongCatalogueDownload::LoaderExists()) {
        ISceneLoading::ShowText(TextTranslator::GetCurrentLanguageTextByContentDefault("Loading Song Data"));
        // The limit counts from the start of the routine, not from here, so time spent on the
        // scene and the advert is taken off. With a limit of 10 seconds and 6 already gone, 4
        // remain; if it has passed already, the wait ends at once.
        const double deadline = timeStartLoadGame + GameConfig::TIME_WAIT_LOAD_SONG_DATA;
        engine::WaitUntil catalogueDone(
            [deadline] { return ISongCatalogueDownload::Downloaded() || engine::Time::realtimeSinceStartup() > deadline; });
        co_await catalogueDone;
    }

    // From here on an advert that finishes loading late is no longer shown, see OnOpenAdsLoaded.
    isLoadingDone = true;
    ISceneLoading::End();

    if (!PrefsStore::IsEngineVersionUnchanged(engine::PlatformInfo::version())) {
        engine::Services::analytics().DesignEvent("Application:Version:" + GameConfig::GAME_VERSION_STR);
    }
    // The game intros are not in the game yet: nothing more to wait for.
}

engine::Routine HomeController::LoadOpenAdsRoutine() {
    engine::Ref<HomeController> self(this);
    IAppOpenAdverts::LoadAds([self] {
        if (self) self->OnOpenAdsLoaded();
    });
    co_await engine::WaitForNextFrame{};
}

void HomeController::LoadAndShowOpenAds() { StartCoroutine(LoadOpenAdsRoutine()); }

void HomeController::OnOpenAdsLoaded() {
    isOpenAdsDone = true;
    // The advert may arrive after the wait gave up. It is shown just while the home scene is
    // active and still loading, so it does not break into a screen the player is already using.
    if (engine::SceneManager::ActiveSceneName() == SCENE_HOME() && !isLoadingDone) IAppOpenAdverts::ShowAdIfAvailable(false);
}

void HomeController::OnCountryCodeReceived(bool ok, const std::string& countryCode) {
    // A failed lookup stores nothing, so an empty code stays empty and the next start-up asks
    // again.
    if (ok) PrefsStore::SetCountryCode(countryCode);
}

void HomeController::EnterGame() {
    isEntered = true;
    // Once the background load has begun, entering just releases it, even if it is still running.
    // Before that there is no operation to release, so the mode select is loaded directly.
    if (loadStarted) {
        sceneLoadOperation.AllowActivation();
        AudioManager2::Instance()->PlaySFX("clickText", "");
        return;
    }
    LoadScene(SCENE_MODE_SELECT());
}

void HomeController::Reflect(engine::Reflector& r) {
    SceneController::Reflect(r);
    r.Method("EnterGame", &HomeController::EnterGame, this);
    r.Method("LoadAndShowOpenAds", &HomeController::LoadAndShowOpenAds, this);
}

}  // namespace starcue

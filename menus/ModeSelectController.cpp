/*
 * Turns clicks on the mode-select screen into a game mode plus a destination. Handlers write the
 * mode into LevelController before they open a panel or load a scene, because the destination
 * reads its mode from there. Panels go through OpenSubScreen, scenes through LoadScene, and story
 * plays through PlayCurrentWeek, which starts the song routine and, for a locked week, hands over
 * to an advert whose outcome decides whether the scene changes. The flag isGameStarted ties these
 * paths together: the guards and the play set it, and an advert that was not watched clears it.
 */
#include "menus/ModeSelectController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/AnalyticsEventHub.h"
#include "foundation/GameConfig.h"
#include "foundation/OnlineServices.h"
#include "foundation/ScreenServices.h"
#include "foundation/SingletonSlot.h"
#include "menus/FreePlayController.h"
#include "menus/SelectMode.h"
#include "menus/TextTranslator.h"
#include "menus/WeekSelect.h"
#include "play/LevelController.h"
#include "songs/AudioManager2.h"

namespace starcue {

namespace {

void Navigate(const std::string& name) { AnalyticsEventHub::Instance().NavigationMenuEvents().OnClick(name); }

void ConfirmSound() { AudioManager2::Instance()->PlaySFX("confirmMenu", ""); }

// Goes through SetGameMode, unlike OnClickFoodMode, which writes the field directly. Without a
// LevelController the mode is silently left alone.
void SetMode(GameMode mode) {
    if (LevelController* level = LevelController::ins()) level->SetGameMode(mode);
}

}  // namespace

// Reads the slot that Awake fills; the pointer is borrowed, so callers must not delete it.
ModeSelectController* ModeSelectController::ins() { return singleton_detail::InstanceOf<ModeSelectController>().get(); }

// The slot is filled here and not in Start, so that other objects can find the controller by the
// time their own Start runs. The event id is emptied on every entry to the screen.
void ModeSelectController::Awake() {
    SceneController::Awake();
    singleton_detail::InstanceOf<ModeSelectController>().Reset(this);
    if (LevelController* level = LevelController::ins()) level->eventId.clear();
}

void ModeSelectController::Start() {
    SceneController::Start();
    ISceneLoading::End();
    // SceneController::Start has run by now. If a panel is already open, OpenSubScreen has dealt
    // with its mode, and the StoryMode default must not overwrite it.
    if (currentSubScreen.empty()) SetMode(GameMode::StoryMode);
    if (gCharacterButton) gCharacterButton->SetActive(GameConfig::IS_SHOW_CHARCTER_SELECTION > 0);
}

// Works in two passes around the base call: first the mode, then the objects to show. An empty
// name means the remembered panel, looked up under the active scene's name followed by "subScene";
// the base class still receives the name as it was passed in.
void ModeSelectController::OpenSubScreen(const std::string& name) {
    // The panel's mode is set before the panel shows, so that it opens in its own mode.
    const std::string screen =
        name.empty() ? engine::KeyValueStore::Default().GetString(engine::SceneManager::ActiveSceneName() + "subScene", "") : name;
    // SUBSCENE_CHARACTER_TEST and SUBSCENE_CHALLENGE have no branch in either pass; their click
    // handlers set the mode before they call this method. A new panel that needs its own mode or
    // list needs a branch in both chains.
    if (screen == SUBSCENE_STORY_MODE || screen == SUBSCENE_STORY_MODE_NOTE_UP) {
        SetMode(screen == SUBSCENE_STORY_MODE ? GameMode::StoryMode : GameMode::StoryModeNoteUp);
    } else if (screen == SUBSCENE_FREE_PLAY) {
        SetMode(GameMode::FreePlay);
    } else if (screen == SUBSCENE_FREE_PLAY_LANDSCAPE) {
        SetMode(GameMode::FreePlayLandscape);
    } else if (screen == SUBSCENE_TWO_CROONER) {
        SetMode(GameMode::TwoCrooner);
    } else if (screen == SUBSCENE_PRACTICE_FREE_PLAY) {
        // A result of 0 from rfind with start 0 means that the name begins with the prefix. The
        // rest of the name is the search text, and the search runs in the plain FreePlay list.
        SetMode(GameMode::PracticeFreePlay);
    } else if (screen.rfind(FreePlayController::kSearchPrefix, 0) == 0) {
        SetMode(GameMode::FreePlay);
    }
    SceneController::OpenSubScreen(name);
    if (achievement) achievement->SetActive(false);
    // The confirm sound belongs to the story panels only; the list panels open without it.
    if (screen == SUBSCENE_STORY_MODE || screen == SUBSCENE_STORY_MODE_NOTE_UP) {
        ConfirmSound();
        if (weekSelect) weekSelect->gameObject()->SetActive(true);
    } else if (screen == SUBSCENE_FREE_PLAY) {
        ShowList(freePlayController);
    } else if (screen == SUBSCENE_FREE_PLAY_LANDSCAPE) {
        ShowList(freePlayLandscapeController);
    } else if (screen == SUBSCENE_TWO_CROONER) {
        ShowList(freePlayTwoCroonerController);
    } else if (screen == SUBSCENE_PRACTICE_FREE_PLAY) {
        ShowList(practiceFreePlayController);
    } else if (screen.rfind(FreePlayController::kSearchPrefix, 0) == 0) {
        // The list is made active before its search routine is started on it. For the prefix
        // followed by "abc", SearchSong receives "abc".
        ShowList(freePlayController);
        if (freePlayController) {
            freePlayController->StartCoroutine(
                freePlayController->SearchSong(screen.substr(std::string(FreePlayController::kSearchPrefix).size())));
        }
        // Only the search branch closes the sub-screen again, after the search has been started.
        OnCloseSubScreen();
    }
}

// A list that is not assigned is skipped, so a scene need not contain all of them.
void ModeSelectController::ShowList(const engine::Ref<FreePlayController>& list) {
    if (list) list->gameObject()->SetActive(true);
}

// --- guards -----------------------------------------------------------------------------------------

bool ModeSelectController::GuardA() {
    // With MODE_SELECT_3 at 0 the first click sets the flag and a second one is refused. At 1 the
    // flag stays clear, so one panel after another can be opened. The callers choose between scene
    // and panel by the same test, and the two must stay in step: a panel opened with the flag set
    // would leave the guarded buttons dead.
    if (isGameStarted) return false;
    if (GameConfig::MODE_SELECT_3 < 1) isGameStarted = true;
    return true;
}

// Used where the click always leaves the screen, so the flag is set without looking at
// MODE_SELECT_3.
bool ModeSelectController::GuardB() {
    if (isGameStarted) return false;
    isGameStarted = true;
    return true;
}

// The choice lives in this scene's selectMode, so it has to be copied to the game state before
// another scene is loaded. Without a selectMode the stored difficulty stays.
void ModeSelectController::CopyDifficulty() {
    LevelController* level = LevelController::ins();
    if (level && selectMode) level->gameDifficultMode = selectMode->currentDifficultMode;
}

// --- mode buttons -----------------------------------------------------------------------------------

void ModeSelectController::OnClickStoryMode() {
    // The story buttons pass no guard and set no mode themselves; OpenSubScreen does that from the
    // panel name.
    Navigate("StoryMode");
    OpenSubScreen(SUBSCENE_STORY_MODE);
}

void ModeSelectController::OnClickStoryModeNoteUp() {
    Navigate("NoteUp");
    OpenSubScreen(SUBSCENE_STORY_MODE_NOTE_UP);
}

// The guard comes first so that a refused click changes neither mode nor difficulty and reports no
// navigation. The mode is set here as well as in OpenSubScreen because the LoadScene path never
// gets there.
void ModeSelectController::OpenListOrPanel(GameMode mode, const std::string& panel, const std::string& scene,
                                           const std::string& navName) {
    if (!GuardA()) return;
    CopyDifficulty();
    SetMode(mode);
    Navigate(navName);
    if (GameConfig::MODE_SELECT_3 < 1) LoadScene(scene);
    else OpenSubScreen(panel);
}

void ModeSelectController::OnClickFreePlay() {
    OpenListOrPanel(GameMode::FreePlay, SUBSCENE_FREE_PLAY, SCENE_LEVEL_SELECT(), "FreePlay");
}

void ModeSelectController::OnClickFreePlayLandscape() {
    OpenListOrPanel(GameMode::FreePlayLandscape, SUBSCENE_FREE_PLAY_LANDSCAPE, SCENE_LEVEL_SELECT_LANDSCAPE(), "FreePlayLandscape");
}

void ModeSelectController::OnClickFreePlayTwoCrooner() {
    OpenListOrPanel(GameMode::TwoCrooner, SUBSCENE_TWO_CROONER, SCENE_LEVEL_SELECT_TWO_CROONER(), "TwoCrooner");
}

void ModeSelectController::OnClickCharacterTestMode() {
    OpenListOrPanel(GameMode::CharacterTest, SUBSCENE_CHARACTER_TEST, SCENE_LEVEL_SELECT_CHARACTER_TEST(), "Character test");
}

// Shares its scene with OnClickFreePlay, so only the mode set beforehand tells the two apart.
void ModeSelectController::OnClickPracticeFreePlay() {
    OpenListOrPanel(GameMode::PracticeFreePlay, SUBSCENE_PRACTICE_FREE_PLAY, SCENE_LEVEL_SELECT(), "PracticeFreePlay");
}

// Same course as OpenListOrPanel but without CopyDifficulty: the difficulty in the game state is
// left as it is.
void ModeSelectController::OnChallengeMenuClicked() {
    if (!GuardA()) return;
    SetMode(GameMode::Challenge);
    Navigate("Challenge");
    if (GameConfig::MODE_SELECT_3 < 1) LoadScene(SCENE_CHALLENGE());
    else OpenSubScreen(SUBSCENE_CHALLENGE);
}

// For modes that have no panel here: MODE_SELECT_3 plays no part and the scene is always loaded.
void ModeSelectController::LeaveFor(GameMode mode, const std::string& scene, const std::string& navName) {
    if (!GuardB()) return;
    CopyDifficulty();
    SetMode(mode);
    Navigate(navName);
    LoadScene(scene);
}

void ModeSelectController::OnClickFreePlayShottingGame() {
    LeaveFor(GameMode::FreePlayShottingGame, SCENE_LEVEL_SELECT_SHOTTING_GAME(), "Shotting");
}

void ModeSelectController::OnClickFreePlayLeapline() { LeaveFor(GameMode::LeaplineFreePlay, SCENE_LEVEL_SELECT_LEAPLINE(), "Leapline"); }

void ModeSelectController::OnClickCharacterTestV2Mode() {
    LeaveFor(GameMode::CharacterTestV2, SCENE_LEVEL_SELECT_CHARACTER_TEST_V2(), "Character test V2");
}

// Skips the song lists and goes straight to the game scene. GetSceneGameName takes no mode as an
// argument, so gameMode is written before it is called.
void ModeSelectController::OnClickFoodMode() {
    if (!GuardB()) return;
    if (LevelController* level = LevelController::ins()) level->gameMode = GameMode::Food;  // no list rebuild
    Navigate("Food Mode");
    AudioManager2::Instance()->StopBGM();
    ConfirmSound();
    ISceneLoading::Start();
    LoadScene(LevelController::GetSceneGameName());
}

void ModeSelectController::OnClickEvent(const std::string& sceneName) {
    Navigate("OnClickEvent_" + sceneName);
    LoadScene(sceneName);
}

void ModeSelectController::OnClickHome() { LoadScene(SCENE_HOME()); }

void ModeSelectController::OnClickBackToModes() {
    OnCloseSubScreen();
    LoadScene(SCENE_MODE_SELECT());
}

// --- the story panel --------------------------------------------------------------------------------

void ModeSelectController::PlayCurrentWeek(bool isTryWeek, bool isAllowActiveScene, std::function<void()> onLoadedSceneCb) {
    // The play is wrapped in a lambda because the network check may answer later. Everything is
    // captured by value, and the reference is tested first in case this screen has gone by then.
    engine::Ref<ModeSelectController> self(this);
    auto play = [self, isTryWeek, isAllowActiveScene, onLoadedSceneCb] {
        if (!self) return;
        LevelController* level = LevelController::ins();
        // The week is read when the play really starts, not at the click. Without a
        // LevelController the list is empty, so the return below also protects the later uses of
        // level.
        const std::vector<Song> songs = level ? level->GetWeekSong(level->currentWeek) : std::vector<Song>{};
        if (songs.empty()) {
            engine::Log::Error("week " + std::to_string(level ? level->currentWeek : -1) + " has no song to play");
            return;
        }
        AudioManager2::Instance()->StopBGM();
        ConfirmSound();
        ISceneLoading::Start();
        // Set only once a song is found, so a week without songs leaves the buttons usable.
        self->isGameStarted = true;
        // The choice on screen wins over the stored difficulty and is handed to the routine
        // directly, without going through CopyDifficulty.
        const GameDifficulty difficulty = self->selectMode ? self->selectMode->currentDifficultMode : level->gameDifficultMode;
        self->StartCoroutine(
            self->PlaySongRoutine(songs.front(), level->gameMode, difficulty, isTryWeek, isAllowActiveScene, onLoadedSceneCb));
        engine::Services::analytics().DesignEvent("StoryMode:PlaySong:" + songs.front().id);
    };
    // Only the value 1 asks for the check; any other value plays at once, even offline.
    if (GameConfig::MUST_CHECK_NETWORK_BEFORE_PLAY_SONG != 1) {
        play();
        return;
    }
    INetworkCheck::Check([play](bool connected) {
        if (connected) play();
        else IToastService::Show(TextTranslator::GetCurrentLanguageText("text_3001", "No ads or network is not available, please try again later"));
    });
}

// The week must be unlocked in the current mode, so story and note-up progress are asked for
// separately. The start time is taken before PlayCurrentWeek and therefore also before any wait
// for the network check.
void ModeSelectController::OnClickStartStoryMode() {
    if (isGameStarted) return;
    LevelController* level = LevelController::ins();
    if (!level || !level->IsWeekUnlocked(level->gameMode, level->currentWeek)) return;
    level->timeStartLoadGame = static_cast<float>(engine::Time::realtimeSinceStartup());
    PlayCurrentWeek(false, true, {});
}

// Prepares the play with isAllowActiveScene false, so the game scene waits while the advert is
// shown; the change of scene comes from OnUnlockWeekAdRewarded. isTryWeek is false because the
// week will really be unlocked by then.
void ModeSelectController::OnClickUnlockWeekWithAds() {
    Navigate("Try week");
    AudioManager2::Instance()->StopBGM();
    engine::Ref<ModeSelectController> self(this);
    PlayCurrentWeek(false, false, [self] {
        if (self) self->ShowUnlockWeekAd();
    });
}

// With UNLOCK_WEEK at 1 the advert unlocks the week for good; at 0 the play is prepared as a try
// and the week stays locked.
void ModeSelectController::OnClickTryWeekWithAds() {
    if (GameConfig::UNLOCK_WEEK > 0) {
        OnClickUnlockWeekWithAds();
        return;
    }
    AudioManager2::Instance()->StopBGM();
    engine::Ref<ModeSelectController> self(this);
    PlayCurrentWeek(true, false, [self] {
        if (self) self->ShowTryWeekAd();
    });
    Navigate("Try week");
}

void ModeSelectController::ShowUnlockWeekAd() { ShowWeekAd(&ModeSelectController::OnUnlockWeekAdRewarded); }

void ModeSelectController::ShowTryWeekAd() { ShowWeekAd(&ModeSelectController::OnTryWeekAdRewarded); }

// Both adverts share their handling of failure and differ only in the member function run on a
// reward. The callbacks may come after this screen has gone, so each tests its reference first.
void ModeSelectController::ShowWeekAd(void (ModeSelectController::*onRewarded)()) {
    engine::Ref<ModeSelectController> self(this);
    IAdvertService::RewardedAd(
        [self, onRewarded] {
            if (self) (self.get()->*onRewarded)();
        },
        [self] {
            if (self) self->OnWeekAdNotWatched("text_3001", "No ads or network is not available, please try again later");
        },
        [self] {
            if (self) self->OnWeekAdNotWatched("text_3002", "This ad is skipped");
        });
}

// Week 4 in StoryModeNoteUp with the try names gives "WeekSelect:NoteUpTryWeek:4"; any other mode
// uses the story name. Without a LevelController the week is given as 0.
std::string ModeSelectController::WeekEvent(const char* storyName, const char* noteUpName) const {
    const LevelController* level = LevelController::ins();
    const bool noteUp = level && level->gameMode == GameMode::StoryModeNoteUp;
    return std::string("WeekSelect:") + (noteUp ? noteUpName : storyName) + ":" + std::to_string(level ? level->currentWeek : 0);
}

// The week is unlocked before the scene changes, in the mode being played, so story and note-up
// weeks are unlocked apart.
void ModeSelectController::OnUnlockWeekAdRewarded() {
    isGameStarted = true;
    engine::Services::analytics().DesignEvent(WeekEvent("UnlockWeek", "NoteUpUnlockWeek"));
    LevelController* level = LevelController::ins();
    if (!level) return;
    level->UnlockWeek(level->currentWeek, level->gameMode);
    ChangeScene(LevelController::GetSceneGameName());
}

// Changes the scene without calling UnlockWeek, so the week needs another advert next time.
void ModeSelectController::OnTryWeekAdRewarded() {
    isGameStarted = true;
    engine::Services::analytics().DesignEvent(WeekEvent("TryWeek", "NoteUpTryWeek"));
    ChangeScene(LevelController::GetSceneGameName());
}

// Undoes what PlayCurrentWeek began: the flag that blocks the guarded buttons and the loading
// display. isChangingScene is cleared as well, so that a later scene change is not taken for one
// still under way.
void ModeSelectController::OnWeekAdNotWatched(const char* textId, const char* english) {
    isGameStarted = false;
    isChangingScene = false;
    ISceneLoading::End();
    IToastService::Show(TextTranslator::GetCurrentLanguageText(textId, english));
}

// The base class registers its members first. The handlers are registered under their names as
// strings, so renaming one means changing its string and whatever refers to it. The advert steps
// are left out, since they are reached through callbacks.
void ModeSelectController::Reflect(engine::Reflector& r) {
    SceneController::Reflect(r);
    r.Field("selectMode", selectMode);
    r.Field("weekSelect", weekSelect);
    r.Field("gCharacterButton", gCharacterButton);
    r.Field("achievement", achievement);
    r.Field("freePlayController", freePlayController);
    r.Field("freePlayLandscapeController", freePlayLandscapeController);
    r.Field("freePlayTwoCroonerController", freePlayTwoCroonerController);
    r.Field("practiceFreePlayController", practiceFreePlayController);
    r.Method("OnClickStoryMode", &ModeSelectController::OnClickStoryMode, this);
    r.Method("OnClickStoryModeNoteUp", &ModeSelectController::OnClickStoryModeNoteUp, this);
    r.Method("OnClickFreePlay", &ModeSelectController::OnClickFreePlay, this);
    r.Method("OnClickFreePlayLandscape", &ModeSelectController::OnClickFreePlayLandscape, this);
    r.Method("OnClickFreePlayTwoCrooner", &ModeSelectController::OnClickFreePlayTwoCrooner, this);
    r.Method("OnClickCharacterTestMode", &ModeSelectController::OnClickCharacterTestMode, this);
    r.Method("OnClickPracticeFreePlay", &ModeSelectController::OnClickPracticeFreePlay, this);
    r.Method("OnChallengeMenuClicked", &ModeSelectController::OnChallengeMenuClicked, this);
    r.Method("OnClickFreePlayShottingGame", &ModeSelectController::OnClickFreePlayShottingGame, this);
    r.Method("OnClickFreePlayLeapline", &ModeSelectController::OnClickFreePlayLeapline, this);
    r.Method("OnClickCharacterTestV2Mode", &ModeSelectController::OnClickCharacterTestV2Mode, this);
    r.Method("OnClickFoodMode", &ModeSelectController::OnClickFoodMode, this);
    r.Method("OnClickEvent", &ModeSelectController::OnClickEvent, this);
    r.Method("OnClickHome", &ModeSelectController::OnClickHome, this);
    r.Method("OnClickBackToModes", &ModeSelectController::OnClickBackToModes, this);
    r.Method("OnClickStartStoryMode", &ModeSelectController::OnClickStartStoryMode, this);
    r.Method("OnClickUnlockWeekWithAds", &ModeSelectController::OnClickUnlockWeekWithAds, this);
    r.Method("OnClickTryWeekWithAds", &ModeSelectController::OnClickTryWeekWithAds, this);
}

}  // namespace starcue

/*
 * Drives a song screen by handing tab numbers and search text to a ListSongController, and keeps a
 * queue of unlocked songs to announce. Start sets the mode, loads the default tab and only then
 * marks the screen as started. From then on OnEnable goes through OpenSubScreen, which either
 * starts a search or reloads the default tab. For the unlock panel, checkAndShowUnlockSong shows
 * one song, and hideUnlockSongScreen clears it and asks for the next.
 */
#include "menus/FreePlayController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/InputField.h"
#include "foundation/ScreenServices.h"
#include "menus/ListSongController.h"
#include "menus/SongUI.h"
#include "menus/TabHeader.h"
#include "play/GameStaticSongs.h"
#include "play/LevelController.h"

namespace starcue {

namespace {

void Mark(const engine::Ref<TabHeader>& tab, bool on) {
    if (tab) tab->setActive(on);
}

}  // namespace

void FreePlayController::Start() {
    SceneController::Start();
    if (LevelController* level = LevelController::ins()) {
        level->eventId.clear();
        level->SetGameMode(gameMode);
    }
    // No force is needed here: lastTab starts at -1, so a default tab of 1 counts as a change and
    // loads.
    selectListSong(headerTabDefault, false);
    ISceneLoading::End();
    started = true;
}

void FreePlayController::OnEnable() {
    // Before Start has run there is no mode or tab to return to, so enabling does nothing. Later
    // enablings bring the screen back to its default tab or to a waiting search.
    if (started) OpenSubScreen("");
}

void FreePlayController::OpenSubScreen(const std::string& name) {
    SceneController::OpenSubScreen(name);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // search_abc passes and yields abc. The text is copied out before OnCloseSubScreen runs.
    if (currentSubScreen.rfind(kSearchPrefix, 0) == 0) {
        StartCoroutine(SearchSong(currentSubScreen.substr(std::string(kSearchPrefix).size())));
        OnCloseSubScreen();
        return;
    }
    selectListSong(headerTabDefault, true);
}

// The text is taken by value because the routine goes on after a wait, when the caller's string
// may no longer exist.
engine::Routine FreePlayController::SearchSong(std::string text) {
    co_await engine::WaitForFixedUpdate{};
    if (!listSongController) co_return;
    // Setting the text silently keeps the field's own change event from firing, so the search runs
    // once, through the call below.
    if (listSongController->searchInputField) listSongController->searchInputField->SetTextWithoutNotify(text);
    listSongController->searchSongValueChange();
}

void FreePlayController::selectListSong(int tab, bool force) {
    if (tab == lastTab && !force) return;
    lastTab = tab;
    if (!listSongController) return;
    listSongController->PrepareListSong();
    switch (tab) {
        case ListSongController::ALL_SONGS: break;
        case ListSongController::FAVOURITE_SONGS: MarkTabs(tab); break;
        case ListSongController::YOUTUBE_SONGS: MarkTabs(tab); break;
        case ListSongController::NEWS_SONGS: MarkTabs(tab); break;
        default: return;
    }
    listSongController->loadListSong(tab, true);
}

void FreePlayController::MarkTabs(int tab) {
    Mark(tabAllSongs, false);
    Mark(tabFavoriteSongs, tab == ListSongController::FAVOURITE_SONGS);
    Mark(tabYoutubeSongs, tab == ListSongController::YOUTUBE_SONGS);
    Mark(tabNewsSongs, tab == ListSongController::NEWS_SONGS);
}

void FreePlayController::OnBackButtonClick() { LoadScene(SCENE_MODE_SELECT()); }

void FreePlayController::checkAndShowUnlockSong() {
    engine::Log::Info("unlockSongID :: " + unlockSongID);
    if (unlockSongID.empty()) {
        if (unlockSongList.empty()) return;
        // This has to be a copy, since erasing the front element would leave a reference to it
        // dangling.
        const std::string first = unlockSongList.front();
        unlockSongList.erase(unlockSongList.begin());
        if (const Song* song = GameStaticSongs::getSongByID(first)) {
            unlockSongID = first;
            if (unlockSongUI) unlockSongUI->updateInfo(*song);
            ShowUnlockPanel();
        }
        return;
    }
    if (!listSongController) return;
    if (const Song* song = listSongController->getSongByID(unlockSongID)) {
        if (unlockSongUI) unlockSongUI->updateInfo(*song);
        ShowUnlockPanel();
    }
}

void FreePlayController::ShowUnlockPanel() {
    if (!unlockSongScreen) return;
    unlockSongScreen->SetActive(true);
    // The scale is set to zero first so that the panel grows from nothing to full size in half a
    // second each time it opens.
    unlockSongScreen->transform()->SetLocalScale({0, 0, 0});
    engine::TweenScale(unlockSongScreen->transform(), 1.f, 0.5f).SetTarget(unlockSongScreen.get());
}

void FreePlayController::hideUnlockSongScreen() {
    if (unlockSongScreen) unlockSongScreen->SetActive(false);
    // Clearing the id comes before the next check; otherwise the check would find the same song
    // and open the panel again. With songs x and y queued, closing x shows y, and closing y finds
    // nothing left.
    unlockSongID.clear();
    checkAndShowUnlockSong();
}

void FreePlayController::Reflect(engine::Reflector& r) {
    SceneController::Reflect(r);
    r.Field("unlockSongScreen", unlockSongScreen);
    r.Field("tabAllSongs", tabAllSongs);
    r.Field("tabNewsSongs", tabNewsSongs);
    r.Field("tabFavoriteSongs", tabFavoriteSongs);
    r.Field("tabYoutubeSongs", tabYoutubeSongs);
    r.Field("unlockSongUI", unlockSongUI);
    r.Field("listSongController", listSongController);
    r.Field("unlockSongList", unlockSongList);
    r.Field("headerTabDefault", headerTabDefault);
    r.Field("gameMode", gameMode);
    r.Method("OnBackButtonClick", &FreePlayController::OnBackButtonClick, this);
    r.Method("hideUnlockSongScreen", &FreePlayController::hideUnlockSongScreen, this);
    r.Method("checkAndShowUnlockSong", &FreePlayController::checkAndShowUnlockSong, this);
}

}  // namespace starcue

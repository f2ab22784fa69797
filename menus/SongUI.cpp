/*
 * Fills a song's row in a list and carries out its buttons: play, unlock by adverts or coins,
 * download, favourite and options. SetInfo stores the song that the later actions rely on, and
 * UpdateLockView switches the row between its locked and unlocked look. Playing runs from Play
 * through the map check, the optional network check and StartSong to LeaveForGameScene, which
 * waits, may show an interstitial and then loads the scene. The unlock paths go through the same
 * map check first. SongDiscAvatar supplies the disc pictures by song id.
 */
#include "menus/SongUI.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/AssetField.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "foundation/ConfiguredAddress.h"
#include "foundation/GameConfig.h"
#include "foundation/GameStatic.h"
#include "foundation/OnlineServices.h"
#include "foundation/PrefsStore.h"
#include "foundation/ScreenServices.h"
#include "foundation/SingletonSlot.h"
#include "foundation/UIObjectUtils.h"
#include "menus/ContentServices.h"
#include "menus/HighScore.h"
#include "menus/ListSongController.h"
#include "menus/SelectMode.h"
#include "menus/SongOptionPopup.h"
#include "menus/TabHeader.h"
#include "menus/TextTranslator.h"
#include "play/LevelController.h"
#include "play/SceneController.h"
#include "songs/AudioManager2.h"
#include "songs/MapDelivery.h"
#include "stage/SelectionPorts.h"
#include "stage/SwapCharacterSelect.h"

namespace starcue {

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    // References that a row's layout leaves unset are skipped, here and in Show, so the filling
    // code can serve layouts that have only some of the parts.
    if (label) label->text = text;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowStars(const std::vector<engine::Ref<engine::GameObject>>& stars, int count) {
    // With three stars and a count of 2, indexes 0 and 1 are shown and 2 is hidden. The index is
    // cast to int so that a negative count hides them all; compared as unsigned, it would light
    // them all.
    for (size_t i = 0; i < stars.size(); ++i) Show(stars[i], static_cast<int>(i) < count);
}

std::string Text3001() { return TextTranslator::GetCurrentLanguageText("text_3001", "No ads or network is not available, please try again later"); }

}  // namespace

// --- filling -------------------------------------------------------------------------------------

void SongUI::SetInfo(const std::string& indexText, const Song& s, int stars, int adsRemaining, bool isFavorite, bool isUnlocked,
                     int totalAds, ListSongController* /*list*/) {
    // The song and its id come first, because UpdateLockView reads the unlock type and price from
    // song, and the score label and download state depend on them too. hasSong is what later lets
    // PlaySelectedSong go ahead.
    song = s;
    hasSong = true;
    songID = s.id;
    SetText(indexTxt, indexText);
    SetText(songNameTxt, (s.songType == SongType::ADS ? "<color=#00FF00>[ADS]</color>" : "") + s.songName);
    SetText(singerTxt, s.singer);
    ShowStars(Stars, stars);
    if (favoriteStar) favoriteStar->setActive(isFavorite);
    UpdateLockView(isUnlocked, adsRemaining);
    totalNumAdsToUnlock = totalAds;
    HighScore* label = highScore.get();
    if (!label) {
        // A row without an assigned label looks for one at a fixed path among its children. The
        // result serves this call only; highScore itself stays unset.
        if (engine::Transform* child = transform()->Find("UnlockGroup/Highscore")) label = child->gameObject()->GetComponent<HighScore>();
    }
    if (label) label->RefreshInfo(gameMode, songID);
    if (swapCharacterSelect) swapCharacterSelect->Init(s);
    if (downloadButton) {
        const bool present = s.isIncludeInBuild || IMapDelivery::Current().IsDownloaded(s);
        // The button is offered only for a song that is neither built in nor downloaded, while the
        // setting is above 0 and a download queue exists. The loading icon follows the same
        // condition, so it cannot remain on a row whose button is hidden.
        const bool offered = !present && GameConfig::ENABLE_DOWNLOAD_SONG_BUTTON > 0 && ISongDownloadQueue::Available();
        downloadButton->SetActive(offered);
        Show(downloadLoadingIcon, offered && ISongDownloadQueue::IsDownloading(s));
    }
}

void SongUI::SetInfo(const std::string& indexText, const std::string& songName, const std::string& singer, int stars,
                     const std::string& songId, int adsRemaining, bool isFavorite, bool isUnlocked, int totalAds) {
    // This form sets the id but neither song nor hasSong. A row filled only this way is stopped by
    // PlaySelectedSong, and its lock view goes by whatever unlock type song already holds.
    songID = songId;
    SetText(indexTxt, indexText);
    SetText(songNameTxt, songName);
    SetText(singerTxt, singer);
    ShowStars(Stars, stars);
    if (favoriteStar) favoriteStar->setActive(isFavorite);
    UpdateLockView(isUnlocked, adsRemaining);
    totalNumAdsToUnlock = totalAds;
}

void SongUI::updateInfo(const Song& s) {
    SetText(songNameTxt, s.songName);
    SetText(singerTxt, s.singer);
    if (avatar) {
        // Without a SongDiscAvatar in the scene, the row keeps the picture it has.
        if (const SongDiscAvatar* discs = SongDiscAvatar::ins()) {
            avatar->sprite = discs->getAvatar(s.id);
            UIObjectUtils::FitImageHeight(avatar.get());
        }
    }
}

void SongUI::SetVoteNumber(int n) {
    if (numVoteTxt) {
        numVoteTxt->text = std::to_string(n) + " Yêu cầu";
        numVoteTxt->gameObject()->SetActive(true);
    }
    if (rankText) rankText->gameObject()->SetActive(false);
}

void SongUI::AllowSongLeaderboard(std::function<void(const Song&)> onClicked) {
    if (!songLeaderboardButton) return;
    // The button stays hidden when the feature is off or the caller gives no handler, so a visible
    // button has something to call.
    if (GameConfig::IS_ENABLE_SONG_LEADERBOARD == 0 || !onClicked) {
        songLeaderboardButton->gameObject()->SetActive(false);
        return;
    }
    // A row can be set up more than once; without clearing the old listeners, one click would call
    // the handler several times.
    songLeaderboardButton->onClick.RemoveAllListeners();
    engine::Ref<SongUI> self(this);
    songLeaderboardButton->onClick.AddListener([self, onClicked] {
        // The song is read at the click, not captured now, so a row refilled in the meantime
        // passes on its current song.
        if (self) onClicked(self->song);
    });
    // The button follows the high score label: it is hidden while that label's object is inactive,
    // and shown if the row has no label assigned.
    songLeaderboardButton->gameObject()->SetActive(!highScore || highScore->gameObject()->activeSelf());
}

// Switches all lock-dependent parts together, so callers need not know the previous state.
// adsRemaining matters only for a locked row. Background colour 0 stands for locked and 1 for
// unlocked; if the list is too short, the colour is left as it was.
void SongUI::UpdateLockView(bool isUnlocked, int adsRemaining) {
    const auto colour = [this](size_t i) {
        if (mainBackground && i < backgroundColor.size()) mainBackground->color = backgroundColor[i];
    };
    if (isUnlocked) {
        Show(unlockGroup, true);
        Show(unlockByCoinObject, false);
        Show(unlockButton, false);
        Show(iconLock, false);
        if (favoriteStar) favoriteStar->gameObject()->SetActive(true);
        colour(1);
        if (tabHeader) tabHeader->gameObject()->SetActive(true);
    } else {
        Show(unlockGroup, false);
        Show(iconLock, true);
        if (favoriteStar) favoriteStar->gameObject()->SetActive(false);
        colour(0);
        if (tabHeader) tabHeader->gameObject()->SetActive(false);
        // A type of ALL offers both ways, but the coin way also needs the coin system switched on.
        // A BY_COIN song with coins switched off therefore shows neither button, just the lock.
        const bool byAds = song.unlockType == SongUnlockType::ALL || song.unlockType == SongUnlockType::BY_ADS;
        const bool byCoin = GameConfig::IS_COIN_SYSTEM_ENABLED >= 1 &&
                            (song.unlockType == SongUnlockType::ALL || song.unlockType == SongUnlockType::BY_COIN);
        Show(unlockButton, byAds);
        SetText(numAdsRemainText, "x" + std::to_string(adsRemaining));
        Show(unlockByCoinObject, byCoin);
        SetText(numCoinNeedText, std::to_string(song.GetCoinUnlockPrice()));
    }
    Show(songOption, isUnlocked);
}

void SongUI::OnEnable() {
    // An empty id means the row has not been filled yet. Otherwise the stars are read afresh each
    // time the row is enabled, replacing the count that SetInfo was given.
    if (!songID.empty()) ShowStars(Stars, GameStatic::getHighScoreStar(songID));
}

// --- play --------------------------------------------------------------------------------------------

void SongUI::Play() {
    // An advert row has no map to fetch and no game to start, so it leaves here, before the
    // loading path.
    if (song.songType == SongType::ADS) {
        OpenAdvertSongAddress();
        return;
    }
    if (LevelController* level = LevelController::ins()) level->timeStartLoadGame = static_cast<float>(engine::Time::realtimeSinceStartup());
    engine::Ref<SongUI> self(this);
    // The continuation may run long after the click, when the map has been downloaded, so the row
    // is tested first. The start time is kept in LevelController and serves here to log how long
    // the check took.
    StartCoroutine(CheckAndDownloadMapCor([self] {
        if (!self) return;
        const LevelController* level = LevelController::ins();
        const double since = level ? engine::Time::realtimeSinceStartup() - level->timeStartLoadGame : 0.0;
        engine::Log::Info("Time CheckAndDownloadMapData : " + std::to_string(since));
        self->PlaySelectedSong();
    }));
}

void SongUI::OpenAdvertSongAddress() {
    // The address is looked for in three places: the song itself, then the first advert song of
    // the same weekId that has one, then the configured default. If all are empty, nothing is
    // opened.
    std::string address = song.songAdsUrl;
    if (address.empty()) {
        if (const LevelController* level = LevelController::ins(); level && level->songDataAds) {
            for (const Song& advertSong : level->songDataAds->listSong) {
                if (advertSong.weekId == song.weekId && !advertSong.songAdsUrl.empty()) {
                    address = advertSong.songAdsUrl;
                    break;
                }
            }
        }
    }
    if (address.empty()) address = GameConfig::DEFAULT_SONG_ADS_TARGET_URL;
    if (address.empty()) {
        engine::Log::Warning("advert song " + song.id + " has no address to open");
        return;
    }
    // Catalogue data: only an absolute https address is handed to the browser.
    ConfiguredAddress::Open(address);
}

engine::Routine SongUI::CheckAndDownloadMapCor(std::function<void()> onReady) {
    // A built-in song continues at once, with no loading screen and no delay, so onReady must not
    // assume that the loading screen is up.
    if (song.isIncludeInBuild) {
        onReady();
        co_return;
    }
    ISceneLoading::Start();
    co_await engine::WaitForSeconds(0.5f);
    co_await IMapDelivery::Current().CheckAndDownloadMap(song, true, true);
    // Success is judged by whether the map is loaded after the wait. onReady runs only in that
    // case; a failure shows the popup and takes the loading screen down.
    if (IMapDelivery::Current().IsLoaded(song)) {
        onReady();
        // Asked only after onReady has run, so a row can keep the loading screen up over what
        // onReady has started.
        if (HideLoadingAfterReady()) ISceneLoading::End();
    } else {
        SceneController::DownloadSongFailPopup(song);
        ISceneLoading::End();
    }
}

void SongUI::PlaySelectedSong() {
    if (!hasSong) {
        engine::Log::Error("Song :: " + songID + " undefined!!!");
        return;
    }
    CheckNetworkThenStart();
}

void SongUI::CheckNetworkThenStart() {
    // Only the value 1 turns the check on; with any other setting the song starts straight away.
    if (GameConfig::MUST_CHECK_NETWORK_BEFORE_PLAY_SONG != 1) {
        StartSong();
        return;
    }
    engine::Ref<SongUI> self(this);
    INetworkCheck::Check([self](bool connected) {
        if (!self) return;
        if (!connected) {
            IToastService::Show(Text3001());
            return;
        }
        self->StartSong();
    });
}

GameDifficulty SongUI::SelectedDifficulty() const {
    // The row's own selector wins. Without one, the difficulty already in the game state is kept,
    // and normal is used only when there is no game state either.
    if (selectMode) return selectMode->currentDifficultMode;
    const LevelController* level = LevelController::ins();
    return level ? level->gameDifficultMode : GameDifficulty::normal;
}

void SongUI::StartSong() {
    // Any noteDirection other than 0 selects the note-up mode.
    StartGameInMode(noteDirection != 0 ? GameMode::FreePlayNoteUp : GameMode::FreePlay, "FreePlay:PlaySong:");
}

// Practice rows start in their own gameMode, so noteDirection has no influence here.
void PracticeSongUI::StartSong() { StartGameInMode(gameMode, "PracticeFreePlay:PlaySong:"); }

void SongUI::StartGameInMode(GameMode mode, const std::string& eventPrefix) {
    LevelController* level = LevelController::ins();
    if (!level) {
        engine::Log::Error("no game state: song \"" + songID + "\" cannot be started");
        return;
    }
    // Difficulty and swap are stored before StartGame, and the departure begins only after it, so
    // the scene is loaded with the game state already set.
    level->gameDifficultMode = SelectedDifficulty();
    level->isSwapCharacter = swapCharacterSelect && swapCharacterSelect->isSwapCharacter;
    level->StartGame(mode, songID, false);
    engine::Ref<SongUI> self(this);
    LeaveForGameScene(*this, eventPrefix + songID, [self] {
        if (self) self->LoadGameScene();
    });
}

// Shared by the rows and the options popup. The caller passes the component that is to run the
// waiting coroutine and a callback that does the actual load. The analytics event is sent right
// after the coroutine is started and does not wait for the scene.
void SongUI::LeaveForGameScene(engine::Component& host, const std::string& analyticsEvent, std::function<void()> loadGameScene) {
    AudioManager2::Instance()->StopBGM();
    AudioManager2::Instance()->PlaySFX("confirmMenu", "");
    ISceneLoading::Start();
    host.StartCoroutine(WaitThenLoad(std::move(loadGameScene)));
    engine::Services::analytics().DesignEvent(analyticsEvent);
}

// The callback is taken by value: the coroutine outlives the call that started it, and a reference
// would dangle after the first wait.
engine::Routine SongUI::WaitThenLoad(std::function<void()> load) {
    co_await engine::WaitForSeconds(GameConfig::ANIM_TIME);
    // The launch counter counts app launches: new players go in without an interstitial.
    if (PrefsStore::GetPlayCount() < GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS) {
        load();
        co_return;
    }
    // The load has to run once whatever becomes of the advert. If none was shown, the first
    // callback loads; if one was, it does nothing and leaves the load to the second callback.
    IAdvertService::Interstitial(
        false,
        [load](bool shown) {
            if (!shown) load();
        },
        [load] { load(); });
}

void SongUI::LoadGameScene() { StartCoroutine(LoadSceneWithProgress(LevelController::GetSceneGameName())); }

engine::Routine SongUI::LoadSceneWithProgress(std::string scene) {
    // SceneToLoad may map the name to another scene, so both the orientation and the load use its
    // result, and the orientation is set before loading begins. The name is taken by value because
    // it must survive the coroutine's waits.
    const std::string target = SceneController::SceneToLoad(scene);
    SceneController::SetScreenOrientation(target);
    engine::AsyncOperation load = engine::SceneManager::LoadSceneAsync(target);
    while (!load.isDone()) {
        // The cast drops the fraction: a progress of 0.5 shows "50%" and 0.999 shows "99%".
        ISceneLoading::ShowText(std::to_string(static_cast<int>(load.progress() * 100.f)) + "%");
        co_await engine::WaitForNextFrame{};
    }
}

// --- unlocks -----------------------------------------------------------------------------------------

void SongUI::viewAdsToUnlock() {
    engine::Ref<SongUI> self(this);
    // The map is fetched before the advert, so the player does not watch one for a song that then
    // cannot be loaded.
    StartCoroutine(CheckAndDownloadMapCor([self] {
        if (self) self->WatchAdToUnlock();
    }));
}

void SongUI::WatchAdToUnlock() {
    if (GameConfig::AUTO_PLAY) {
        // With AUTO_PLAY on, a call counts as a watched advert without showing one. For a total of
        // 2, the first call leaves 1 remaining, so the row stays locked and the song plays; the
        // second leaves 0, so the unlock is recorded and the list reloaded, without starting the
        // song.
        const int watched = PrefsStore::GetAdsWatchedForSong(gameMode, songID) + 1;
        PrefsStore::SetAdsWatchedForSong(gameMode, songID, watched);
        const int remaining = totalNumAdsToUnlock - watched;
        if (remaining > 0) {
            UpdateLockView(false, remaining);
            PlaySelectedSong();
            return;
        }
        RecordUnlock();
        UpdateLockView(true, remaining);
        IToastService::Show(TextTranslator::GetCurrentLanguageText("text_3003", "Unlocked successfully"));
        if (listSongController) listSongController->loadListSong(listSongController->currentTab, true);
        return;
    }
    engine::Ref<SongUI> self(this);
    IAdvertService::RewardedAd(
        [self] {
            if (self) self->OnAdWatchedForUnlock();
        },
        [] {
            engine::Log::Info("No ads avaiable now");
            // The map check may have left the loading screen up, so it is taken down here, or it
            // would cover the list after a failed advert. No row is captured, as nothing in this
            // callback needs one.
            ISceneLoading::End();
            IToastService::Show(Text3001());
        });
}

void SongUI::OnAdWatchedForUnlock() {
    const int watched = PrefsStore::GetAdsWatchedForSong(gameMode, songID);
    PrefsStore::SetAdsWatchedForSong(gameMode, songID, watched + 1);
    // watched is the count before this advert, hence the extra 1. With a total of 3 and 1 already
    // watched, 2 is stored and 1 remains; the next advert stores 3, leaves 0 and unlocks the song.
    const int remaining = totalNumAdsToUnlock - watched - 1;
    if (remaining > 0) {
        UpdateLockView(false, remaining);
    } else {
        RecordUnlock();
        UpdateLockView(true, remaining);
        IToastService::Show(TextTranslator::GetCurrentLanguageText("text_3003", "Unlocked successfully"));
    }
    // Reached in both cases: an advert earns a play even while the song is still locked.
    PlaySelectedSong();
    engine::Services::analytics().DesignEvent("FreePlay:WatchAds:" + songID);
}

void SongUI::RecordUnlock() {
    // Shared by the advert and coin unlocks. The unlock is stored per game mode, while the two
    // GameStatic calls are not given the mode.
    PrefsStore::SetSongUnlock(gameMode, songID, 1);
    GameStatic::setLastSongsUnlock(songID);
    GameStatic::countTotalNumberSongUnlock();
}

void SongUI::OnClickUnlockByCoin() {
    // The price is read once and captured, so the amount checked here is the amount spent after
    // the download. The early check spares a player with too few coins the wait for the map.
    const int price = song.GetCoinUnlockPrice();
    const auto notEnough = [] { IToastService::Show(TextTranslator::GetCurrentLanguageText("text_3004", "Not enough coin!")); };
    if (PrefsStore::GetCoins() < price) {
        notEnough();
        return;
    }
    engine::Ref<SongUI> self(this);
    StartCoroutine(CheckAndDownloadMapCor([self, price, notEnough] {
        if (!self) return;
        // The balance may have changed while the stage was downloading: spend only what is there.
        if (!PrefsStore::SpendCoins(price)) {
            notEnough();
            ISceneLoading::End();
            return;
        }
        // Reached only once the coins are spent: the shown balance is refreshed, then the unlock
        // is recorded and the row redrawn.
        IPlayerCoinDisplay::Refresh();
        self->RecordUnlock();
        self->UpdateLockView(true, 0);
        IToastService::Show(TextTranslator::GetCurrentLanguageText("text_3003", "Unlocked successfully"));
        // A coin unlock does not start the song, so no scene change follows and the loading screen
        // is closed here.
        ISceneLoading::End();
    }));
}

void SongUI::DownloadSong() {
    Show(downloadLoadingIcon, true);
    engine::Ref<SongUI> self(this);
    ISongDownloadQueue::Download(
        song,
        [self](const Song& done) {
            // The row may show another song by the time the download ends; comparing ids keeps a
            // late result from changing the wrong row. Success removes the button, while failure
            // hides only the loading icon, so the button is still there for another try.
            if (self && done.id == self->songID) Show(self->downloadButton, false);
        },
        [self](const Song& failed) {
            if (self && failed.id == self->songID) Show(self->downloadLoadingIcon, false);
        });
}

void SongUI::toggleLikeSong() { ToggleLikeSong(gameMode); }

void SongUI::ToggleLikeSong(GameMode mode) {
    // The stored value decides the new state, not the star on screen, so the two agree again after
    // a click even if they had drifted apart.
    const bool favourite = PrefsStore::IsFavoriteSong(mode, songID);
    if (favoriteStar) favoriteStar->setActive(!favourite);
    PrefsStore::SetFavoriteSong(mode, songID, favourite ? 0 : 1);
}

void SongUI::OnClickCustomSongOptionPopup() {
    // The popup gets the stored song, so the row must have been filled by the SetInfo that takes a
    // Song. In a scene without a popup, the click does nothing.
    if (SongOptionPopup* popup = SongOptionPopup::ins()) popup->Show(song, gameMode);
}

void SongUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("indexTxt", indexTxt);
    r.Field("songNameTxt", songNameTxt);
    r.Field("singerTxt", singerTxt);
    r.Field("numVoteTxt", numVoteTxt);
    r.Field("rankText", rankText);
    r.Field("Stars", Stars);
    r.Field("favoriteStar", favoriteStar);
    r.Field("unlockGroup", unlockGroup);
    r.Field("unlockButton", unlockButton);
    r.Field("iconLock", iconLock);
    r.Field("numAdsRemainText", numAdsRemainText);
    r.Field("mainBackground", mainBackground);
    r.Field("tabHeader", tabHeader);
    r.Field("backgroundColor", backgroundColor);
    r.Field("unlockByCoinObject", unlockByCoinObject);
    r.Field("numCoinNeedText", numCoinNeedText);
    r.Field("songOption", songOption);
    r.Field("avatar", avatar);
    r.Field("selectMode", selectMode);
    r.Field("swapCharacterSelect", swapCharacterSelect);
    r.Field("downloadButton", downloadButton);
    r.Field("downloadLoadingIcon", downloadLoadingIcon);
    r.Field("songLeaderboardButton", songLeaderboardButton);
    r.Field("highScore", highScore);
    r.Field("listSongController", listSongController);
    r.Field("gameMode", gameMode);
    r.Field("noteDirection", noteDirection);
    r.Method("Play", &SongUI::Play, this);
    r.Method("viewAdsToUnlock", &SongUI::viewAdsToUnlock, this);
    r.Method("OnClickUnlockByCoin", &SongUI::OnClickUnlockByCoin, this);
    r.Method("DownloadSong", &SongUI::DownloadSong, this);
    r.Method("toggleLikeSong", &SongUI::toggleLikeSong, this);
    r.Method("OnClickCustomSongOptionPopup", &SongUI::OnClickCustomSongOptionPopup, this);
}

// --- disc pictures -------------------------------------------------------------------------------------

SongDiscAvatar* SongDiscAvatar::ins() { return singleton_detail::InstanceOf<SongDiscAvatar>().get(); }

// Makes this component the one that ins() returns; if several wake, the last one counts.
void SongDiscAvatar::Awake() { singleton_detail::InstanceOf<SongDiscAvatar>().Reset(this); }

std::shared_ptr<engine::Sprite> SongDiscAvatar::getAvatar(const std::string& songId) const {
    // Pairs the two lists by index and stops at the shorter one, so an id without a picture is
    // ignored.
    for (size_t i = 0; i < listId.size() && i < listAvatar.size(); ++i) {
        // A listed id matches when it occurs anywhere in songId, and the first match wins, so
        // order matters: with "s1" listed before "s10", the song "s10" gets the picture of "s1".
        // Longer ids must come before shorter ones they contain.
        if (songId.find(listId[i]) != std::string::npos) return listAvatar[i];
    }
    // A song without a match gets the first picture; the result is null only when there are no
    // pictures at all.
    return listAvatar.empty() ? nullptr : listAvatar.front();
}

void SongDiscAvatar::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("listId", listId);
    r.Field("listAvatar", listAvatar);
}

}  // namespace starcue

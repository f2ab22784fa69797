#pragma once
// One row of a song list: number, name, singer, best-score stars, favourite mark, lock state and
// price. It unlocks its song by adverts or coins, queues its download, marks it a favourite,
// opens its options popup, and starts a play of it: the main road from a menu into a game scene.
// That road makes the song's stage present (the download-fail popup when it stays missing),
// checks the network when configured, stores the row's choices in the game state, starts the
// game, shows the loading overlay, passes the interstitial gate on the launch counter and loads
// the mode's game scene showing its progress. Every stored key of the row is built with its
// `gameMode`. The routines run on the row.
//
// Other screens' cells derive from it and override its virtual operations; PracticeSongUI is
// the practice screen's.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RecyclingList.h"
#include "foundation/GameMode.h"
#include "songs/Song.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace starcue {

class HighScore;
class ListSongController;
class SelectMode;
class SwapCharacterSelect;
class TabHeader;

class SongUI : public engine::CellView {
    ENGINE_COMPONENT(SongUI)

public:
    // --- filling --------------------------------------------------------------------------
    virtual void SetInfo(const std::string& indexText, const Song& song, int stars, int adsRemaining, bool isFavorite,
                         bool isUnlocked, int totalAds, ListSongController* list);
    // The same from plain values: no song record, best score, swap or download state.
    void SetInfo(const std::string& indexText, const std::string& songName, const std::string& singer, int stars,
                 const std::string& songId, int adsRemaining, bool isFavorite, bool isUnlocked, int totalAds);
    // Name, singer and disc picture only.
    void updateInfo(const Song& song);
    void SetVoteNumber(int n);
    // Wires the leaderboard button to `onClicked` (hidden unless song leaderboards are on).
    void AllowSongLeaderboard(std::function<void(const Song&)> onClicked);
    void ShowLeaderBoard() {}

    // --- the row's buttons ----------------------------------------------------------------
    void Play();
    void viewAdsToUnlock();
    void OnClickUnlockByCoin();
    void DownloadSong();
    virtual void toggleLikeSong();
    void OnClickCustomSongOptionPopup();

    void OnEnable() override;
    void Reflect(engine::Reflector& r) override;

    // The last steps of the road into a game, shared with the song options: the menu music
    // stops, the confirm sound, the loading overlay, the analytics event, then after ANIM_TIME the
    // interstitial gate on the launch counter and `loadGameScene` (on `host`).
    static void LeaveForGameScene(engine::Component& host, const std::string& analyticsEvent,
                                  std::function<void()> loadGameScene);
    static engine::Routine WaitThenLoad(std::function<void()> load);
    // Loads the scene (the mode select when no scene has that name), the overlay showing "90%".
    static engine::Routine LoadSceneWithProgress(std::string scene);

    const Song& GetSong() const { return song; }
    bool HasSong() const { return hasSong; }

    // --- widgets set on the template (optional ones may be none) ---------------------------
    engine::Ref<engine::Text> indexTxt, songNameTxt, singerTxt, numVoteTxt, rankText;
    std::vector<engine::Ref<engine::GameObject>> Stars;
    engine::Ref<TabHeader> favoriteStar;
    engine::Ref<engine::GameObject> unlockGroup, unlockButton, iconLock;
    engine::Ref<engine::Text> numAdsRemainText;
    engine::Ref<engine::Image> mainBackground, tabHeader;
    std::vector<engine::Color> backgroundColor;  // [0] locked rows, [1] unlocked rows
    engine::Ref<engine::GameObject> unlockByCoinObject;
    engine::Ref<engine::Text> numCoinNeedText;
    engine::Ref<engine::GameObject> songOption;
    engine::Ref<engine::Image> avatar;
    engine::Ref<SelectMode> selectMode;
    engine::Ref<SwapCharacterSelect> swapCharacterSelect;
    engine::Ref<engine::GameObject> downloadButton, downloadLoadingIcon;
    engine::Ref<engine::Button> songLeaderboardButton;
    engine::Ref<HighScore> highScore;
    engine::Ref<ListSongController> listSongController;
    GameMode gameMode = GameMode::FreePlay;
    int noteDirection = 0;  // 0 notes from above; other values rise from below

    std::string songID;
    int totalNumAdsToUnlock = 0;

protected:
    virtual void StartSong();
    // Whether the row hides the overlay once the stage is ready (the base leaves it to the
    // scene load that follows).
    virtual bool HideLoadingAfterReady() { return false; }
    virtual void LoadGameScene();
    virtual void ToggleLikeSong(GameMode mode);
    virtual void WatchAdToUnlock();

    engine::Routine CheckAndDownloadMapCor(std::function<void()> onReady);
    void PlaySelectedSong();
    void CheckNetworkThenStart();
    // Stores the row's choices, starts the game in `mode` and leaves for its scene.
    void StartGameInMode(GameMode mode, const std::string& eventPrefix);
    void UpdateLockView(bool isUnlocked, int adsRemaining);
    void OnAdWatchedForUnlock();
    void OpenAdvertSongAddress();
    void RecordUnlock();
    // The row's difficulty, or the game state's without a selector.
    GameDifficulty SelectedDifficulty() const;

    Song song;
    bool hasSong = false;
};

class PracticeSongUI final : public SongUI {
    ENGINE_COMPONENT(PracticeSongUI)

protected:
    void StartSong() override;
};

// The scene's table of song disc pictures: the first entry whose id the song id contains.
class SongDiscAvatar final : public engine::Component {
    ENGINE_COMPONENT(SongDiscAvatar)

public:
    static SongDiscAvatar* ins();
    // Entry 0 when no id matches; none when the table is empty.
    std::shared_ptr<engine::Sprite> getAvatar(const std::string& songId) const;

    void Awake() override;
    void Reflect(engine::Reflector& r) override;

    std::vector<std::string> listId;
    std::vector<std::shared_ptr<engine::Sprite>> listAvatar;
};

}  // namespace starcue

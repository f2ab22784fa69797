#pragma once
// The game state that carries the selection across scene changes: mode, difficulty and the song
// options (PlayOptions), the song catalogues and the current mode's song list, the current song
// (an index into listSong) and week, the running scores and the preloaded stage. It lives on an
// object of the first scene and survives every scene load; `ins()` is none until that object
// woke. A copy that wakes later (a reloaded first scene) hands over its event catalogue and any
// catalogue the live one lacks, then destroys its whole object.
//
// listSong holds full copies of the catalogue songs, renumbered and priced for the list; it is
// replaced (never edited) on every rebuild, so callers must not keep references into it across
// a mode change. The catalogues themselves are never rewritten: every rebuild starts from each
// song's own catalogue week and unlock settings.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "foundation/PlayOptions.h"
#include "songs/Song.h"
#include "songs/SongCatalogueReceiver.h"
#include "songs/SongData.h"
#include "songs/SongGameState.h"
#include "songs/WeekInfo.h"
#include "songs/WeekRelationship.h"

namespace engine {
class GameObject;
}

namespace starcue {

class LevelController final : public engine::Component, public PlayOptions, public ISongGameState, public ISongCatalogueReceiver {
    ENGINE_COMPONENT(LevelController)

public:
    // The live game state; none until the first instance woke.
    static LevelController* ins();

    void Awake() override;
    void OnDestroy() override;

    // --- mode changes ---------------------------------------------------------------------
    // Rebuilds listSong when the mode differs from the current one.
    void SetGameMode(GameMode mode);
    void EnterEventMode();  // EventMode, the event catalogue's id, the current unlocked week
    void QuitEventMode();   // back to StoryMode, week 0

    // --- scene names ----------------------------------------------------------------------
    // The game scene of the live state's mode (FreePlay's without a live state).
    static std::string GetSceneGameName();
    static std::string GetSceneGameName(GameMode mode, GameMode challengeMode = GameMode::FreePlay);
    // The game scene of a challenge played in `challengeMode`; other modes than the five with
    // challenge scenes give the challenge scene followed by "Challenge".
    static std::string GetSceneGameChallengeName();
    static std::string GetSceneGameChallengeName(GameMode challengeMode);
    // The song list a play of the mode goes back to: the mode select in the story and
    // rising-note modes, each extra mode's own list, the challenge screen, else the level
    // select; a non-empty event id names the event's scene instead (not for the extra modes).
    static std::string GetSceneSongListName(GameMode mode, const std::string& eventId);
    // The result scene a finished play of the mode opens.
    static std::string GetSceneResultName(GameMode mode);

    // --- catalogues -----------------------------------------------------------------------
    // A newer main catalogue (a download): checked first; an invalid one is logged, the one in
    // use kept, and false returned. Otherwise the lists and the week table are rebuilt.
    bool PrepareListSong(SongData catalogue) override;
    // Rebuilds listSongByWeek from songData (when there is one) and then listSong.
    void PrepareListSong();
    // A newer advert catalogue: checked like the main one; every song becomes an advert song.
    bool UpdateSongDataAds(SongData catalogue) override;
    // Deletes both cached catalogue files and every cached stage bundle of both catalogues.
    void ClearAllCachedSongAssets();
    // Why a downloaded catalogue may not replace the one in use, or "" when it may.
    static std::string CheckCatalogue(const SongData& catalogue, bool mainCatalogue);

    // True when a chart tool changed the list during a play and `scene` is none of the game and
    // result scenes that must still see the changed list.
    bool CanUpdateNeedSongInScene(const std::string& scene) const;

    // --- stage preload --------------------------------------------------------------------
    // Makes sure the stage of the first song of the current week is in mapPreload; `cb` gets
    // true once it is (at once when it already was, or when the week has no songs), false when
    // it cannot be (not built in, no stage). A new preload cancels the previous one.
    void LoadMapData(bool isPlayBgMusic, std::function<void(bool)> cb);

    // --- song lists -----------------------------------------------------------------------
    void UpdateListSong();  // listSong for gameMode, always a new list
    // "weekId:id1,id2": replaces that week's songs (or, for "all", the whole list) by the
    // catalogue songs with those ids, in that order; unknown ids are skipped.
    void ChangeListSongWeek(const std::string& text);

    // None when the index or the list does not hold such a song.
    const Song* GetCurrentSong() const;
    const Song* GetNextSong() const;
    const Song* GetSong(const std::string& songId) const;  // exact id
    // Index of the first song whose id contains `text` (a partial id from a song cell's
    // name), or -1.
    int GetCurrentSongIndex(const std::string& text) const;
    const Song* GetSongByIndex(int i) const;  // i modulo the list length
    const Song* SetRandomSong() const override;

    std::vector<Song> GetWeekSong(int week) const;
    std::vector<Song> GetWeekSong(int week, GameMode mode) const;  // CharacterTestV2: songs with vocals only
    std::vector<Song> GetWeekSong(const std::string& weekId) const;
    std::vector<Song> GetWeekSong(const std::string& weekId, GameMode mode) const;
    // Songs of c's week, then up to 3 new and 3 hot songs, then others up to 10 in all; never
    // c itself, never a song twice.
    std::vector<Song> GetListSongRecommend(const Song& c) const;

    // --- weeks ----------------------------------------------------------------------------
    int GetMaxWeekLocal() const;
    int GetMaxWeek() const;
    int GetWeekBannerIndex() const;
    std::vector<std::string> GetListWeekName() const;
    std::string GetWeekIdByWeek(int week) const;
    int GetWeekByWeekId(const std::string& weekId) const;
    std::vector<int> GetNextWeeks(int week) const;
    int GetNextWeek(int week) const;
    std::vector<int> GetNextWeeksCanUnlock(int week) const;
    int GetNextWeekCanUnlock(int week) const;
    std::vector<std::string> GetNextWeeksId(int week) const;
    std::string GetNextWeekId(int week) const;
    std::vector<std::string> GetNextWeeksIdCanUnlock(int week) const;
    std::string GetNextWeekIdCanUnlock(int week) const;
    bool IsWeekUnlocked(GameMode mode, int week) const;
    bool IsWeekCompleted(GameMode mode, int week) const;
    int GetMaxWeekUnlocked(GameMode mode) const;
    int GetCurrentWeekUnlock() const;
    bool IsWeekDownloaded(const std::string& weekId) const;

    void SetCurrentWeekUnlock(int week);
    void UnlockWeek(int week, GameMode mode);
    void SetWeekUnlockStatus(GameMode mode, int week, int value);
    void SetWeekCompleteStatus(GameMode mode, int week, int value);
    void UnlockToWeek(int week);  // developer: every week up to it, both story modes
    // Unlocks the weeks after `week` and moves currentSongId to the first song of the next one.
    // A next week without a song in the list leaves the index as it is and says false.
    bool CheckAndUnlockNextWeek(int week);

    bool IsClearWeek() const;
    bool CanUnlockSong() const;
    int GetCoinBonusWhenClearWeek() const;
    void ClearWeek();
    bool IsTryWeek() const { return isTryWeek; }

    // --- starting and moving between songs ------------------------------------------------
    void StartGame(GameMode mode, const std::string& songId, bool isTryWeek) override;
    void PrepareStartGame(GameMode mode, const std::string& songId, bool isTryWeek);
    const Song* NextSong();      // none when the play cannot go on
    const Song* PreviousSong();  // none at the first song
    const Song* ReplaySong();    // in the story modes the first song of the week
    void AddScore(int score, bool post);
    int GetHighScore(int score, const std::string& songId) const;
    void EndSong() {}
    std::string GetSongIdKey(const std::string& songId) const;
    std::string GameSceneName() const override { return GetSceneGameName(gameMode, gameModeChallenge); }

    // Developer jumps: each reloads the game scene through the scene's play controller.
    static void ChangeLevel(int index);
    static void NextLevel();
    static void ChangeLevelId(const std::string& songId);
    static void ChangeWeek(int week);

    // --- fields ---------------------------------------------------------------------------
    std::optional<SongData> songData;  // main catalogue; may be none
    std::optional<SongData> songDataCharacterTest;
    std::optional<SongData> songDataAds;
    std::optional<SongData> eventSongData;  // its eventData carries the event id
    std::vector<Song> listSong;
    std::vector<WeekRelationship> listWeekRelationships;
    std::vector<WeekInfo> weeksInfo;
    int currentSongId = 0;  // index into listSong
    int currentScore = 0;
    int currentWeek = 0;
    int numRevival = 0;
    engine::Ref<engine::GameObject> mapPreload;  // template of the preloaded stage
    std::string mapPreloadId;                    // song id of mapPreload
    int weekScore = 0;
    bool needUpdateListSong = false;
    float timeStartLoadGame = 0.f;

private:
    // Hands this late copy's catalogues to the live instance.
    void HandOverTo(LevelController& live);
    void LoadCachedSongData();
    void BuildWeekRelationships();
    void UnlockFirstWeek();
    void ConvertHighScoreOldToNew();
    engine::Routine PreloadMapRoutine(Song song, bool isPlayBgMusic, std::function<void(bool)> cb);
    void PlayPreloadedMusic(bool isPlayBgMusic) const;
    const WeekInfo* FindWeek(int week) const;
    const WeekInfo* FindWeekById(const std::string& weekId) const;
    const WeekRelationship* FindRelationship(const std::string& weekId) const;
    std::vector<std::string> WeekIdsOf(const std::vector<std::string>& ids) const;
    std::vector<int> WeekNumbersOf(const std::vector<std::string>& ids) const;
    int IndexOfSong(const std::string& songId, std::optional<int> week) const;
    const Song* ListSongById(const std::string& songId) const;
    const Song* GetSongByIndexExact(int index) const;  // none outside the list
    std::string StoryKeyPrefix() const { return eventId; }
    static void ReloadGameScene();

    std::vector<Song> listSongByWeek;
    int weekScoreWeek = 0;
    bool isTryWeek = false;
    engine::RoutineHandle preloadMapRoutine;
    int remoteConfigListener = -1;
};

}  // namespace starcue

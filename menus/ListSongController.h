#pragma once
// The scrolling song list of a free-play screen (free play and practice free play): it builds the
// screen's song set (the game state's current list, plus the advert songs outside practice),
// filters it by tab (all, favourites, search, online, new, one week, one mod), fills one SongUI
// row per song with its lock state, advert count, stars and favourite flag, and keeps the scroll
// place across visits: the list comes back exactly where the player left it. It is the data
// source of the recycling list beside it, which asks it for the row count, each row's height and
// each row's object.
//
// The song set and the places left are shared by every list of the running game (one set per
// process, rebuilt by each PrepareListSong); the online songs stay empty, as nothing fills them.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RecyclingList.h"
#include "foundation/GameMode.h"
#include "songs/Song.h"
#include "songs/SongData.h"

namespace engine {
class GameObject;
class InputField;
class Slider;
class Text;
}  // namespace engine

namespace starcue {

class SongUI;

// The notice row between the songs a player can open by playing the story and the rest; its
// content is authored on the template.
class SongNoticeCellView final : public engine::CellView {
    ENGINE_COMPONENT(SongNoticeCellView)
};

class ListSongController final : public engine::Component, public engine::RecyclingListSource {
    ENGINE_COMPONENT(ListSongController)

public:
    static constexpr int ALL_SONGS = 1;
    static constexpr int FAVOURITE_SONGS = 2;
    static constexpr int SEARCH_SONGS = 3;
    static constexpr int YOUTUBE_SONGS = 4;  // online songs
    static constexpr int NEWS_SONGS = 5;
    static constexpr int WEEK_SONGS = 6;
    static constexpr int MOD_SONGS = 7;
    static constexpr const char* kNoticeRowId = "text_notice";
    static constexpr int kNoNoticeRow = 9999;
    static constexpr float kNoticeRowHeight = 120.f;
    static constexpr float kSongRowHeight = 300.f;

    // --- the shared set -------------------------------------------------------------------
    static std::vector<Song>& allSongs();
    static std::vector<Song>& onlineSongs();
    // Rebuilds allSongs (the screen calls it before each tab change).
    void PrepareListSong();

    // --- tabs -----------------------------------------------------------------------------
    void loadListSong(int tab, bool scrollToFocus);
    void reloadData();  // the current tab again, back at the place left
    void reload();      // the rows only
    void searchSong();
    void searchSongValueChange();
    void onToggleSearchBySongName() { lastSearchText.clear(); }
    void onToggleSearchBySinger() { lastSearchText.clear(); }
    void LoadListSongWeek(int week);
    void LoadListSongMod(const std::string& modId);
    // Every song of the current list unlocked in FreePlay, then the all-songs tab.
    void unlockAllSong();
    // The songs whose name, then singer, then id contain the text, Vietnamese marks and case
    // set aside; a longer text that holds the previous one searches only its results.
    std::vector<Song> searchSongs(const std::string& text);
    bool IsSongOfSelectedMod(const Song& song) const;

    // --- the recycling list's questions ---------------------------------------------------
    int GetNumberOfCells(engine::RecyclingList& list) override;
    float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
    engine::CellView* GetCellView(engine::RecyclingList& list, int dataIndex, int cellIndex) override;
    // The number a row shows: the notice row is not counted.
    std::string RowNumber(int dataIndex) const;

    void OnScrollRect(engine::Vector2 position);
    void OnVerticalSlide(float value);
    void OnSongLeaderboardClicked(const Song& song);

    // --- look-ups over the game state's current list --------------------------------------
    const Song* getSongByID(const std::string& id) const;
    const Song* getPreviousSong(const std::string& id) const;
    const Song* getNextSong(const std::string& id) const;
    int getStarOfLastSong(const std::string& id) const;
    int getStarOfNextSong(const std::string& id) const;
    int getFirstSongLock() const;
    static int GetSongIndex(const std::string& id);

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Reflect(engine::Reflector& r) override;

    // --- scene references -----------------------------------------------------------------
    engine::Ref<engine::RecyclingList> scroller;
    engine::Ref<SongUI> songTemplate;
    engine::Ref<SongUI> songTemplateNew;  // with CUSTOM_SONG_OPTION_ENABLE >= 1; songTemplate when none
    engine::Ref<engine::CellView> textNoticeSongTemplate;
    engine::Ref<SongUI> songAdsTemplate;  // none at wake-up: the packaged "Templates/SongAdsUI"
    engine::Ref<engine::Slider> verticalSlider;
    engine::Ref<engine::InputField> searchInputField;
    engine::Ref<engine::Text> informText;  // shown when a search finds nothing
    std::optional<SongData> songData;      // none at start: the game state's
    GameMode gameMode = GameMode::FreePlay;

    // --- state ----------------------------------------------------------------------------
    std::vector<Song> listSongs;
    std::vector<Song> listSongsSearched;
    std::vector<Song> newSongs;
    int currentTab = 0;
    int noticeRowIndex = kNoNoticeRow;
    std::string lastSearchText;
    int selectedWeek = -1;
    std::string selectedModId;
    int savedStartIndex = 0;  // first row in view when the list was left

private:
    void ShowInform(bool shown);
    void JumpToRow(int row);
    bool IsUnlocked(const Song& song) const;
    void RestorePlace();
    void SavePlace();
};

}  // namespace starcue

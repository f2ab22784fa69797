/*
 * Fills the menu's song list and supplies its rows. Tabs, search, week and mod choices and the
 * unlock action all end in loadListSong, which rebuilds listSongs, gives the recycling list this
 * object as its data source and picks the row to show. The list then calls back for the number,
 * height and view of its rows. The songs that the all, favourite and search tabs filter sit in one
 * engine system shared by the controllers, together with the scroll place of each game mode.
 * PrepareListSong copies them there from the current level, so it has to run before those tabs can
 * show the level's songs.
 */
#include "menus/ListSongController.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Text.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "foundation/FormatUtility.h"
#include "foundation/GameConfig.h"
#include "foundation/GameStatic.h"
#include "foundation/PrefsStore.h"
#include "foundation/ScreenServices.h"
#include "foundation/TextUtils.h"
#include "menus/SongUI.h"
#include "menus/TextTranslator.h"
#include "play/GameStaticSongs.h"
#include "play/LevelController.h"

namespace starcue {

namespace {

constexpr const char* kRecentNewSongsKey = "recent_add_new_songs";

// Where a list of one game mode was left.
struct Place {
    int startIndex = 0;
    // The position is what gets restored; the index is only handed on to savedStartIndex.
    float position = 0.f;
};

// The set every tab filters, and the places the lists were left, for the running game.
struct SongListShared final : engine::FrameSystem {
    std::vector<Song> allSongs;
    std::vector<Song> onlineSongs;
    std::map<GameMode, Place> places;
};

SongListShared& Shared() { return engine::Engine::System<SongListShared>(); }

// Compares ids only, so two songs with one id count as the same even if their other fields differ.
bool Contains(const std::vector<Song>& songs, const std::string& id) {
    return std::any_of(songs.begin(), songs.end(), [&](const Song& s) { return s.id == id; });
}

// Both sides compared without Vietnamese marks and case.
std::string SearchForm(const std::string& text) { return FormatUtility::FoldCase(TextUtils::RemoveVietnameseMarks(text)); }

// Points into the level's own list, not a copy, and is null when there is no level. Don't keep it
// beyond the call.
const std::vector<Song>* CurrentList() {
    const LevelController* level = LevelController::ins();
    return level ? &level->listSong : nullptr;
}

}  // namespace

std::vector<Song>& ListSongController::allSongs() { return Shared().allSongs; }

std::vector<Song>& ListSongController::onlineSongs() { return Shared().onlineSongs; }

// --- the shared set ------------------------------------------------------------------------------

void ListSongController::PrepareListSong() {
    std::vector<Song>& all = allSongs();
    const LevelController* level = LevelController::ins();
    // A copy, so the advert songs and the stripped names added below never reach the level's list.
    // Without a level the shared set becomes empty.
    all = level ? level->listSong : std::vector<Song>{};
    if (level && gameMode != GameMode::PracticeFreePlay && level->songDataAds) {
        for (const Song& advertSong : level->songDataAds->listSong) {
            // An advert song whose id is already in the set is skipped, so the level's own entry
            // wins.
            if (!Contains(all, advertSong.id)) all.push_back(advertSong);
        }
    }
    for (Song& song : all) {
        // Despite their names, these fields hold the text without Vietnamese marks. The search
        // reads them first and falls back to the plain fields when they are empty.
        song.singerUnicode = TextUtils::RemoveVietnameseMarks(song.singer);
        song.songNameUnicode = TextUtils::RemoveVietnameseMarks(song.songName);
    }
}

// --- tabs ------------------------------------------------------------------------------------------

void ListSongController::loadListSong(int tab, bool scrollToFocus) {
    // A search with an empty field shows the current tab again. This works because the search case
    // leaves currentTab alone: a search begun on the favourites returns to the favourites once the
    // field is cleared.
    if (tab == SEARCH_SONGS && (!searchInputField || searchInputField->text().empty())) tab = currentTab;
    ShowInform(false);
    listSongs.clear();
    noticeRowIndex = kNoNoticeRow;
    int focus = 0;
    const std::vector<Song>& all = allSongs();
    switch (tab) {
        case ALL_SONGS: {
            currentTab = ALL_SONGS;
            for (size_t i = 0; i < all.size(); ++i) {
                const Song& song = all[i];
                // Puts a single notice row before the first song that meets every condition: it is
                // locked, still needs at least one advert, and both it and the song before it are
                // short of the stars that unlock a song. If A is unlocked, B is locked and both
                // lack stars, the rows are A, notice, B and noticeRowIndex is 1. The first song
                // can't have a notice, as it has no song before it.
                if (i > 0 && noticeRowIndex == kNoNoticeRow && GameConfig::CAN_UNLOCK_SONG_WHEN_PLAY_STORY_MODE > 0 &&
                    !PrefsStore::IsSongUnlocked(gameMode, song) &&
                    GameConfig::NUMBER_ADS_TO_UNLOCK_SONG - PrefsStore::GetAdsWatchedForSong(gameMode, song.id) >= 1 &&
                    GameStatic::getHighScoreStar(song.id) < GameConfig::NUMBER_STAR_TO_UNLOCK_SONG &&
                    GameStatic::getHighScoreStar(all[i - 1].id) < GameConfig::NUMBER_STAR_TO_UNLOCK_SONG) {
                    Song notice;
                    notice.id = kNoticeRowId;
                    notice.songName.clear();
                    notice.singer.clear();
                    // Taken before the push, so it is the index the notice is about to get.
                    noticeRowIndex = static_cast<int>(listSongs.size());
                    listSongs.push_back(std::move(notice));
                }
                listSongs.push_back(song);
            }
            focus = GameStaticSongs::getFirstSongLock(gameMode);
            break;
        }
        case FAVOURITE_SONGS:
            currentTab = FAVOURITE_SONGS;
            for (const Song& song : all) {
                // The id check drops repeated songs from the favourites; the all-songs tab keeps
                // the set as it is.
                if (PrefsStore::IsFavoriteSong(gameMode, song.id) && !Contains(listSongs, song.id)) listSongs.push_back(song);
            }
            break;
        case SEARCH_SONGS:
            listSongs = searchSongs(searchInputField ? searchInputField->text() : std::string());
            ShowInform(listSongs.empty());
            break;
        case YOUTUBE_SONGS:
            IToastService::Show(TextTranslator::GetCurrentLanguageTextByContentDefault("Cần mạng để chơi bài hát trong khu vực này !!!"));
            currentTab = YOUTUBE_SONGS;
            listSongs = onlineSongs();
            break;
        case NEWS_SONGS:
            currentTab = NEWS_SONGS;
            listSongs = newSongs;
            break;
        case WEEK_SONGS:
            currentTab = WEEK_SONGS;
            // Without a level the list stays empty, as it was cleared above.
            if (const LevelController* level = LevelController::ins()) listSongs = level->GetWeekSong(selectedWeek, gameMode);
            break;
        case MOD_SONGS:
            currentTab = MOD_SONGS;
            if (const std::vector<Song>* list = CurrentList()) {
                for (const Song& song : *list) {
                    if (IsSongOfSelectedMod(song)) listSongs.push_back(song);
                }
            }
            break;
        default: break;
    }
    if (scroller) {
        scroller->dataSource = this;
        scroller->ReloadData();
        if (engine::ScrollRect* scroll = scroller->scrollRect(); scroll && scroll->content) scroll->content->localZ = 220.f;
    }
    engine::KeyValueStore& store = engine::KeyValueStore::Default();
    // The flag is used up by the first load on whichever tab; only the all-songs tab answers it,
    // with a jump to the top and a toast in place of the focus jump below.
    if (store.GetInt(kRecentNewSongsKey, 0) == 1) {
        store.DeleteKey(kRecentNewSongsKey);
        if (currentTab == ALL_SONGS) {
            JumpToRow(0);
            IToastService::Show(TextTranslator::GetCurrentLanguageTextByContentDefault("New songs update!!!"));
            return;
        }
    }
    // Leaves two rows visible above the focused one: focus 7 jumps to row 5. Raising the focus to
    // at least 2 first keeps focus 1 from giving -1; it gives row 0.
    JumpToRow(focus > 0 && scrollToFocus ? std::max(focus, 2) - 2 : 0);
}

void ListSongController::reloadData() {
    // Read before loading, because loadListSong deletes the flag. When new songs were announced,
    // the saved place is not restored, so the list stays at the top.
    const int recent = engine::KeyValueStore::Default().GetInt(kRecentNewSongsKey, 0);
    loadListSong(currentTab, false);
    if (recent != 1) RestorePlace();
}

void ListSongController::reload() {
    // Refreshes only the rows on screen; listSongs is not rebuilt and the list does not move.
    if (scroller) scroller->RefreshActiveCellViews();
}

void ListSongController::searchSong() { loadListSong(SEARCH_SONGS, false); }

void ListSongController::searchSongValueChange() { loadListSong(SEARCH_SONGS, false); }

void ListSongController::LoadListSongWeek(int week) {
    // Set before loading, since the week case reads it to choose its songs.
    selectedWeek = week;
    loadListSong(WEEK_SONGS, true);
}

void ListSongController::LoadListSongMod(const std::string& modId) {
    selectedModId = modId;
    loadListSong(MOD_SONGS, true);
}

void ListSongController::unlockAllSong() {
    if (!songData) {
        engine::Log::Error("Song Data is null");
        return;
    }
    if (const std::vector<Song>* list = CurrentList()) {
        // Stored before the reload below, which asks PrefsStore again which songs are locked when
        // it places the notice.
        for (const Song& song : *list) PrefsStore::SetSongUnlock(GameMode::FreePlay, song.id, 1);
    }
    loadListSong(ALL_SONGS, true);
}

std::vector<Song> ListSongController::searchSongs(const std::string& text) {
    const std::string query = SearchForm(text);
    // A query that contains the previous one can only match songs that matched before, so it
    // searches just those. After "an", the query "lan" narrows the earlier result, while "la" does
    // not contain "an" and starts again from the whole set. The source is a copy, as
    // listSongsSearched is overwritten below.
    const std::vector<Song> source = lastSearchText.empty() || query.find(lastSearchText) == std::string::npos
                                         ? allSongs()
                                         : listSongsSearched;
    std::vector<Song> result;
    // Each pass adds the songs whose given field contains the query. The order of the calls ranks
    // the result: title matches first, then singers, then ids, and a song found by its title is
    // not added again for its singer.
    auto pass = [&](auto field) {
        for (const Song& song : source) {
            if (SearchForm(field(song)).find(query) != std::string::npos && !Contains(result, song.id)) result.push_back(song);
        }
    };
    pass([](const Song& s) -> const std::string& { return s.songNameUnicode.empty() ? s.songName : s.songNameUnicode; });
    pass([](const Song& s) -> const std::string& { return s.singerUnicode.empty() ? s.singer : s.singerUnicode; });
    pass([](const Song& s) -> const std::string& { return s.id; });
    listSongsSearched = result;
    lastSearchText = query;
    return result;
}

bool ListSongController::IsSongOfSelectedMod(const Song& song) const {
    std::string key;
    // The song's own modId comes first. Without one, an id with an underscore gives the part
    // before the first underscore, so "abc_hard_2" belongs to "abc"; an id with none falls back to
    // the week.
    if (!song.modId.empty()) key = song.modId;
    else if (song.id.find('_') == std::string::npos) key = song.weekId;
    else key = song.id.substr(0, song.id.find('_'));
    return key == selectedModId;
}

// --- rows ------------------------------------------------------------------------------------------

int ListSongController::GetNumberOfCells(engine::RecyclingList&) { return static_cast<int>(listSongs.size()); }

float ListSongController::GetCellViewSize(engine::RecyclingList&, int dataIndex) {
    // Must pick out the same row as GetCellView does, or the notice would be laid out with the
    // height of a song.
    return dataIndex == noticeRowIndex ? kNoticeRowHeight : kSongRowHeight;
}

std::string ListSongController::RowNumber(int dataIndex) const {
    // Leaves the notice out of the numbering. With the notice at index 3, rows 0 to 2 are numbered
    // 1 to 3 and the song at index 4 gets 4.
    return std::to_string(dataIndex < noticeRowIndex ? dataIndex + 1 : dataIndex);
}

bool ListSongController::IsUnlocked(const Song& song) const {
    // An online song that costs no adverts and an advert song are open without any stored unlock.
    return (song.IsOnline && song.costAds == 0) || PrefsStore::IsSongUnlocked(gameMode, song) || song.songType == SongType::ADS;
}

engine::CellView* ListSongController::GetCellView(engine::RecyclingList& list, int dataIndex, int) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(listSongs.size())) return nullptr;
    // Handled before the song is read, because the notice entry in listSongs carries only an id
    // and has no song to show.
    if (dataIndex == noticeRowIndex) return textNoticeSongTemplate ? list.GetCellView(*textNoticeSongTemplate) : nullptr;
    const Song& song = listSongs[static_cast<size_t>(dataIndex)];
    SongUI* rowTemplate = song.songType == SongType::ADS ? songAdsTemplate.get()
                          : GameConfig::CUSTOM_SONG_OPTION_ENABLE < 1 ? songTemplate.get()
                                                                       : songTemplateNew.get();
    if (!rowTemplate) return nullptr;
    auto* row = dynamic_cast<SongUI*>(list.GetCellView(*rowTemplate));
    if (!row) return nullptr;
    // Online songs bring their own advert price; the others share the configured one. A price of 3
    // with 1 advert watched leaves 2, and a song already marked as unlocked leaves 0.
    const int totalAds = song.IsOnline ? song.costAds : GameConfig::NUMBER_ADS_TO_UNLOCK_SONG;
    const int adsRemaining = song.unlock ? 0 : totalAds - PrefsStore::GetAdsWatchedForSong(gameMode, song.id);
    row->SetInfo(RowNumber(dataIndex), song, GameStatic::getHighScoreStar(song.id), adsRemaining,
                 PrefsStore::IsFavoriteSong(gameMode, song.id), IsUnlocked(song), totalAds, this);
    // The row's callback may be called after this method has returned, so it holds a Ref and tests
    // it instead of using a bare `this`.
    engine::Ref<ListSongController> self(this);
    row->AllowSongLeaderboard([self](const Song& clicked) {
        if (self) self->OnSongLeaderboardClicked(clicked);
    });
    return row;
}

void ListSongController::OnScrollRect(engine::Vector2 position) {
    engine::ScrollRect* scroll = scroller ? scroller->scrollRect() : nullptr;
    if (scroll && scroll->vertical && verticalSlider) verticalSlider->SetValue(position.y);
}

void ListSongController::OnVerticalSlide(float value) {
    if (engine::ScrollRect* scroll = scroller ? scroller->scrollRect() : nullptr) scroll->SetVerticalNormalizedPosition(value);
}

void ListSongController::OnSongLeaderboardClicked(const Song& song) {
    // The song leaderboards are not in the game yet.
    engine::Log::Warning("no song leaderboard to show for " + song.id);
}

// --- look-ups ---------------------------------------------------------------------------------------

const Song* ListSongController::getSongByID(const std::string& id) const {
    if (const Song* song = GameStaticSongs::getSongByID(id)) return song;
    // The level's songs are asked first, so they win over an online song with the same id. The
    // pointer returned from here is into the shared vector and holds only until that vector
    // changes.
    for (const Song& song : onlineSongs()) {
        if (song.id == id) return &song;
    }
    return nullptr;
}

const Song* ListSongController::getPreviousSong(const std::string& id) const { return GameStaticSongs::getPreviousSong(id); }

const Song* ListSongController::getNextSong(const std::string& id) const { return GameStaticSongs::getNextSong(id); }

int ListSongController::getStarOfLastSong(const std::string& id) const {
    const Song* song = getPreviousSong(id);
    // No neighbouring song, as before the first one, counts as 0 stars.
    return song ? GameStatic::getHighScoreStar(song->id) : 0;
}

int ListSongController::getStarOfNextSong(const std::string& id) const {
    const Song* song = getNextSong(id);
    return song ? GameStatic::getHighScoreStar(song->id) : 0;
}

int ListSongController::getFirstSongLock() const { return GameStaticSongs::getFirstSongLock(gameMode); }

int ListSongController::GetSongIndex(const std::string& id) {
    // The index is into the level's list, not into the rows on screen, which may be filtered or
    // hold a notice. It is -1 without a level or for an unknown id.
    const std::vector<Song>* list = CurrentList();
    if (!list) return -1;
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

// --- lifecycle -------------------------------------------------------------------------------------

void ListSongController::Awake() {
    // With this fallback GetCellView can use either template, whatever CUSTOM_SONG_OPTION_ENABLE
    // says.
    if (!songTemplateNew) songTemplateNew = songTemplate;
    if (!songAdsTemplate) {
        if (engine::Ref<engine::GameObject> packaged = engine::Resources::Load<engine::GameObject>("Templates/SongAdsUI")) {
            songAdsTemplate = packaged->GetComponent<SongUI>();
        }
    }
}

void ListSongController::Start() {
    // A songData set beforehand is kept; the level's is used only to fill the gap.
    if (!songData) {
        if (const LevelController* level = LevelController::ins(); level && level->songData) songData = level->songData;
    }
    if (scroller) {
        if (engine::ScrollRect* scroll = scroller->scrollRect()) {
            engine::Ref<ListSongController> self(this);
            scroll->onValueChanged.AddListener([self](engine::Vector2 position) {
                if (self) self->OnScrollRect(position);
            });
        }
    }
    if (verticalSlider) {
        engine::Ref<ListSongController> self(this);
        verticalSlider->onValueChanged.AddListener([self](float value) {
            if (self) self->OnVerticalSlide(value);
        });
    }
    // Has to be filled before reloadData below, as the news tab copies it. The order follows
    // listNewSongsID, and ids that are not found are left out.
    newSongs.clear();
    if (songData) {
        for (const std::string& id : songData->listNewSongsID) {
            if (const Song* song = songData->FindSong(id)) newSongs.push_back(*song);
        }
    }
    reloadData();
}

void ListSongController::OnDisable() { SavePlace(); }

void ListSongController::SavePlace() {
    // An empty list has no place worth keeping, so the one saved earlier for this game mode stays.
    if (!scroller || scroller->NumberOfCells() == 0) return;
    Place& place = Shared().places[gameMode];
    place.startIndex = std::max(0, scroller->StartDataIndex());
    place.position = scroller->ScrollPosition();
    savedStartIndex = place.startIndex;
}

void ListSongController::RestorePlace() {
    const auto& places = Shared().places;
    const auto it = places.find(gameMode);
    // A mode without a saved place keeps the row that loadListSong jumped to.
    if (it == places.end() || !scroller || scroller->NumberOfCells() == 0) return;
    savedStartIndex = it->second.startIndex;
    // The exact place, not a row further down: a row index alone would move one row per visit.
    scroller->SetScrollPosition(it->second.position);
}

void ListSongController::JumpToRow(int row) {
    if (scroller) scroller->JumpToDataIndex(row);
}

void ListSongController::ShowInform(bool shown) {
    if (informText) informText->gameObject()->SetActive(shown);
}

void ListSongController::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("scroller", scroller);
    r.Field("songTemplate", songTemplate);
    r.Field("songTemplateNew", songTemplateNew);
    r.Field("textNoticeSongTemplate", textNoticeSongTemplate);
    r.Field("songAdsTemplate", songAdsTemplate);
    r.Field("verticalSlider", verticalSlider);
    r.Field("searchInputField", searchInputField);
    r.Field("informText", informText);
    r.Field("gameMode", gameMode);
    r.Field("currentTab", currentTab);
    r.Field("selectedWeek", selectedWeek);
    r.Field("selectedModId", selectedModId);
    r.Method("searchSong", &ListSongController::searchSong, this);
    r.Method("searchSongValueChange", &ListSongController::searchSongValueChange, this);
    r.Method("onToggleSearchBySongName", &ListSongController::onToggleSearchBySongName, this);
    r.Method("onToggleSearchBySinger", &ListSongController::onToggleSearchBySinger, this);
    r.Method("unlockAllSong", &ListSongController::unlockAllSong, this);
    r.Method("LoadListSongWeek", &ListSongController::LoadListSongWeek, this);
}

}  // namespace starcue

/*
 * Lists the game's songs as choices in a recycling list, headed by a default entry, and marks each
 * row as locked, selected or in use. The list asks for rows through GetCellView, which fills a
 * cell and sets its state; a preview moves the selection and refreshes the two cells concerned.
 * Rows are reused, so the selection is held as an id as well as a cell.
 */
#include "menus/ListSongSelectController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/PrefsStore.h"
#include "play/LevelController.h"
#include "stage/MapSelect.h"

namespace starcue {

void SongSelectCell::SetInfo(CharacterSelect* list, const Song& song) {
    ShowSongInCell(*this, list, song, song.id == kDefaultSongId, text.get(),
                   "Week " + std::to_string(song.week) + "\n---------\n" + song.songName);
}

void SongSelectCell::Reflect(engine::Reflector& r) {
    CharacterSelectCell::Reflect(r);
    r.Field("text", text);
}

void SongSelectCellView::RefreshCellView() {
    if (songSelectCell && songSelectCell->BGSelect) songSelectCell->BGSelect->UpdateStateCell(songSelectCell.get());
}

void SongSelectCellView::Reflect(engine::Reflector& r) {
    engine::CellView::Reflect(r);
    r.Field("songSelectCell", songSelectCell);
}

void ListSongSelectController::Start() {
    songs.clear();
    // A copy, so the default entry added below does not reach the game state's list. Without a
    // level the list stays empty and gets no default entry.
    if (const LevelController* level = LevelController::ins()) songs = level->listSong;
    if (!songs.empty()) {
        // The default entry: the first song's pictures, keeping each song's own music.
        Song keep = songs.front();
        keep.id = SongSelectCell::kDefaultSongId;
        keep.songName = "Default Song";
        songs.insert(songs.begin(), keep);
    }
    if (scroller) {
        // The source is set before the reload, because the reload asks it for the rows.
        scroller->dataSource = this;
        if (engine::ScrollRect* scroll = scroller->scrollRect(); scroll && scroll->content) tParentIcon = scroll->content.get();
        scroller->ReloadData();
    }
    selectedId = InUseId(SongSelectCell::kDefaultSongId);
    if (guideText) guideText->text.clear();
}

void ListSongSelectController::OnEnable() {
    if (scroller) scroller->ReloadData();
    CharacterSelect::OnEnable();
}

void ListSongSelectController::UpdateState() {
    if (scroller) scroller->RefreshActiveCellViews();
}

void ListSongSelectController::UpdateStateCell(CharacterSelectCell* cell) {
    if (!cell) return;
    const std::string& id = cell->GetName();
    const bool unlocked = PrefsStore::IsCharacterUnlockedFor(selectId, id);
    const bool inUse = InUseId(SongSelectCell::kDefaultSongId) == id;
    cell->UpdateStatus(!unlocked, selectedId == id, inUse);
    // The first cell in use becomes the selected one and is clicked once. The flag drops before
    // the click, so a refresh set off by the click can't click again.
    if (inUse && !selectedCell) {
        selectedCell = cell;
        if (firstRefresh) {
            firstRefresh = false;
            OnCellClick(cell);
        }
    }
}

engine::Routine ListSongSelectController::PreviewCellRoutine(CharacterSelectCell* cell) {
    engine::Ref<CharacterSelectCell> previous = selectedCell;
    selectedCell = cell;
    // Changed before either cell is refreshed: the state is judged by id, so the previous cell
    // loses its mark and the new one gains it.
    selectedId = cell->GetName();
    if (previous && previous.get() != cell) UpdateStateCell(previous.get());
    UpdateStateCell(cell);
    RefreshButtons(cell);
    lastCellSelected = cell;
    co_await engine::WaitForNextFrame{};
}

int ListSongSelectController::GetNumberOfCells(engine::RecyclingList&) { return static_cast<int>(songs.size()); }

float ListSongSelectController::GetCellViewSize(engine::RecyclingList&, int) { return kRowHeight; }

engine::CellView* ListSongSelectController::GetCellView(engine::RecyclingList& list, int dataIndex, int) {
    if (!cellView || dataIndex < 0 || dataIndex >= static_cast<int>(songs.size())) return nullptr;
    auto* row = dynamic_cast<SongSelectCellView*>(list.GetCellView(*cellView));
    if (!row || !row->songSelectCell) return row;
    // The song goes in first, as UpdateStateCell looks up the state by the cell's name. A row
    // without a cell is returned unfilled.
    row->songSelectCell->SetInfo(this, songs[static_cast<size_t>(dataIndex)]);
    UpdateStateCell(row->songSelectCell.get());
    return row;
}

void ListSongSelectController::Reflect(engine::Reflector& r) {
    CharacterSelect::Reflect(r);
    r.Field("scroller", scroller);
    r.Field("cellView", cellView);
    r.Field("selectedId", selectedId);
}

}  // namespace starcue

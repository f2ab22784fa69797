/*
 * Lets the player choose the stage used as a background, with a recycled list of songs, a picture
 * of the chosen one and a live preview. MapSelect keeps the songs and fills cells when the
 * scroller asks for them, so a cell's content belongs to a row only for a while and the choice is
 * remembered by id. A click leads to PreviewCellRoutine, which updates the panel, and PreviewMap
 * then places the real stage. MapSelectListLoad is a simpler filler that makes one lasting cell
 * per song.
 */
#include "stage/MapSelect.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Resources.h"
#include "foundation/PrefsStore.h"
#include "foundation/ScreenServices.h"
#include "foundation/UIObjectUtils.h"
#include "play/LevelController.h"
#include "songs/MapData.h"
#include "songs/MapDelivery.h"
#include "stage/CosmeticPath.h"

namespace starcue {

namespace {

std::string CellText(const Song& song) { return song.singer + "\n-----------\n" + song.songName; }

// Changes the first occurrence only, and returns the text as it is when the mark is absent, as in
// a translation without "{0}".
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

// --- cells -----------------------------------------------------------------------------------

void ShowSongInCell(CharacterSelectCell& cell, CharacterSelect* list, const Song& song, bool isDefault, engine::Text* text,
                    const std::string& rowText) {
    // The default entry needs its own sentence, since it stands for no particular song. For any
    // other the name goes into the mark, so a song called "A" reads "The music of song A" with the
    // name coloured.
    cell.characterDescription =
        isDefault ? ITextTranslator::TextByEnglish("Use default song!")
                  : Replace(ITextTranslator::TextByEnglish("The music of song <color=#FF9800>{0}</color> will be used for any other songs!"),
                            "{0}", song.songName);
    cell.BGSelect = list;
    cell.sprite = song.opCharacterIcon;
    if (cell.image) {
        // A song without an opponent icon shows no empty picture (a recycled cell may get one back).
        cell.image->sprite = cell.sprite;
        cell.image->gameObject()->SetActive(cell.sprite != nullptr);
        if (cell.sprite) UIObjectUtils::FitImageHeight(cell.image.get());
    }
    if (text) text->text = rowText;
    cell.characterModel = song.id;
    cell.characterName = song.songName;
}

void MapSelectCell::SetInfo(CharacterSelect* list, const Song& song) {
    // Whether this is the default row is decided by id, because the default entry is otherwise a
    // copy of an ordinary song.
    ShowSongInCell(*this, list, song, song.id == kDefaultMapId, text.get(), CellText(song));
}

void MapSelectCell::Reflect(engine::Reflector& r) {
    CharacterSelectCell::Reflect(r);
    r.Field("text", text);
}

void MapSelectCellView::RefreshCellView() {
    // Renews just the lock, choice and use marks; the song shown stays the same. UpdateState
    // relies on this to refresh the visible rows without reloading them.
    if (mapSelectCell && mapSelectCell->BGSelect) mapSelectCell->BGSelect->UpdateStateCell(mapSelectCell.get());
}

void MapSelectCellView::Reflect(engine::Reflector& r) {
    CellView::Reflect(r);
    r.Field("mapSelectCell", mapSelectCell);
}

// --- the list --------------------------------------------------------------------------------

Song MapSelect::DefaultEntry(const Song* first, bool withSongName) {
    // Starts from a copy of the first song so that the default row has its icon and other data,
    // then replaces id and labels. Without a song it starts blank, so there is no icon. Leaving
    // out the name makes the cell text end after the dividing line.
    Song entry = first ? *first : Song();
    entry.id = MapSelectCell::kDefaultMapId;
    entry.singer = "Default Map";
    entry.songName = withSongName ? "Default Map" : "";
    return entry;
}

void MapSelect::Start() {
    // Emptied first so that the songs below are not added to those of an earlier fill.
    songs.clear();
    if (LevelController* game = LevelController::ins()) {
        std::copy_if(game->listSong.begin(), game->listSong.end(), std::back_inserter(songs),
                     [](const Song& song) { return song.isSelectBackground; });
    }
    // The default row is always index 0, even when no song allows its stage as a background. The
    // entry is a finished copy before the insertion moves the songs.
    songs.insert(songs.begin(), DefaultEntry(songs.empty() ? nullptr : &songs.front(), true));
    if (scroller) {
        scroller->dataSource = this;
        if (engine::ScrollRect* scroll = scroller->scrollRect()) tParentIcon = scroll->content.get();
    }
    // Must be known before ReloadData, because filling a cell compares its id with this one to
    // mark the choice, and Jump looks for the same id.
    chosenMapId = InUseId(MapSelectCell::kDefaultMapId);
    if (guideText) guideText->text.clear();
    if (scroller) scroller->ReloadData();
    Jump();
}

int MapSelect::JumpIndex() const {
    auto found = std::find_if(songs.begin(), songs.end(), [&](const Song& song) { return song.id == chosenMapId; });
    const int at = found == songs.end() ? 0 : static_cast<int>(found - songs.begin());
    // Goes two rows above the chosen one so that it appears with some rows before it: index 5
    // jumps to 3, index 1 to 0. An id no longer in the list counts as index 0.
    return std::max(0, at - 2);
}

void MapSelect::Jump() {
    if (scroller && !songs.empty()) scroller->JumpToDataIndex(JumpIndex());
}

void MapSelect::BuildList() {
    isListBuilt = true;
    // No cells are made here, as the scroller creates them when needed. This only records the
    // default ids as unlocked, which UpdateStateCell reads back.
    for (const std::string& id : listSpriteDefault) PrefsStore::SetCharacterUnlockedFor(selectId, id, 1);
}

void MapSelect::OnEnable() {
    // The first enabling only builds; Start does the first scroll itself. Later ones run the base
    // class and return to the chosen row.
    if (!isListBuilt) {
        BuildList();
        return;
    }
    CharacterSelect::OnEnable();
    Jump();
}

void MapSelect::UpdateStateCell(CharacterSelectCell* cell) {
    if (!cell) return;
    const bool unlocked = PrefsStore::IsCharacterUnlockedFor(selectId, cell->GetName());
    const bool inUse = InUseId(MapSelectCell::kDefaultMapId) == cell->GetName();
    cell->UpdateStatus(!unlocked, chosenMapId == cell->GetName(), inUse);
    // The first cell found to be in use becomes the selection if there is none yet. On the first
    // such occasion it is also clicked and used, so the panel is filled without the player.
    // Selection and flag are set before the click because PreviewCellRoutine calls this method
    // again for the same cell.
    if (inUse && !selectedCell) {
        selectedCell = cell;
        if (isFirstSelection) {
            isFirstSelection = false;
            OnCellClick(cell);
            UseCell(cell);
        }
    }
}

void MapSelect::UpdateState() {
    if (scroller) scroller->RefreshActiveCellViews();
}

void MapSelect::OnCellClick(CharacterSelectCell* cell) {
    // Ends a preview that is still waiting or downloading for the former cell. Otherwise its stage
    // could appear under the new choice, and PreviewMap would refuse to start while it ran.
    mapPreviewRoutine.Stop();
    mapPreviewRoutine = {};
    CharacterSelect::OnCellClick(cell);
}

engine::Routine MapSelect::PreviewCellRoutine(CharacterSelectCell* cell) {
    // Read before anything changes, as this is the cell that loses its mark. The new id is stored
    // before both cells are refreshed: the old one no longer matches it and the new one does.
    CharacterSelectCell* previous = lastCellSelected.get();
    selectedCell = cell;
    chosenMapId = cell->GetName();
    if (previous) UpdateStateCell(previous);
    UpdateStateCell(cell);

    const bool withEvent = !cell->eventId.empty();
    if (gButtonUnlockAds) {
        // A locked cell without a price offers the free or event button, and one with a price the
        // coin button below. With coin 0 the first shows, with coin 50 and no event the second.
        gButtonUnlockAds->SetActive(cell->isLock && cell->coin < 1);
        if (auto* label = gButtonUnlockAds->GetComponentInChildren<engine::Text>(true)) {
            label->text = ITextTranslator::TextByEnglish(withEvent ? TranslatableText("EVENT") : TranslatableText("FREE"));
        }
        if (engine::Transform* mark = gButtonUnlockAds->transform()->Find("InUse")) mark->gameObject()->SetActive(!withEvent);
    }
    if (gButtonUnlockCoin) gButtonUnlockCoin->SetActive(cell->isLock && cell->coin > 0 && !withEvent);
    if (tCoinNumber) tCoinNumber->text = std::to_string(cell->coin);
    if (tName) tName->text = cell->characterName;
    if (tDescription) tDescription->text = cell->characterDescription;
    if (gButtonUse) gButtonUse->SetActive(!cell->isLock && !cell->isInUse);
    SetGuideText(cell->canUnlockByAds ? "" : TranslatableText("This map is received from event only!"));

    // The default stage is previewed by itself after one second. Any other choice shows a still
    // picture and a button first, so its stage is not loaded until the player asks.
    if (cell->GetName() == MapSelectCell::kDefaultMapId) {
        PreviewMap(1.f);
    } else {
        if (previewContainer) previewContainer->SetActive(true);
        if (iconChar) {
            iconChar->sprite = cell->sprite;
            iconChar->gameObject()->SetActive(cell->sprite != nullptr);
            if (cell->sprite) UIObjectUtils::FitImageHeight(iconChar.get());
        }
        if (textInfo) {
            // Takes the text as the row shows it, singer and song name together. A cell of another
            // type has no such text and gives its name.
            auto* own = dynamic_cast<MapSelectCell*>(cell);
            textInfo->text = own && own->text ? own->text->text : cell->characterName;
        }
        if (buttonPreview) buttonPreview->SetActive(true);
    }
    // Stored last, so that the next click finds this cell as the previous one.
    lastCellSelected = cell;
    // This is the statement that makes the method a coroutine, as the base class expects; the work
    // above is done before it waits.
    co_yield nullptr;
}

void MapSelect::PreviewMap(float delay) {
    // A further press while a preview is under way does nothing, so stages are not placed twice. A
    // click on a cell stops the running one first.
    if (mapPreviewRoutine.IsRunning()) return;
    if (!selectedCell) {
        IToastService::Show(ITextTranslator::TextByEnglish("Can not preview this map, please try again later!"));
        return;
    }
    if (gameObject()->activeInHierarchy()) mapPreviewRoutine = StartCoroutine(PreviewMapRoutine(selectedCell, delay));
}

engine::Routine MapSelect::PreviewMapRoutine(engine::Ref<CharacterSelectCell> cell, float delay) {
    co_await engine::WaitForSeconds(delay);
    // The cell or the parent may have been destroyed during the wait, so both are checked before
    // use.
    if (!cell || !tCharacterShow) co_return;
    // Copied as text because the download below may outlast the cell, and the error message still
    // needs the id.
    const std::string id = cell->GetName();
    engine::GameObject* stage = nullptr;
    if (isLoadAsync) {
        const Song* listed = LevelController::ins() ? LevelController::ins()->GetSong(id) : nullptr;
        // The song is copied too, since the wait that follows could outlive a pointer into the
        // song list. An id that is not listed falls back to a default song marked as included in
        // the build.
        Song song = listed ? *listed : Song();
        if (!listed) {
            song.id = MapSelectCell::kDefaultMapId;
            song.isIncludeInBuild = true;
            song.singer = "Default Map";
            song.isSelectBackground = true;
        }
        co_await IMapDelivery::Current().CheckAndDownloadMap(song, true, true);
        engine::GameObject* found = IMapDelivery::Current().GetMap(song);
        if (!found) {
            engine::Log::Error("no stage to preview for \"" + id + "\" (list of " + templateFolder + "): check the cell's id");
            co_return;
        }
        stage = engine::Instantiate(*found, tCharacterShow.get(), false);
    } else {
        std::optional<std::string> path = CosmeticPath::Of(templateFolder, id, "stage");
        // An id that gives no valid path is handled like a missing asset: it is logged and nothing
        // is placed.
        engine::Ref<engine::GameObject> found = path ? engine::Resources::Load<engine::GameObject>(*path) : nullptr;
        if (!found) {
            engine::Log::Error("no stage to preview for \"" + id + "\" in " + templateFolder);
            co_return;
        }
        stage = engine::Instantiate(*found, tCharacterShow.get(), false);
    }
    if (isResetPosition) stage->transform()->SetLocalPosition(engine::Vector3::zero());
    stage->transform()->SetLocalEulerAngles(engine::Vector3::zero());
    // The still picture and the button go away only once the stage exists. The failures above
    // return earlier and leave them, so the player can press again.
    if (previewContainer) previewContainer->SetActive(false);
    if (buttonPreview) buttonPreview->SetActive(false);
    // Only the scenery is wanted, so the three singers are hidden. Raising all the renderers by
    // the same 10 lifts the stage while keeping their order among themselves: 0 and 3 become 10
    // and 13.
    if (auto* map = stage->GetComponent<MapData>()) {
        for (CharacterBase* singer : {map->myPlayer.get(), map->girlFriendPlayer.get(), map->opPlayer.get()}) {
            if (singer) singer->gameObject()->SetActive(false);
        }
        for (auto* renderer : stage->GetComponentsInChildren<engine::SpriteRenderer>(true)) renderer->sortingOrder += 10;
    }
    if (isResetPosition) stage->transform()->SetPosition(engine::Vector3::zero());
    // Multiplies the scale the stage came with instead of replacing it, so stages of different
    // scale keep their proportions.
    stage->transform()->SetLocalScale(stage->transform()->localScale() * customScale);
    engine::Resources::UnloadUnusedAssets();
}

int MapSelect::GetNumberOfCells(engine::RecyclingList& /*list*/) { return static_cast<int>(songs.size()); }

float MapSelect::GetCellViewSize(engine::RecyclingList& /*list*/, int /*dataIndex*/) { return kCellSize; }

engine::CellView* MapSelect::GetCellView(engine::RecyclingList& list, int dataIndex, int /*cellIndex*/) {
    // The list may ask for a row that is not there, such as after the songs have changed, and gets
    // no view for it.
    if (!cellView || dataIndex < 0 || dataIndex >= static_cast<int>(songs.size())) return nullptr;
    auto* view = dynamic_cast<MapSelectCellView*>(list.GetCellView(*cellView));
    if (!view || !view->mapSelectCell) return view;
    // The view may have shown another song before, so its content is set anew and its state after
    // that, since the state is looked up by the cell's new id.
    view->mapSelectCell->SetInfo(this, songs[static_cast<size_t>(dataIndex)]);
    UpdateStateCell(view->mapSelectCell.get());
    return view;
}

void MapSelect::Reflect(engine::Reflector& r) {
    CharacterSelect::Reflect(r);
    r.Field("scroller", scroller);
    r.Field("cellView", cellView);
    r.Field("previewContainer", previewContainer);
    r.Field("iconChar", iconChar);
    r.Field("textInfo", textInfo);
    r.Field("buttonPreview", buttonPreview);
    r.Field("mapSelectCellTemplate", mapSelectCellTemplate);
    r.Method("PreviewMap", &MapSelect::PreviewMap, this);
}

// --- the plain list filler -------------------------------------------------------------------

void MapSelectListLoad::Start() {
    // Guards against a second fill, which would add every cell twice, as existing cells are not
    // removed here.
    if (isStarted) return;
    isStarted = true;
    StartCoroutine(BuildListRoutine());
}

engine::Routine MapSelectListLoad::BuildListRoutine() {
    // With no song to copy, this first cell has no icon, and its label ends after the dividing
    // line.
    AddSongCell(MapSelect::DefaultEntry(nullptr, false));
    std::vector<Song> catalogue;
    // A copy, because the loop below waits between songs and the game's own list could change or
    // go away meanwhile.
    if (LevelController* game = LevelController::ins(); game && game->songData) catalogue = game->songData->listSong;
    for (const Song& song : catalogue) {
        if (song.isSelectBackground) AddSongCell(song);
        // Waits after each song, also one that gets no cell, to spread the work: 30 songs take 30
        // fixed updates to go through.
        co_await engine::WaitForFixedUpdate{};
    }
    // Done after the last cell, so that the remembered one can be found among them. A cell the
    // player has picked in the meantime is left as the choice.
    if (BGSelect && !BGSelect->lastCellSelected) BGSelect->OnSelectLastCell();
}

void MapSelectListLoad::AddSongCell(const Song& song) {
    if (!cellTemplate) return;
    engine::GameObject* made = engine::Instantiate(*cellTemplate, transform(), false);
    made->transform()->SetLocalPosition(engine::Vector3::zero());
    made->SetActive(true);
    auto* cell = made->GetComponent<CharacterSelectCell>();
    if (!cell) return;
    if (auto* label = made->GetComponentInChildren<engine::Text>(true)) label->text = CellText(song);
    // Id and owner are set before UpdateStateCell, which looks up the lock and use of the cell by
    // its id.
    cell->characterModel = song.id;
    cell->characterName = song.songName;
    cell->BGSelect = BGSelect;
    if (BGSelect) BGSelect->UpdateStateCell(cell);
    cell->sprite = song.opCharacterIcon;
    if (cell->image) {
        cell->image->sprite = cell->sprite;
        // These cells keep their song for good, so a picture hidden for lack of an icon never has
        // to be switched on again, unlike in ShowSongInCell.
        if (cell->sprite) UIObjectUtils::FitImageHeight(cell->image.get());
        else cell->image->gameObject()->SetActive(false);
    }
}

void MapSelectListLoad::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("BGSelect", BGSelect);
    r.Field("template", cellTemplate);
}

}  // namespace starcue

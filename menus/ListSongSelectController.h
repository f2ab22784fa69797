#pragma once
// The song page of the dressing screen: instead of singers it lists songs, and the song chosen
// lends its music to the next play of any other song (stored under the list's prefix, "SONG-",
// + "InUseCharacter"; the level loading reads it and forgets it). Row 0 is the default entry,
// which keeps every song's own music. It is a selection list (CharacterSelect) whose rows come
// from a recycling scroll list; a row is unlocked under "SONG-" + "UnlockCharacter" + song id
// (rewards do that), so a locked row offers the free advert (or event) unlock and never coins.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RecyclingList.h"
#include "songs/Song.h"
#include "stage/CharacterSelect.h"
#include "stage/CharacterSelectCell.h"

namespace starcue {

class SongSelectCell final : public CharacterSelectCell {
    ENGINE_COMPONENT(SongSelectCell)

public:
    static constexpr const char* kDefaultSongId = "default-song";

    void SetInfo(CharacterSelect* list, const Song& song);
    void Start() override {}
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Text> text;
};

// A row of the scroll list, holding its cell.
class SongSelectCellView final : public engine::CellView {
    ENGINE_COMPONENT(SongSelectCellView)

public:
    void RefreshCellView() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<SongSelectCell> songSelectCell;
};

class ListSongSelectController final : public CharacterSelect, public engine::RecyclingListSource {
    ENGINE_COMPONENT(ListSongSelectController)

public:
    static constexpr float kRowHeight = 280.f;

    void Start() override;
    void OnEnable() override;
    void UpdateState() override;
    void UpdateStateCell(CharacterSelectCell* cell) override;
    engine::Routine PreviewCellRoutine(CharacterSelectCell* cell) override;

    int GetNumberOfCells(engine::RecyclingList& list) override;
    float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
    engine::CellView* GetCellView(engine::RecyclingList& list, int dataIndex, int cellIndex) override;

    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::RecyclingList> scroller;
    engine::Ref<SongSelectCellView> cellView;
    std::vector<Song> songs;
    std::string selectedId;
    bool firstRefresh = true;
};

}  // namespace starcue

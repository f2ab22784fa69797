#pragma once
// The stage list: "Default Map" followed by every song of the current list marked as a
// selectable background, in a recycling scroll list, with a preview of the chosen song's stage.
// The choice is stored under `selectId` + "InUseCharacter" (the game reads "MAP-InUseCharacter"
// and uses it for one play).
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/RecyclingList.h"
#include "songs/Song.h"
#include "stage/CharacterSelect.h"

namespace starcue {

class MapSelect;

// Fills a list cell for a song: its stage picture (fitted to the cell's image), the row text, the
// description of the default entry or of lending the song to the other songs, and the ids.
void ShowSongInCell(CharacterSelectCell& cell, CharacterSelect* list, const Song& song, bool isDefault, engine::Text* text,
                    const std::string& rowText);

class MapSelectCell final : public CharacterSelectCell {
    ENGINE_COMPONENT(MapSelectCell)

public:
    static constexpr const char* kDefaultMapId = "default-map";

    void SetInfo(CharacterSelect* list, const Song& song);
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Text> text;  // singer and song name
};

class MapSelectCellView final : public engine::CellView {
    ENGINE_COMPONENT(MapSelectCellView)

public:
    void RefreshCellView() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<MapSelectCell> mapSelectCell;
};

class MapSelect final : public CharacterSelect, public engine::RecyclingListSource {
    ENGINE_COMPONENT(MapSelect)

public:
    static constexpr float kCellSize = 280.f;

    // The "Default Map" entry: a copy of `first` (a fresh record when the list has none) with
    // the default id and names.
    static Song DefaultEntry(const Song* first, bool withSongName);
    // The data index the list jumps to for the chosen stage: two rows above it, at least 0.
    int JumpIndex() const;

    void PreviewMap(float delay);

    void Start() override;
    void OnEnable() override;
    // Marks the list built and stores the default items as owned (the cells come from the scroll list).
    void BuildList() override;
    void UpdateStateCell(CharacterSelectCell* cell) override;
    void UpdateState() override;
    void OnCellClick(CharacterSelectCell* cell) override;
    engine::Routine PreviewCellRoutine(CharacterSelectCell* cell) override;

    int GetNumberOfCells(engine::RecyclingList& list) override;
    float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
    engine::CellView* GetCellView(engine::RecyclingList& list, int dataIndex, int cellIndex) override;

    void Reflect(engine::Reflector& r) override;

    std::vector<Song> songs;
    engine::Ref<engine::RecyclingList> scroller;
    engine::Ref<MapSelectCellView> cellView;
    engine::Ref<engine::GameObject> previewContainer, buttonPreview, mapSelectCellTemplate;
    engine::Ref<engine::Image> iconChar;
    engine::Ref<engine::Text> textInfo;
    engine::RoutineHandle mapPreviewRoutine;
    std::string chosenMapId;
    bool isFirstSelection = true;

private:
    engine::Routine PreviewMapRoutine(engine::Ref<CharacterSelectCell> cell, float delay);
    void Jump();
};

// Builds the stage cells into a plain list screen: "Default Map", then every selectable song of
// the main catalogue, one fixed step per catalogue song.
class MapSelectListLoad final : public engine::Component {
    ENGINE_COMPONENT(MapSelectListLoad)

public:
    void AddSongCell(const Song& song);
    engine::Routine BuildListRoutine();

    void Start() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<CharacterSelect> BGSelect;
    engine::Ref<engine::GameObject> cellTemplate;  // one cell
    bool isStarted = false;
};

}  // namespace starcue

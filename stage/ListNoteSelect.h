#pragma once
// The note-theme list: cells from the note-theme collection, a live preview of the clicked
// theme, and the colour picker for every theme but the built-in default.
#include "stage/CharacterSelect.h"
#include "stage/ColorPicker.h"
#include "stage/ListNoteResourceCollection.h"
#include "stage/NoteThemeData.h"

namespace starcue {

class ListNoteSelect final : public CharacterSelect {
    ENGINE_COMPONENT(ListNoteSelect)

public:
    static constexpr const char* kDefaultTheme = "default-note";

    void BuildList() override;
    engine::Routine BuildListRoutine();
    void OnPreviewPlaced(engine::GameObject* preview) override;
    engine::Routine PreviewCellRoutine(CharacterSelectCell* cell) override;
    void OpenColorPicker();
    void CloseColorPicker();

    void Reflect(engine::Reflector& r) override;

    engine::Ref<ListNoteResourceCollection> noteCollection;
    engine::Ref<ColorPicker> colorPicker;
    engine::Ref<engine::GameObject> noteResourceTemplate;  // one cell
    engine::Ref<NoteThemeData> previewTheme;
    bool isLoaded = false;
};

}  // namespace starcue

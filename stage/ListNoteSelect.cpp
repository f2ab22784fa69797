/*
 * Fills the note-theme list and switches between the live preview and the colour picker. BuildList
 * makes the cells once and then lets CharacterSelect do its part on every call. Clicking a cell
 * runs the base preview first, which reports the placed object through OnPreviewPlaced, and the
 * picker is then opened on the theme found there.
 */
#include "stage/ListNoteSelect.h"

#include "engine/core/Objects.h"
#include "foundation/ScreenServices.h"
#include "foundation/CommonUtils.h"
#include "stage/SelectedNoteResource.h"

namespace starcue {

void ListNoteSelect::BuildList() { StartCoroutine(BuildListRoutine()); }

engine::Routine ListNoteSelect::BuildListRoutine() {
    // The cells are built on the first run only; later runs go straight to the base class, which
    // works on the cells already there.
    if (!isLoaded) {
        noteCollection = SelectedNoteResource::Instance()->NoteCollection();
        if (tParentIcon) {
            for (CharacterSelectCell* old : tParentIcon->gameObject()->GetComponentsInChildren<CharacterSelectCell>(true)) {
                // Removed at once so that the old cells are gone before new ones join the same
                // parent and before the base class looks at the list. Inactive cells are included
                // in the search.
                engine::Object::DestroyImmediate(old->gameObject());
            }
        }
        if (noteCollection && noteResourceTemplate && tParentIcon) {
            for (const NoteThemeDataResource& theme : noteCollection->Collection()) {
                engine::GameObject* made = engine::Instantiate(*noteResourceTemplate, tParentIcon.get(), false);
                // The template may be kept switched off in the scene, so its copy is switched on
                // explicitly.
                made->SetActive(true);
                auto* cell = made->GetComponent<CharacterSelectCell>();
                if (!cell) continue;
                cell->BGSelect = this;
                cell->canUnlockByAds = theme.canUnlockByAds;
                cell->characterModel = theme.id;
                cell->sprite = theme.Icon();
                if (cell->image) cell->image->sprite = cell->sprite;
                CommonUtils::SetParentResetScale(made->transform(), tParentIcon.get());
            }
        }
        isLoaded = true;
    }
    CharacterSelect::BuildList();
    co_return;
}

void ListNoteSelect::OnPreviewPlaced(engine::GameObject* preview) {
    // A null preview clears the theme too, so that the picker is not handed the theme of an
    // earlier preview. Inactive children are searched as well.
    previewTheme = preview ? preview->GetComponentInChildren<NoteThemeData>(true) : nullptr;
}

engine::Routine ListNoteSelect::PreviewCellRoutine(CharacterSelectCell* cell) {
    // The base preview may take several frames, in which the cell can be destroyed. The reference
    // turns null in that case, where the bare pointer would dangle.
    engine::Ref<CharacterSelectCell> shown(cell);
    co_await CharacterSelect::PreviewCellRoutine(cell);
    if (!shown) co_return;
    SetGuideText(shown->canUnlockByAds ? "" : TranslatableText("This note theme is received from event only!"));
    // The built-in default theme keeps its colours, so its picker is hidden. Having no selected
    // cell counts as tintable.
    const bool tintable = !selectedCell || selectedCell->GetName() != kDefaultTheme;
    if (colorPicker) {
        colorPicker->gameObject()->SetActive(tintable);
        if (tintable) OpenColorPicker();
    }
}

void ListNoteSelect::OpenColorPicker() {
    // The picker takes the place of the preview: opening hides the preview's parent and
    // CloseColorPicker shows it again, so the two calls belong in pairs.
    if (tCharacterShow) tCharacterShow->gameObject()->SetActive(false);
    if (colorPicker) colorPicker->OpenCustomNoteColorDetail(previewTheme.get(), selectedCell ? selectedCell->GetName() : std::string());
}

void ListNoteSelect::CloseColorPicker() {
    if (tCharacterShow) tCharacterShow->gameObject()->SetActive(true);
    if (colorPicker) colorPicker->CloseCustomNoteColorDetail();
}

void ListNoteSelect::Reflect(engine::Reflector& r) {
    CharacterSelect::Reflect(r);
    r.Field("colorPicker", colorPicker);
    r.Field("noteResourceTemplate", noteResourceTemplate);
    r.Method("CloseColorPicker", &ListNoteSelect::CloseColorPicker, this);
    r.Method("OpenColorPicker", &ListNoteSelect::OpenColorPicker, this);
}

}  // namespace starcue

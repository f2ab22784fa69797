/*
 * Keeps the three sliders, the lane icons and the stored note colours in step for one open theme.
 * Opening remembers the theme and its id, repaints the icons from the store and then selects a
 * lane, which loads that lane's colour into the sliders. A slider move runs the other way: the
 * three values become one colour, which goes on the selected icon and into the store.
 */
#include "stage/ColorPicker.h"

#include "foundation/PrefsStore.h"
#include "stage/NoteThemeData.h"

namespace starcue {

namespace {

// The first frame of the lane's note head in the theme's tap-note template.
std::shared_ptr<engine::Sprite> NoteHead(NoteThemeData* theme, size_t lane) {
    if (!theme || !theme->shortNote) return nullptr;
    auto* sprites = theme->shortNote->GetComponentInChildren<NoteSpriteList>(true);
    // A lane beyond the list or without frames gives null, and the caller then leaves the icon's
    // sprite as it was.
    if (!sprites || lane >= sprites->iconSpriteList.size() || sprites->iconSpriteList[lane].sprites.empty()) return nullptr;
    return sprites->iconSpriteList[lane].sprites.front();
}

}  // namespace

void ColorPicker::Start() {
    engine::Ref<ColorPicker> self(this);
    for (engine::Slider* slider : {rSlider.get(), gSlider.get(), bSlider.get()}) {
        // The listener tests its reference first, so a slider that moves once the reference is
        // empty does nothing.
        if (slider) slider->onValueChanged.AddListener([self](float) {
            if (self) self->OnColorChangedSlider();
        });
    }
}

void ColorPicker::OpenCustomNoteColorDetail(NoteThemeData* noteTheme, const std::string& id) {
    theme = noteTheme;
    themeId = id;
    if (container) container->SetActive(true);
    for (size_t lane = 0; lane < listNotesIcon.size(); ++lane) {
        engine::Image* icon = listNotesIcon[lane].get();
        if (!icon) continue;
        if (auto head = NoteHead(theme.get(), lane)) icon->sprite = head;
        icon->color = PrefsStore::GetNoteColor(LaneKey(static_cast<int>(lane)));
    }
    // The lane chosen earlier is kept from one opening to the next. This call must follow the
    // change of themeId, since LaneKey builds the key from it.
    OnSelectNote(selectedNote);
}

void ColorPicker::CloseCustomNoteColorDetail() {
    if (container) container->SetActive(false);
}

void ColorPicker::OnSelectNote(int lane) {
    selectedNote = lane;
    for (size_t i = 0; i < listNotesSelected.size(); ++i) {
        if (listNotesSelected[i]) listNotesSelected[i]->SetActive(static_cast<int>(i) == lane);
    }
    const engine::Color stored = PrefsStore::GetNoteColor(LaneKey(lane));
    // Set without notifying: a callback after the first slider would store a mix of the new red
    // and the old green and blue.
    if (rSlider) rSlider->SetValueWithoutNotify(stored.r);
    if (gSlider) gSlider->SetValueWithoutNotify(stored.g);
    if (bSlider) bSlider->SetValueWithoutNotify(stored.b);
}

void ColorPicker::OnColorChangedSlider() {
    if (themeId.empty()) return;  // no theme open: nothing to tint
    // A missing slider counts as 1 and alpha is fixed at 1, so a lone red slider at 0.5 gives
    // (0.5, 1, 1, 1).
    const engine::Color colour{rSlider ? rSlider->value() : 1.f, gSlider ? gSlider->value() : 1.f,
                               bSlider ? bSlider->value() : 1.f, 1.f};
    if (selectedNote >= 0 && selectedNote < static_cast<int>(listNotesIcon.size()) && listNotesIcon[static_cast<size_t>(selectedNote)]) {
        listNotesIcon[static_cast<size_t>(selectedNote)]->color = colour;
    }
    PrefsStore::SetNoteColor(LaneKey(selectedNote), colour);
}

void ColorPicker::SetDefaultColor(engine::Color colour) {
    if (rSlider) rSlider->SetValueWithoutNotify(colour.r);
    if (gSlider) gSlider->SetValueWithoutNotify(colour.g);
    if (bSlider) bSlider->SetValueWithoutNotify(colour.b);
    // The silent sets above raise no callback, so this one call paints and stores the finished
    // colour.
    OnColorChangedSlider();
}

void ColorPicker::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("rSlider", rSlider);
    r.Field("gSlider", gSlider);
    r.Field("bSlider", bSlider);
    r.Field("container", container);
    r.Field("listNotesIcon", listNotesIcon);
    r.Field("listNotesSelected", listNotesSelected);
    r.Method("OnSelectNote", &ColorPicker::OnSelectNote, this);
    r.Method("OnColorChangedSlider", &ColorPicker::OnColorChangedSlider, this);
    r.Method("CloseCustomNoteColorDetail", &ColorPicker::CloseCustomNoteColorDetail, this);
}

}  // namespace starcue

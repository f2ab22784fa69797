#pragma once
// Tints each lane's note of a note theme: four lane icons showing the theme's note heads in
// their stored colours, a mark on the lane being edited, and red, green and blue sliders. A
// colour is stored under "NOTE-Color-R-/G-/B-" + theme id + "_" + lane the moment a slider moves;
// the play reads it when it dresses the stage with the theme.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Slider.h"

namespace starcue {

class NoteThemeData;

class ColorPicker final : public engine::Component {
    ENGINE_COMPONENT(ColorPicker)

public:
    void OpenCustomNoteColorDetail(NoteThemeData* noteTheme, const std::string& id);
    void CloseCustomNoteColorDetail();
    void OnSelectNote(int lane);
    void OnColorChangedSlider();
    // Gives the lane being edited that colour.
    void SetDefaultColor(engine::Color colour);

    // The sliders call back from here on (they are wired after the picker is made).
    void Start() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Slider> rSlider, gSlider, bSlider;
    engine::Ref<engine::GameObject> container;
    std::vector<engine::Ref<engine::Image>> listNotesIcon;         // one per lane
    std::vector<engine::Ref<engine::GameObject>> listNotesSelected;  // one per lane
    int selectedNote = 0;
    engine::Ref<NoteThemeData> theme;
    std::string themeId;

private:
    std::string LaneKey(int lane) const { return themeId + "_" + std::to_string(lane); }
};

}  // namespace starcue

#pragma once
// Builds the mode-select scene: the mode buttons (some behind their mode locks), the difficulty
// selector, and its panels: the story mode's week select with the week map, the free-play and
// practice song lists, the song options popup and the warning box.
namespace starcue {

class ModeSelectController;

class ModeSelectScene {
public:
    static ModeSelectController* Build();
};

}  // namespace starcue

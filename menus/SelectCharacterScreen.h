#pragma once
// Builds the dressing screen: eight tabs (the singers of the three roles, note themes, health
// bars, touch effects, combo texts and start countdowns), each opening its selection list with a
// strip of cells, the chosen item's live preview (or icon while locked), its name, description
// and guide text, and the use, unlock-by-advert and unlock-with-coins buttons; the note-theme
// list has its lane colour picker. Laid out for tall and wide screens. The world previews need
// the scene's main camera.
#include "engine/core/Transform.h"

namespace starcue {

class SelectCharacterViewUI;

class SelectCharacterScreen {
public:
    static constexpr const char* kName = "SelectCharacter";

    // The screen under `canvas` (an overlay canvas filling the screen), shown at once with no
    // list open; `wide` lays it out for a landscape screen.
    static SelectCharacterViewUI* Build(engine::Transform* canvas, bool wide);
};

}  // namespace starcue

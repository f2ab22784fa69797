#pragma once
// Builds a song-list panel of the mode select: the header with its back button, the tab bar
// (tabs made from templates when it starts, then the search box), the recycling song list with
// its row templates (song, advert song, notice) and the "nothing found" text. Free play and
// practice free play differ in their game mode, row and tab bar.
#include <string>

#include "foundation/GameMode.h"

namespace engine {
class Transform;
}

namespace starcue {

class FreePlayController;
class ModeSelectController;
class SongOptionPopup;

class FreePlayPanel {
public:
    // A panel named `name` (its sub-screen name) under `parent`, hidden.
    static FreePlayController* Build(engine::Transform* parent, const std::string& name, GameMode mode, ModeSelectController* modes);
    // The song options popup of the scene, hidden.
    static SongOptionPopup* BuildSongOptionPopup(engine::Transform* parent);
};

}  // namespace starcue

#pragma once
// Only what the song catalogue needs so far; its own issue fills it in.
// The singer-swap choice of the song options.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "songs/Song.h"

namespace starcue {

class SwapCharacterSelect : public engine::Component {
    ENGINE_COMPONENT(SwapCharacterSelect)

public:
    // Songs whose side swap is open without purchase: the tutorial and one built-in song. The
    // catalogue record keeps the list, since it answers whether a song's swap is open.
    static inline const std::vector<std::string>& defaultUnlockSongIds = Song::swapUnlockedSongIds;
};

}  // namespace starcue

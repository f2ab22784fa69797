#pragma once
// Only what the song catalogue needs so far; its own issue fills it in.
// The singer-swap choice of the song options.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace starcue {

class SwapCharacterSelect : public engine::Component {
    ENGINE_COMPONENT(SwapCharacterSelect)

public:
    // Songs whose side swap is open without purchase: the tutorial and one built-in song.
    static inline const std::vector<std::string> defaultUnlockSongIds{"tutorial", "neon-ride"};
};

}  // namespace starcue

#pragma once
// The state of a play; only PLAYING advances the play clocks and the note feed.
#include <cstdint>

namespace starcue {

enum class GameState : int32_t { PREPARING = 0, PLAYING = 1, PAUSE = 2, GAME_OVER = 3, PRE_GAME_OVER = 4, PAUSE_TUTORIAL = 5 };

}  // namespace starcue

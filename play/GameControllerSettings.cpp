// Settings the player changes while a play runs (the settings screen over a paused game, or a
// banner that resizes the free space above the low tap line).
#include "play/GameController.h"

namespace starcue {

void GameController::OnTapLineMoved() {
    RecalculateTimeMoving();
    // A note is fed at the travel time ahead of its arrival, so a new travel time alone would aim
    // the notes fed from now on at a line shifted once more by the move; placing every note from
    // its own time again, as a speed change does, keeps old and new ones arriving on the line.
    if (movedTime <= 0.f) return;
    RefreshFeedTime();
    RepositionBoxes();
}

}  // namespace starcue

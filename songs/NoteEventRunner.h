#pragma once
// Runs an answering chart-event item on the play: its authored callbacks and its trigger type
// (camera zooms, shakes, lyrics, singer changes...). The play controller implements it
// (`GameController::HandleEvent`) and gives itself to the hook dispatcher when the level loads.
namespace starcue {

namespace Vyn {
struct NoteEventItem;
}

class INoteEventRunner {
public:
    virtual ~INoteEventRunner() = default;
    virtual void HandleEvent(const Vyn::NoteEventItem& item) = 0;
};

}  // namespace starcue

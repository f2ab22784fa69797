#pragma once
// Only what the play needs so far; the pre-game-over issue fills it in.
// The sequence between health reaching zero and the lose animations: it shows why the play was
// lost (the reason and the note or lane behind it) and then runs the play's next step. The
// instance of the scene is `Instance()`, none when the scene has none.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace starcue {

class BoxBase;

enum class PreGameOverReason { NONE = 0, MISS_NOTE = 1, WRONG_NOTE = 2, OP_DAMAGE = 3, HURT_NOTE = 4 };

class PreGameOverController : public engine::Component {
    ENGINE_COMPONENT(PreGameOverController)

public:
    static PreGameOverController* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Plays the sequence for the reason, then runs `endAction` (here at once).
    virtual void PreGameOver(std::function<void()> endAction);

    PreGameOverReason gameOverReason = PreGameOverReason::NONE;
    int wrongTouchedLane = -1;
    engine::Ref<BoxBase> missNoteTarget, touchNoteTarget;
};

}  // namespace starcue

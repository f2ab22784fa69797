#pragma once
// The short staged sequence between health reaching zero and the lose animations: time slows to
// half speed, the note or the pressed lane that dealt the last damage is copied in front of
// everything at the hit line, pulses and blows up, the player's singer misses with a miss sound,
// the health bar is redrawn, and after a pause the play gets control back (the end action).
//
// The play writes the cause of every damage here (each write replaces the last); the sequence
// follows the cause. A cause whose note is gone plays the default sequence. One sequence runs at
// a time: a second PreGameOver while one runs is ignored, so a death plays its sequence once
// whoever asks for it. `Instance()` is the controller of the running game scene, none without.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace starcue {

class BoxBase;
class GameController;

enum class PreGameOverReason { NONE = 0, MISS_NOTE = 1, WRONG_NOTE = 2, OP_DAMAGE = 3, HURT_NOTE = 4 };

class PreGameOverController : public engine::Component {
    ENGINE_COMPONENT(PreGameOverController)

public:
    static PreGameOverController* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Plays the sequence of `gameOverReason`, then runs `onFinish`. Ignored while a sequence runs.
    virtual void PreGameOver(std::function<void()> onFinish);
    bool IsRunning() const { return isRunning; }
    // Forgets the cause (a revival starts a fresh life).
    void ResetCause();

    void Reflect(engine::Reflector& r) override;

    PreGameOverReason gameOverReason = PreGameOverReason::NONE;
    std::function<void()> onFinishPreGameOver;
    engine::Ref<BoxBase> missNoteTarget, touchNoteTarget;
    int wrongTouchedLane = -1;
    engine::Ref<engine::Text> damageText;

protected:
    // The four sequences; a variant controller may replace any of them.
    virtual engine::Routine MissNoteSequence();
    virtual engine::Routine WrongLaneSequence();
    virtual engine::Routine HurtNoteSequence();
    virtual engine::Routine DefaultSequence();

    // Miss sound, then the player's singer misses on `lane`.
    void MissFeedback(int lane);
    // Five pulses, a blow-up, then `vanish` and the completion flag.
    void PulseAndBlowUp(engine::GameObject* copy, std::function<void()> vanish);
    static void Raise(engine::GameObject* object);
    // A still copy of a note in front of everything, and its end.
    static engine::GameObject* CopyNote(const BoxBase& source, engine::Transform* parent);
    static void ShowCopy(engine::GameObject* copy);
    static std::function<void()> Vanish(engine::GameObject* copy);
    // Waits for the copy's blow-up, then the last miss, the bar, normal speed and a second.
    engine::Routine EndNoteSequence(int lane);
    static GameController* Play();
    void Finish();

    bool isCompleted = false;
    bool isRunning = false;

private:
    engine::Routine Run();
};

}  // namespace starcue

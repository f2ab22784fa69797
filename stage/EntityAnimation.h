#pragma once
// Text-driven rotations of stage decorations, called by scene-bound events with a text
// "x,y,z:duration:loops" (degrees, seconds, a loop count, -1 for ever): RotateObject turns the
// entity to those world angles, RotateObjectByValue by them from where it is. Each finished turn
// fires `logicTrigger` when set.
#include <string>

#include "engine/core/Component.h"
#include "foundation/LogicTrigger.h"

namespace starcue {

class EntityAnimation final : public engine::Component {
    ENGINE_COMPONENT(EntityAnimation)

public:
    void RotateObject(std::string text);
    void RotateObjectByValue(std::string text);
    void SetLogicTrigger(LogicTrigger* trigger) { logicTrigger = trigger; }

    void Reflect(engine::Reflector& r) override;

    engine::Ref<LogicTrigger> logicTrigger;  // may be none

private:
    void Rotate(const std::string& text, bool byValue);
};

}  // namespace starcue

#pragma once
// Routines without an owner: each runs on a throw-away "Routiner" object that destroys itself
// when its routine ends. The object is not kept across scene loads, so a scene load ends the
// routine without its remaining steps.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace starcue {

class RoutineRunner {
public:
    RoutineRunner() = delete;

    // The handle of the hosting routine (it ends once `routine` has ended and the host is gone).
    static engine::RoutineHandle Run(engine::Routine routine);
};

class RoutinerInstance final : public engine::Component {
    ENGINE_COMPONENT(RoutinerInstance)

    // Runs `routine` on this component to its end, then destroys this component's object.
    engine::Routine DestroyWhenComplete(engine::Routine routine);
};

}  // namespace starcue

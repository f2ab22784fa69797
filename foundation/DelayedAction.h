#pragma once
// Wait-then-act on the caller's own component: the routine dies with its host, so an action that
// must happen even when the caller goes away belongs on RoutineFunction instead.
//
//     StartCoroutine(DelayedAction::WaitAndInvoke(0.5f, [this] { ShowResult(); }));
#include <functional>

#include "engine/routine/Routine.h"

namespace starcue {

class DelayedAction {
public:
    DelayedAction() = delete;

    // Waits `seconds` of game time (it stretches with the time scale), then calls `action` when
    // there is one.
    static engine::Routine WaitAndInvoke(float seconds, std::function<void()> action);
};

}  // namespace starcue

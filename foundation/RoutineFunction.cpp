/*
 * PlayAfterTime runs the wait as a coroutine on this component, and the timing itself is left to
 * DelayedAction in both methods.
 */
#include "foundation/RoutineFunction.h"

#include <utility>

#include "foundation/DelayedAction.h"

namespace starcue {

void RoutineFunction::PlayAfterTime(float seconds, std::function<void()> action) {
    StartCoroutine(WaitAndInvoke(seconds, std::move(action)));
}

engine::Routine RoutineFunction::WaitAndInvoke(float seconds, std::function<void()> action) {
    return DelayedAction::WaitAndInvoke(seconds, std::move(action));
}

}  // namespace starcue

/*
 * Suspends for the given time, then calls the action unless empty.
 */
#include "foundation/DelayedAction.h"

namespace starcue {

engine::Routine DelayedAction::WaitAndInvoke(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    if (action) action();
}

}  // namespace starcue

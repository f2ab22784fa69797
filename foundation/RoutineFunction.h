#pragma once
// The persistent routine host: routines started here outlive the scene and the component that
// asked for them (delayed pool releases, a video's start of playback).
#include <functional>

#include "engine/routine/Routine.h"
#include "foundation/SingletonComponent.h"

namespace starcue {

class RoutineFunction final : public SingletonComponent<RoutineFunction> {
    ENGINE_COMPONENT(RoutineFunction)

    // Calls `action` once after `seconds` of game time, also across scene loads.
    void PlayAfterTime(float seconds, std::function<void()> action);
    // The same steps as DelayedAction::WaitAndInvoke.
    engine::Routine WaitAndInvoke(float seconds, std::function<void()> action);
};

}  // namespace starcue

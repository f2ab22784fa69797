#pragma once
// Where the singleton bases keep their current instance: one slot per type in the running
// world, so a fresh world (a test, a restart of the engine) starts with no instance.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace starcue::singleton_detail {

template <class T>
struct InstanceSlot final : engine::FrameSystem {
    engine::Ref<T> instance;  // reads none once its object is destroyed
};

template <class T>
engine::Ref<T>& InstanceOf() {
    return engine::Engine::System<InstanceSlot<T>>().instance;
}

}  // namespace starcue::singleton_detail

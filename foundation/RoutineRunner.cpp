/*
 * Two coroutines share each host: the outer one, whose handle Run returns, starts the caller's
 * routine on the same component, waits for it and only then destroys the object.
 */
#include "foundation/RoutineRunner.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace starcue {

engine::RoutineHandle RoutineRunner::Run(engine::Routine routine) {
    auto* host = engine::GameObject::Create("Routiner")->AddComponent<RoutinerInstance>();
    return host->StartCoroutine(host->DestroyWhenComplete(std::move(routine)));
}

engine::Routine RoutinerInstance::DestroyWhenComplete(engine::Routine routine) {
    engine::RoutineHandle running = StartCoroutine(std::move(routine));
    co_await running;
    engine::Object::Destroy(gameObject());
}

}  // namespace starcue

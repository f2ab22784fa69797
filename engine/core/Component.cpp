/*
 * Answers a component's questions through its owning game object, coping with a null owner, and
 * passes enabling on to World, which is given the new state.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform* Component::transform() const { return owner ? owner->transform() : nullptr; }

void Component::SetEnabled(bool enabled) { World::Get().SetComponentEnabled(this, enabled); }

bool Component::isActiveAndEnabled() const { return IsAlive() && enabledFlag && owner && owner->activeInHierarchy(); }

std::string Component::ToString() const { return (owner ? owner->name : name) + " (" + TypeName() + ")"; }

}  // namespace engine

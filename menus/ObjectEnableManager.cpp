/*
 * Asks a list of conditions at start and sets the object's active state from their combined
 * answer.
 */
#include "menus/ObjectEnableManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace starcue {

void ObjectEnableManager::Start() {
    // An unset entry counts as met; the first failing condition ends the search.
    const bool shown = std::all_of(objectEnables.begin(), objectEnables.end(),
                                   [](const engine::Ref<BaseObjectEnableCondition>& c) { return !c || c->IsEnabled(); });
    gameObject()->SetActive(shown);
}

void ObjectEnableManager::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("objectEnables", objectEnables);
}

}  // namespace starcue

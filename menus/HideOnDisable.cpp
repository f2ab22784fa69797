/*
 * Turns being disabled through a parent into the object's own inactive state.
 */
#include "menus/HideOnDisable.h"

#include "engine/core/GameObject.h"

namespace starcue {

void HideOnDisable::OnDisable() { gameObject()->SetActive(false); }

}  // namespace starcue

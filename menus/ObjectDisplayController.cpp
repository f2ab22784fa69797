/*
 * Both reflected methods end in one routine that passes a single flag to the own object and the
 * first list, and its inverse to the second.
 */
#include "menus/ObjectDisplayController.h"

#include "engine/core/GameObject.h"

namespace starcue {

void ObjectDisplayController::Switch(bool shown) {
    gameObject()->SetActive(shown);
    for (auto& object : listObjectsEnable) {
        if (object) object->SetActive(shown);
    }
    // Runs last, so an object placed in both lists ends in this list's state.
    for (auto& object : listObjectsDisable) {
        if (object) object->SetActive(!shown);
    }
}

void ObjectDisplayController::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("listObjectsEnable", listObjectsEnable);
    r.Field("listObjectsDisable", listObjectsDisable);
    r.Method("Show", &ObjectDisplayController::Show, this);
    r.Method("Hide", &ObjectDisplayController::Hide, this);
}

}  // namespace starcue

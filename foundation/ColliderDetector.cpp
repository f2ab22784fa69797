/*
 * Compares the ID of a touching detector with a list and fires the triggers on a match. With
 * otherIDs holding "wall", only a detector whose myID is "wall" sets it off.
 */
#include "foundation/ColliderDetector.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace starcue {

void ColliderDetector::TriggerAll() {
    for (auto& trigger : triggers) {
        if (trigger) trigger->Trigger();
    }
}

void ColliderDetector::OnTriggerEnter(engine::Component* otherCollider) {
    if (!otherCollider) return;
    const auto* other = otherCollider->gameObject()->GetComponent<ColliderDetector>();
    if (!other) return;
    // An ID listed twice still fires the triggers once per touch, as the search only asks whether
    // it is present.
    if (std::find(otherIDs.begin(), otherIDs.end(), other->myID) != otherIDs.end()) TriggerAll();
}

void ColliderDetector::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("triggers", triggers);
    r.Field("myID", myID);
    r.Field("otherIDs", otherIDs);
}

}  // namespace starcue

/*
 * Reports when one interface element starts to overlap another that it lists by id. Detectors join
 * the manager's list when enabled and leave it when disabled. On each fixed step the manager
 * compares bounds for the listed pairs and uses each detector's otherColliders as the memory of
 * the step before, so a lasting overlap does not fire again.
 */
#include "foundation/UIColliderDetector.h"

#include <algorithm>

#include "engine/physics/Bounds.h"

namespace starcue {

void UIColliderDetector::OnTrigger() {
    for (auto& trigger : triggers) {
        if (trigger) trigger->Trigger();
    }
}

void UIColliderDetector::OnEnable() { UIColliderDetectorManager::Instance()->RegistorDetector(this); }

void UIColliderDetector::OnDisable() {
    // Only a manager that already exists: going away must not create one (as at shutdown).
    if (auto& manager = singleton_detail::InstanceOf<UIColliderDetectorManager>()) manager->UnRegistorDetector(this);
}

void UIColliderDetector::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("boxCollider", boxCollider);
    r.Field("triggers", triggers);
    r.Field("myID", myID);
    r.Field("otherIDs", otherIDs);
}

void UIColliderDetectorManager::RegistorDetector(UIColliderDetector* detector) {
    if (!detector) return;
    for (auto& d : detectors) {
        // Already listed: a second entry would make the manager test the same pairs twice per
        // step.
        if (d.get() == detector) return;
    }
    detectors.emplace_back(detector);
}

void UIColliderDetectorManager::UnRegistorDetector(UIColliderDetector* detector) {
    std::erase_if(detectors, [detector](const engine::Ref<UIColliderDetector>& d) { return d.get() == detector; });
}

bool UIColliderDetectorManager::Overlaps(const UIColliderDetector& a, const UIColliderDetector& b) {
    if (!a.boxCollider || !b.boxCollider) return false;
    const engine::Bounds ba = a.boxCollider->bounds();
    const engine::Bounds bb = b.boxCollider->bounds();
    const engine::Vector3 aMin = ba.min(), aMax = ba.max(), bMin = bb.min(), bMax = bb.max();
    // Compares x and y but not depth. Spans 0 to 10 and 10 to 20 fail on 10 > 10, so touching is
    // no overlap.
    return aMax.x > bMin.x && bMax.x > aMin.x && aMax.y > bMin.y && bMax.y > aMin.y;
}

void UIColliderDetectorManager::FixedUpdate() {
    std::erase_if(detectors, [](const engine::Ref<UIColliderDetector>& d) { return !d; });
    // A trigger may enable or disable detectors: walk a copy.
    const std::vector<engine::Ref<UIColliderDetector>> snapshot = detectors;
    for (const auto& iRef : snapshot) {
        // Pairs are walked in both directions because listing is one-sided: i fires for j when i
        // lists j's id, whether or not j lists i.
        for (const auto& jRef : snapshot) {
            UIColliderDetector* i = iRef.get();
            UIColliderDetector* j = jRef.get();
            // Tested for each pair, since a trigger fired earlier in this walk may have destroyed
            // either detector.
            if (!i || !j || i == j || i->triggers.empty()) continue;
            if (std::find(i->otherIDs.begin(), i->otherIDs.end(), j->myID) == i->otherIDs.end()) continue;
            auto listed = std::find_if(i->otherColliders.begin(), i->otherColliders.end(),
                                       [j](const engine::Ref<UIColliderDetector>& d) { return d.get() == j; });
            if (!Overlaps(*i, *j)) {
                // Forgetting the partner once they part lets the next overlap fire again.
                if (listed != i->otherColliders.end()) i->otherColliders.erase(listed);
            } else if (listed == i->otherColliders.end()) {
                i->OnTrigger();
                i->otherColliders.emplace_back(j);
            }
        }
    }
}

}  // namespace starcue

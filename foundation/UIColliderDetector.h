#pragma once
// Contact detection between interface elements, which the physics does not see: every enabled
// detector registers with one manager that tests the listed pairs once per fixed step and fires
// a detector once each time a partner starts to overlap it.
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "foundation/DoTrigger.h"
#include "foundation/Singleton.h"

namespace starcue {

class UIColliderDetector : public engine::Component {
    ENGINE_COMPONENT(UIColliderDetector)

public:
    engine::Ref<engine::BoxCollider2D> boxCollider;
    std::vector<engine::Ref<DoTrigger>> triggers;
    std::string myID;
    std::vector<std::string> otherIDs;
    std::vector<engine::Ref<UIColliderDetector>> otherColliders;  // partners it overlaps now

    void OnTrigger();
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Reflector& r) override;
};

class UIColliderDetectorManager : public Singleton<UIColliderDetectorManager> {
    ENGINE_COMPONENT(UIColliderDetectorManager)

public:
    std::vector<engine::Ref<UIColliderDetector>> detectors;

    void RegistorDetector(UIColliderDetector* detector);
    void UnRegistorDetector(UIColliderDetector* detector);
    // Strict: rectangles that only share an edge do not overlap.
    static bool Overlaps(const UIColliderDetector& a, const UIColliderDetector& b);

    void FixedUpdate() override;
};

}  // namespace starcue

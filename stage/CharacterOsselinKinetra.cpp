#include "stage/CharacterOsselinKinetra.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/GameConfig.h"
#include "foundation/Logger.h"

namespace starcue {

using engine::Vector3;

void CharacterOsselinKinetra::ApplyTint(engine::Color tint) {
    if (skeleton) skeleton->color = tint;
}

void CharacterOsselinKinetra::Awake() {
    if (!color) color = std::make_shared<VynColor>();
    meshRenderer = gameObject()->GetComponent<engine::Renderer>();
}

void CharacterOsselinKinetra::Start() {
    skeletonAnimator = gameObject()->GetComponent<engine::SkeletonRig>();
    skeleton = skeletonAnimator;
    if (meshRenderer) meshRenderer->SetEnabled(GameConfig::IS_SHOW_CHARACTER > 0);
    if (color) ApplyTint(color->ToColor());
}

void CharacterOsselinKinetra::Sing(int direction) {
    if (isPlayingSpecial) return;
    Logger::Log("Call Sing :: " + std::to_string(direction));
    std::string trigger = "Sing" + std::to_string(MirrorDirection(direction));
    if (HasParameter(trigger)) {
        Trigger(trigger);
    } else if (direction > 3) {
        Sing(direction & 3);
        return;
    }
    if (color) ApplyTint(color->ToColor());
}

void CharacterOsselinKinetra::SingLongStart(int direction) {
    if (isPlayingSpecial) return;
    ResetHoldTriggers();
    std::string trigger = "SingLongStart" + std::to_string(MirrorDirection(direction));
    if (HasParameter(trigger)) {
        Trigger(trigger);
    } else if (direction > 3) {
        SingLongStart(direction & 3);
        return;
    }
    if (color) ApplyTint(color->ToColor());
}

void CharacterOsselinKinetra::SingLongEnd(int direction) {
    if (isPlayingSpecial) return;
    ResetHoldTriggers();
    std::string trigger = "SingLongEnd" + std::to_string(MirrorDirection(direction));
    if (HasParameter(trigger)) {
        Trigger(trigger);
    } else if (direction > 3) {
        SingLongEnd(direction & 3);
    }
}

void CharacterOsselinKinetra::MissNote(int direction) {
    if (isPlayingSpecial) return;
    std::string trigger = "MissNote" + std::to_string(MirrorDirection(direction));
    if (HasParameter(trigger)) Trigger(trigger);
    ApplyTint(colorChangeWhenMiss);
}

void CharacterOsselinKinetra::Idle(float bpm) {
    if (isPlayingSpecial) return;
    if (HasParameter("Idle")) Trigger("Idle");
    SetBpm(bpm);
    if (color) ApplyTint(color->ToColor());
}

void CharacterOsselinKinetra::SetColor(std::shared_ptr<VynColor> tint) {
    if (!tint) return;
    color = tint;
    ApplyTint(tint->ToColor());
}

float CharacterOsselinKinetra::GetAlpha() { return skeleton ? skeleton->GetAlpha() : 1.f; }

void CharacterOsselinKinetra::SetAlpha(float alpha) {
    if (skeleton) skeleton->SetAlpha(alpha);
}

int CharacterOsselinKinetra::GetSortingOrder() { return meshRenderer ? meshRenderer->sortingOrder : 0; }

void CharacterOsselinKinetra::SetSortingOrder(int order) {
    if (meshRenderer) meshRenderer->sortingOrder = order;
}

Vector3 CharacterOsselinKinetra::GetCenterPosition() {
    return meshRenderer ? meshRenderer->bounds().center : transform()->position();
}

Vector3 CharacterOsselinKinetra::GetLeftPosition() {
    if (!meshRenderer) return transform()->position();
    return GetCenterPosition() - Vector3{offsetShowCam, 0.f, 0.f};
}

Vector3 CharacterOsselinKinetra::GetRightPosition() {
    if (!meshRenderer) return transform()->position();
    return GetCenterPosition() + Vector3{offsetShowCam, 0.f, 0.f};
}

Vector3 CharacterOsselinKinetra::GetBottomPosition() {
    if (!meshRenderer) return transform()->position();
    return GetCenterPosition() - Vector3{0.f, meshRenderer->bounds().size().y / 2.f, 0.f};
}

}  // namespace starcue

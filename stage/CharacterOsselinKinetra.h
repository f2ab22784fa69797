#pragma once
// A singer drawn by a skeletal rig instead of sprites. It keeps the sprite singer's triggers and
// mirroring, but tints, sorts and measures the rig: the tint is set at once (no fade), a miss
// shows the miss colour with its own alpha, and holds do not re-trigger.
#include "engine/render/Renderer.h"
#include "engine/render/SkeletonRig.h"
#include "stage/Character.h"

namespace starcue {

class CharacterOsselinKinetra final : public Character {
    ENGINE_COMPONENT(CharacterOsselinKinetra)

public:
    engine::Ref<engine::SkeletonRig> skeletonAnimator;  // the animator-driven rig on the entity
    engine::Ref<engine::SkeletonRig> skeleton;          // whose colour is the tint
    engine::Ref<engine::Renderer> meshRenderer;         // what draws it

    using Character::Sing;  // the chart-note voice stays as the sprite singer's
    void Sing(int direction) override;
    void SingLongStart(int direction) override;
    void SingLongEnd(int direction) override;
    void MissNote(int direction) override;
    void Idle(float bpm) override;

    void SetColor(std::shared_ptr<VynColor> tint) override;
    using Character::SetColor;
    float GetAlpha() override;
    void SetAlpha(float alpha) override;
    int GetSortingOrder() override;
    void SetSortingOrder(int order) override;

    engine::Vector3 GetCenterPosition() override;
    engine::Vector3 GetLeftPosition() override;
    engine::Vector3 GetRightPosition() override;
    engine::Vector3 GetBottomPosition() override;

    void Awake() override;
    void Start() override;

private:
    void ApplyTint(engine::Color tint);
};

}  // namespace starcue

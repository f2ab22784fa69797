#pragma once
// Animation triggers that plug into the scene's trigger components (DoTrigger) and the beat
// ticker: a named trigger on a list of animators (skipped for a flash while the player turned
// flashing lights off), the same on every beat, a set of simple clip players played together or
// a random few, and a clip player by state name.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "foundation/DoTrigger.h"
#include "songs/ITickable.h"

namespace starcue {

class AnimationTrigger : public DoTrigger {
    ENGINE_COMPONENT(AnimationTrigger)

public:
    void Trigger() override;
    void Reflect(engine::Reflector& r) override;

    std::vector<engine::Ref<engine::Animator>> animators;
    std::string triggerName;
};

class AnimationTick final : public AnimationTrigger, public ITickable {
    ENGINE_COMPONENT(AnimationTick)

public:
    void Tick(int /*bpm*/) override { Trigger(); }
};

class AnimationClipTrigger final : public DoTrigger {
    ENGINE_COMPONENT(AnimationClipTrigger)

public:
    // Below 1 every player plays; otherwise that many of them, drawn at random (the count is
    // first held to the number of players, and kept).
    void Trigger() override;
    void Reflect(engine::Reflector& r) override;

    std::vector<engine::Ref<engine::Animation>> animations;
    int numAnimationRandom = 0;
};

class AnimationController final : public engine::Component {
    ENGINE_COMPONENT(AnimationController)

public:
    // Plays the animator state named as the clip.
    void PlayAnimation(engine::AnimationClip* clip);
    void PlayRandomAnimation();

    void Awake() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Animator> animator;  // found on the same entity when it wakes
    std::vector<engine::Ref<engine::AnimationClip>> animationClips;
};

}  // namespace starcue

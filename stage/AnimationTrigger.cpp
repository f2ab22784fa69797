/*
 * Fires scene animations through trigger components, by animator parameter or by clip player, and
 * plays a clip's state for AnimationController. Empty slots in the trigger lists are skipped.
 * AnimationController plays nothing until Awake has found its animator.
 */
#include "stage/AnimationTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "foundation/CollectionExtensions.h"
#include "foundation/PlayerSettings.h"

namespace starcue {

void AnimationTrigger::Trigger() {
    // A case-sensitive substring test: "flashRed" is held back by the setting, "Flash" is not.
    if (triggerName.find("flash") != std::string::npos && !PlayerSettings::isFlashLightEnable()) return;
    for (auto& animator : animators) {
        // Animators without the parameter are passed over, so one list may mix different
        // controllers.
        if (animator && animator->HasParameter(triggerName)) animator->SetTrigger(triggerName);
    }
}

void AnimationTrigger::Reflect(engine::Reflector& r) {
    DoTrigger::Reflect(r);
    r.Field("animators", animators);
    r.Field("triggerName", triggerName);
}

void AnimationClipTrigger::Trigger() {
    if (numAnimationRandom < 1) {
        for (auto& player : animations) {
            if (player) player->Play();
        }
        return;
    }
    // Shuffling a copy keeps the authored order of animations.
    std::vector<engine::Ref<engine::Animation>> drawn = animations;
    CollectionExtensions::Shuffle(drawn);
    // A count of 5 with 3 players becomes 3; with no players it becomes 0, so later calls take the
    // play-all branch.
    numAnimationRandom = std::min(numAnimationRandom, static_cast<int>(drawn.size()));
    for (int i = 0; i < numAnimationRandom; ++i) {
        if (drawn[static_cast<size_t>(i)]) drawn[static_cast<size_t>(i)]->Play();
    }
}

void AnimationClipTrigger::Reflect(engine::Reflector& r) {
    DoTrigger::Reflect(r);
    r.Field("animations", animations);
    r.Field("numAnimationRandom", numAnimationRandom);
}

void AnimationController::Awake() { animator = gameObject()->GetComponent<engine::Animator>(); }

void AnimationController::PlayAnimation(engine::AnimationClip* clip) {
    if (animator && clip) animator->Play(clip->name);
}

void AnimationController::PlayRandomAnimation() {
    if (animationClips.empty()) return;
    // The index must stay below the size, so this relies on Range leaving out its upper bound.
    PlayAnimation(animationClips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(animationClips.size())))].get());
}

void AnimationController::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("animationClips", animationClips);
    r.Method("PlayRandomAnimation", &AnimationController::PlayRandomAnimation, this);
}

}  // namespace starcue

/*
 * Advances the registered animators and then the clip players once a frame, in the AfterUpdate
 * phase. Players are held by Ref, so a destroyed one reads as null and is dropped along with the
 * disabled ones after the stepping loop.
 */
#include "engine/anim/AnimatorSystem.h"

#include <exception>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::detail {

// Steps every live, enabled player; drops the others (they join again when enabled).
template <class T>
void AnimatorSystem::StepAll(std::vector<Ref<T>>& list, float scaled, float unscaled) {
    bool drop = false;
    for (size_t i = 0; i < list.size(); ++i) {  // the list may grow while stepping
        T* player = list[i].get();
        if (!player || !player->isActiveAndEnabled()) {
            drop = true;
            continue;
        }
        // One player's exception is logged and the rest of the list still gets its step.
        try {
            player->AdvanceFrame(scaled, unscaled);
        } catch (const std::exception& e) {
            Log::Error("animating " + player->gameObject()->ToString() + " failed: " + e.what());
        }
    }
    if (!drop) return;
    std::erase_if(list, [](const Ref<T>& ref) {
        T* player = ref.get();
        if (player && player->isActiveAndEnabled()) return false;
        // Clearing the flag goes with leaving the list; Add itself does not look for duplicates.
        if (player) player->registered = false;
        return true;
    });
}

void AnimatorSystem::Add(Animator* animator) { animators.emplace_back(animator); }
void AnimatorSystem::Add(Animation* animation) { animations.emplace_back(animation); }

void AnimatorSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::AfterUpdate) return;
    // Read once, so both lists step by the same deltas even if an event changes the time scale.
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    StepAll(animators, scaled, unscaled);
    StepAll(animations, scaled, unscaled);
}

}  // namespace engine::detail

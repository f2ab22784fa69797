#pragma once
// Inside the animation library: advances the enabled animators and clip players after Update.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Animation;
}  // namespace engine

namespace engine::detail {

class AnimatorSystem final : public FrameSystem {
public:
    static AnimatorSystem& Get() { return Engine::System<AnimatorSystem>(); }

    void Add(Animator* animator);
    void Add(Animation* animation);
    void OnPhase(FramePhase phase) override;

private:
    template <class T>
    static void StepAll(std::vector<Ref<T>>& list, float scaledDelta, float unscaledDelta);

    std::vector<Ref<Animator>> animators;
    std::vector<Ref<Animation>> animations;
};

}  // namespace engine::detail

#pragma once
// Inside the tween library: the world's list of running tweens, advanced after LateUpdate.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

class TweenSystem final : public FrameSystem {
public:
    static TweenSystem& Get() { return Engine::System<TweenSystem>(); }

    void Add(std::shared_ptr<TweenCore> tween) { tweens.push_back(std::move(tween)); }
    void OnPhase(FramePhase phase) override;

    // Calls f on every live tween that is not inside a sequence, in the order they were made.
    // Tweens made by f are not visited.
    template <class F>
    void ForEachLive(F&& f) {
        size_t n = tweens.size();
        for (size_t i = 0; i < n; ++i) {
            std::shared_ptr<TweenCore> t = tweens[i];  // f may grow the list
            if (!t->killed && !t->nested) f(*t);
        }
    }
    int LiveCount() const;

private:
    void Step(TweenCore& tween, float scaledDelta, float unscaledDelta, int frame);
    void Sweep();

    std::vector<std::shared_ptr<TweenCore>> tweens;
};

}  // namespace engine::detail

/*
 * Advances the world's tweens once a frame, after LateUpdate, with scaled or real frame time.
 * During the walk a tween that ends, loses its target or throws is only marked killed; the list is
 * compacted afterwards, so indices hold while callbacks add tweens.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::detail {

void TweenSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::AfterLateUpdate) return;
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    const int frame = Time::frameCount();
    // Tweens made while stepping (chained from callbacks) wait for the next frame. Nothing is
    // removed before the sweep, so the cores stay alive while the list grows.
    size_t n = tweens.size();
    for (size_t i = 0; i < n; ++i) {
        TweenCore* t = tweens[i].get();
        if (t->killed || t->nested) continue;
        try {
            Step(*t, scaled, unscaled, frame);
        } catch (const std::exception& e) {
            Log::Error(std::string("a tween callback failed, the tween is killed: ") + e.what());
            t->Kill(false);
        }
    }
    Sweep();
}

void TweenSystem::Step(TweenCore& t, float scaledDelta, float unscaledDelta, int frame) {
    // Checked before the playing test, so a paused tween or one made this frame also dies with its
    // target.
    if (!t.TargetAlive()) {
        t.Kill(false);
        return;
    }
    if (!t.playing || t.completed || t.createdFrame == frame) return;
    float delta = t.unscaled ? unscaledDelta : scaledDelta;
    if (delta <= 0.f && t.started) return;
    t.Forward(t.elapsed + delta);
    if (t.targetLost) {
        t.Kill(false);
        return;
    }
    // With autoKill off, the finished tween stays listed and the completed test above skips it.
    if (t.completed && t.autoKill) t.Kill(false);
}

void TweenSystem::Sweep() {
    // A nested tween leaves the list without being killed, since its sequence owns it.
    std::erase_if(tweens, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->nested; });
}

int TweenSystem::LiveCount() const {
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(),
                                          [](const std::shared_ptr<TweenCore>& t) { return !t->killed && !t->nested; }));
}

}  // namespace engine::detail

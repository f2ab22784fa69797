/*
 * Draws one index over a list of scene objects and switches objects on and off to match. One entry
 * point applies the choice within the call, the other hands the drawn object to a coroutine that
 * waits first.
 */
#include "foundation/RandomEnable.h"

#include "engine/core/Random.h"

namespace starcue {

void RandomEnable::RandomEnableObject() {
    // With an empty list there is no index to draw.
    if (objects.empty()) return;
    const int chosen = engine::Random::Range(0, static_cast<int>(objects.size()));
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]) objects[i]->SetActive(static_cast<int>(i) == chosen);
    }
}

void RandomEnable::RandomEnableObjectDelay() {
    if (objects.empty()) return;
    const int chosen = engine::Random::Range(0, static_cast<int>(objects.size()));
    for (size_t i = 0; i < objects.size(); ++i) {
        if (static_cast<int>(i) == chosen) {
            // A missing delay entry is data gone short: show it at once rather than read past the end.
            const float delay = i < timeDelays.size() ? timeDelays[i] : 0.f;
            StartCoroutine(EnableAfterRoutine(objects[i], delay));
        } else if (objects[i]) {
            objects[i]->SetActive(false);
        }
    }
}

engine::Routine RandomEnable::EnableAfterRoutine(engine::Ref<engine::GameObject> target, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The reference is tested after the wait, not before it, because the object may have been
    // destroyed meanwhile. The same test covers an empty slot having been drawn.
    if (target) target->SetActive(true);
}

void RandomEnable::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("objects", objects);
    r.Field("timeDelays", timeDelays);
}

}  // namespace starcue

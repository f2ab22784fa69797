/*
 * Builds one looping tween sequence, a pause followed by a rotation shake, when the component
 * starts, and kills it when the component is destroyed.
 */
#include "play/ShakeRandom.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace starcue {

void ShakeRandom::Start() {
    // Drawn once, so the rounds of one object share a pause while several objects drift apart.
    interval = engine::Random::Range(minTime, maxTime);
    sequence = engine::Sequence::Create();
    sequence.AppendInterval(interval);
    sequence.Append(engine::ShakeRotation(transform(), timeShake, strengthRotate, 10, 90.f, true));
    // With a pause of 4 seconds and a shake of 1, the 1000 rounds last 5000 seconds.
    sequence.SetLoops(1000).SetTarget(this);
}

void ShakeRandom::OnDestroy() { sequence.Kill(); }

void ShakeRandom::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("minTime", minTime);
    r.Field("maxTime", maxTime);
    r.Field("timeShake", timeShake);
    r.Field("strengthRotate", strengthRotate);
}

}  // namespace starcue

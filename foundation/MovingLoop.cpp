/*
 * Swings an object along x on a cosine of game time, either in world space or, for an interface
 * element, in anchored coordinates.
 */
#include "foundation/MovingLoop.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace starcue {

void MovingLoop::OnEnable() {
    // A speed of 0 would make the phase infinite; the object then simply stays at +range.
    phase = speed != 0.f ? engine::Random::value() / speed : 0.f;
    speed *= engine::Random::value() > 0.5f ? 1.f : -1.f;
}

float MovingLoop::OffsetAt(float t) const {
    // The cosine is mapped to 0..1, then to -range..+range: with range 3, a cosine of 0 gives 0.5
    // and so x = 0, and -1 gives x = -3.
    const float c = engine::Mathf::Clamp01((std::cos((t + phase) * speed) + 1.f) / 2.f);
    return range * 2.f * c - range;
}

void MovingLoop::Update() {
    engine::Transform* t = transform();
    engine::Vector3 p = t->position();
    // Replaces x outright, so the swing centres on world x 0; y and z are kept.
    p.x = OffsetAt(engine::Time::time());
    t->SetPosition(p);
}

void MovingLoop::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("range", range);
    r.Field("speed", speed);
}

void MovingLopUI::OnEnable() {
    MovingLoop::OnEnable();
    rectTransform.Reset(gameObject()->GetComponent<engine::RectTransform>());
}

void MovingLopUI::Update() {
    if (!rectTransform) return;
    rectTransform->anchoredPosition.x = OffsetAt(engine::Time::time());
}

}  // namespace starcue

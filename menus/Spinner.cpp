/*
 * Each update adds speed times frame time to the z angle, so the turn rate does not depend on the
 * frame rate; without a target nothing happens.
 */
#include "menus/Spinner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace starcue {

void Spinner::Update() {
    if (!Progress) return;
    engine::Vector3 angles = Progress->localEulerAngles();
    angles.z += RotationSpeed * engine::Time::deltaTime();
    Progress->SetLocalEulerAngles(angles);
}

void Spinner::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("Progress", Progress);
    r.Field("RotationSpeed", RotationSpeed);
}

}  // namespace starcue

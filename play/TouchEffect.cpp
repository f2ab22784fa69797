/*
 * Plays a note splash by tinting and starting a particle burst, then firing at most one trigger
 * chosen by lane. The two parts are independent, so an effect may have either or both.
 */
#include "play/TouchEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/DoTrigger.h"

namespace starcue {

void TouchEffect::Play(int lane) {
    // Folds any lane into 0..3, negatives included: 6 gives 2, and -1 gives (-1 + 4) % 4 = 3.
    lane = ((lane % 4) + 4) % 4;
    if (particle) {
        SetColorId(lane);
        if (auto* own = GetComponent<engine::ParticleSystem>()) own->Play();
        else particle->Play();
    }
    size_t index = static_cast<size_t>(lane);
    if (listTrigger.size() == 8) index += 4 * static_cast<size_t>(engine::Random::Range(0, 2));
    // The size check covers short trigger lists; an empty slot is skipped too.
    if (index < listTrigger.size() && listTrigger[index]) listTrigger[index]->Trigger();
}

void TouchEffect::SetColorId(int lane) {
    // A lane without an entry in colorLane leaves the start colour as it was.
    if (!particle || lane < 0 || lane >= static_cast<int>(colorLane.size())) return;
    particle->main.startColor = colorLane[static_cast<size_t>(lane)];
}

void TouchEffect::SetEffectDirection(bool flipped) {
    if (particle) particle->transform()->SetLocalScale(flipped ? engine::Vector3{1, -1, 1} : engine::Vector3{1, 1, 1});
}

void TouchEffect::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("particle", particle);
    r.Field("colorLane", colorLane);
    r.Field("listTrigger", listTrigger);
    r.Field("time", time);
    r.Field("id", id);
}

}  // namespace starcue

#include "foundation/ChangeMaterialColor.h"

#include "engine/core/Random.h"
#include "engine/render/AssetField.h"

namespace starcue {

void ChangeMaterialColor::ChangeColor() {
    // Scene data may leave either unset; there is then nothing to change.
    if (!targetMaterial || colors.empty()) return;
    targetMaterial->color = colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))];
}

void ChangeMaterialColor::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("targetMaterial", targetMaterial);
    r.Field("colors", colors);
    r.Method("ChangeColor", &ChangeMaterialColor::ChangeColor, this);
}

}  // namespace starcue

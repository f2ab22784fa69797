#pragma once
// Gives a material one of a list of colours, drawn at random each time ChangeColor is called
// (scene events call it).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace starcue {

class ChangeMaterialColor : public engine::Component {
    ENGINE_COMPONENT(ChangeMaterialColor)

public:
    std::shared_ptr<engine::Material> targetMaterial;
    std::vector<engine::Color> colors;

    void ChangeColor();
    void Reflect(engine::Reflector& r) override;
};

}  // namespace starcue

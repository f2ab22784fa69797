#pragma once
// A material: the colour that the renderers sharing it are tinted with. Materials are shared
// assets, so changing one changes every user at once.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Material : public Object, public std::enable_shared_from_this<Material> {
public:
    explicit Material(std::string materialName = "material") { name = std::move(materialName); }

    Color color = Color::white();  // the main colour

    const char* TypeName() const override { return "Material"; }
};

}  // namespace engine

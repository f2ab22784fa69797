#pragma once
// A tint and the time over which a singer fades into it: a small data asset that stage files
// reference, or that a singer makes for itself when none is set.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace starcue {

class VynColor final : public engine::Object, public std::enable_shared_from_this<VynColor> {
public:
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;
    float time = 0.f;  // seconds of the fade

    engine::Color ToColor() const { return {r, g, b, a}; }
    void Reflect(engine::Reflector& reflector) override;
    const char* TypeName() const override { return "VynColor"; }
};

}  // namespace starcue

#pragma once
// Base of everything drawn in the world by cameras: sprite renderers, particles, lines, rigs.
// A renderer draws while it is enabled and its object is active; it is sorted by sorting layer,
// then sorting order, then distance from the camera (farther first), then creation order.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/BoundsUtil.h"

namespace engine {

struct RenderContext;

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class Renderer : public Component {
public:
    int sortingLayerID = 0;
    int sortingOrder = 0;

    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingLayerValue() const;

    // World-space box of what it draws (empty at its position when it draws nothing).
    virtual Bounds bounds() const = 0;
    virtual SpriteMaskInteraction maskMode() const { return SpriteMaskInteraction::None; }
    // Engine side: adds its commands for one camera.
    virtual void Draw(RenderContext& context) = 0;

    void OnEnable() final;
    void OnDisable() final;
    void Reflect(Reflector& r) override;

    // Engine side: a rig that draws this renderer as one of its parts (it is then not drawn alone).
    Ref<Renderer> drawnBy;

protected:
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}
};

}  // namespace engine

#pragma once
// A polyline of quads between its positions, its width and colour blended from start to end.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class LineRenderer final : public Renderer {
    ENGINE_COMPONENT(LineRenderer)

    bool useWorldSpace = true;  // false: positions are in the object's local space
    bool loop = false;
    float startWidth = 1.f, endWidth = 1.f;
    float widthMultiplier = 1.f;
    Color startColor = Color::white(), endColor = Color::white();
    std::shared_ptr<Texture> texture;  // none: plain colour

    int positionCount() const { return static_cast<int>(points.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) { points = positions; }
    const std::vector<Vector3>& positions() const { return points; }

    Bounds bounds() const override;
    void Draw(RenderContext& context) override;
    void Reflect(Reflector& r) override;

private:
    Vector3 ToWorld(Vector3 p) const;
    std::vector<Vector3> points;
};

}  // namespace engine

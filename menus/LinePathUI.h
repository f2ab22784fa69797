#pragma once
// A poly-line on the interface: points in its parent's space, drawn as one stretched image per
// pair of consecutive points. The images are its children, kept in a pool, so hiding its object
// hides the line.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace starcue {

class LinePathUI final : public engine::Component {
    ENGINE_COMPONENT(LinePathUI)

public:
    void AddPoint(float x, float y, float z);
    // One line image for each pair of points added so far.
    void DrawLines();
    void SetColor(float r, float g, float b, float a);
    // Clears the points; the line images go back to the pool.
    void DeleteAllLines();

    int pointCount() const { return static_cast<int>(points.size()); }
    const std::vector<engine::Vector3>& Points() const { return points; }
    engine::Color color() const { return lineColor; }
    int lineCount() const { return drawn; }

    void Reflect(engine::Reflector& r) override;

    float thickness = 12.f;

private:
    engine::Image* LineImage(int index);

    std::vector<engine::Vector3> points;
    std::vector<engine::Ref<engine::Image>> pool;
    engine::Color lineColor = engine::Color::white();
    int drawn = 0;
};

}  // namespace starcue

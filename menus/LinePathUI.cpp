/*
 * Draws a poly-line out of stretched and rotated images. AddPoint only records points; nothing
 * shows until DrawLines lays one pooled image along each pair of neighbours and hides the images
 * left over. DeleteAllLines empties the points but keeps the images and the colour for the next
 * line.
 */
#include "menus/LinePathUI.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"

namespace starcue {

void LinePathUI::AddPoint(float x, float y, float z) { points.push_back({x, y, z}); }

engine::Image* LinePathUI::LineImage(int index) {
    // Grows the pool up to the index asked for, which must not be negative.
    while (static_cast<int>(pool.size()) <= index) {
        auto* line = engine::GameObject::Create("Line" + std::to_string(pool.size()), transform(), engine::TransformKind::Rect);
        auto* image = line->AddComponent<engine::Image>();
        // Keeps the line from catching pointer input meant for the controls beneath it.
        image->raycastTarget = false;
        pool.emplace_back(image);
    }
    return pool[static_cast<size_t>(index)].get();
}

void LinePathUI::DrawLines() {
    // The points are in the parent's space; the images sit under this object.
    const engine::Vector3 origin = transform()->localPosition();
    // Counting restarts at the first pooled image, so a redraw reuses the images. With fewer than
    // two points the loop is skipped and the whole pool is hidden below.
    drawn = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const engine::Vector3 a = points[i - 1] - origin;
        const engine::Vector3 b = points[i] - origin;
        engine::Image* image = LineImage(drawn++);
        if (!image) continue;
        engine::RectTransform* rect = image->rectTransform();
        const float dx = b.x - a.x, dy = b.y - a.y;
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->anchoredPosition = {(a.x + b.x) / 2.f, (a.y + b.y) / 2.f};
        // The extra thickness carries each image half a thickness past both points, which closes
        // the gaps at corners. From (0, 0) to (300, 400) with thickness 12, the centre is (150,
        // 200), the width 512 and the angle about 53 degrees.
        rect->sizeDelta = {std::sqrt(dx * dx + dy * dy) + thickness, thickness};
        rect->SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * 180.f / 3.14159265f});
        image->color = lineColor;
        image->gameObject()->SetActive(true);
    }
    for (size_t i = static_cast<size_t>(drawn); i < pool.size(); ++i) {
        if (pool[i]) pool[i]->gameObject()->SetActive(false);
    }
}

void LinePathUI::SetColor(float r, float g, float b, float a) {
    lineColor = {r, g, b, a};
    // Hidden images are recoloured as well; images made later get the colour in DrawLines.
    for (const auto& image : pool) {
        if (image) image->color = lineColor;
    }
}

void LinePathUI::DeleteAllLines() {
    points.clear();
    drawn = 0;
    for (const auto& image : pool) {
        if (image) image->gameObject()->SetActive(false);
    }
}

void LinePathUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("thickness", thickness);
}

}  // namespace starcue

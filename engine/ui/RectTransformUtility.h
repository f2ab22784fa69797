#pragma once
// Screen points against interface rectangles, as pointer handlers need them.
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The point in the rectangle's local space (relative to its pivot); false when the
    // rectangle's plane cannot be mapped (degenerate scale).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);  // no camera: the point itself
};

}  // namespace engine

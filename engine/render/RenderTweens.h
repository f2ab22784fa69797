#pragma once
// Tween shortcuts for what is drawn. Each targets the component it animates, so the tween dies
// with it and Tween::Kill(component) stops it. A none target logs an error and gives a none tween.
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace engine {

Tween TweenColor(SpriteRenderer* renderer, Color end, float duration);
Tween TweenAlpha(SpriteRenderer* renderer, float end, float duration);
Tween TweenColor(Graphic* graphic, Color end, float duration);
Tween TweenAlpha(Graphic* graphic, float end, float duration);
Tween TweenAlpha(CanvasGroup* group, float end, float duration);
Tween TweenFillAmount(Image* image, float end, float duration);
Tween TweenOrthoSize(Camera* camera, float end, float duration);

}  // namespace engine

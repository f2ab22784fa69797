#pragma once
// Tween shortcuts for widgets. Each targets its widget, so the tween dies with it.
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine {

Tween TweenSliderValue(Slider* slider, float end, float duration);  // notifies value changes
Tween TweenNormalizedPosition(ScrollRect* scroll, Vector2 end, float duration);
Tween TweenHorizontalNormalizedPosition(ScrollRect* scroll, float end, float duration);
Tween TweenVerticalNormalizedPosition(ScrollRect* scroll, float end, float duration);

}  // namespace engine

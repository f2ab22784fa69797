/*
 * Registers setters by property name, so that an animation curve can write a float into a render
 * component. Each setter looks the component up on the animated object when it is applied and does
 * nothing if it is absent, so one clip can run on objects that lack it.
 */
#include "engine/render/RenderProperties.h"

#include <cmath>
#include <type_traits>

#include "engine/anim/AnimatedProperties.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SkeletonRig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"

namespace engine {
namespace {

// "<Type>.color.r|g|b|a" for the first component of type T on the animated object.
template <class T>
void AddColor(const char* type) {
    const char* channels[] = {".color.r", ".color.g", ".color.b", ".color.a"};
    for (int channel = 0; channel < 4; ++channel) {
        // The channel is captured by value, since the setter runs long after this loop has ended.
        AnimatedProperties::Register(std::string(type) + channels[channel], [channel](GameObject& g, float v) {
            T* c = g.GetComponent<T>();
            if (!c) return;
            Color& color = c->color;
            (channel == 0 ? color.r : channel == 1 ? color.g : channel == 2 ? color.b : color.a) = v;
        });
    }
}

template <class T, class Field>
void AddValue(const std::string& name, Field T::*field) {
    AnimatedProperties::Register(name, [field](GameObject& g, float v) {
        T* c = g.GetComponent<T>();
        if (!c) return;
        // Integral fields are rounded, not cut off, so a curve passing 23.6 sets 24. Other fields
        // take the value unchanged.
        if constexpr (std::is_integral_v<Field>) c->*field = static_cast<Field>(std::lround(v));
        else c->*field = v;
    });
}

}  // namespace

void RegisterRenderProperties() {
    AddColor<SpriteRenderer>("SpriteRenderer");
    AddColor<Image>("Image");
    AddColor<RawImage>("RawImage");
    AddColor<Text>("Text");
    AddColor<SkeletonRig>("SkeletonRig");
    AddValue("Image.fillAmount", &Image::fillAmount);
    AddValue("CanvasGroup.alpha", &CanvasGroup::alpha);
    AddValue("Camera.orthographicSize", &Camera::orthographicSize);
    AddValue("Text.fontSize", &Text::fontSize);
}

}  // namespace engine

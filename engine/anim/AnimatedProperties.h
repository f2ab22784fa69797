#pragma once
// Float properties that clip curves can drive, by name. Built in: "localPosition.x|y|z",
// "localScale.x|y|z", "localEulerAngles.x|y|z" (degrees), "anchoredPosition.x|y" and
// "sizeDelta.x|y" (rect transforms only), "active" (shown while the value is 0.5 or more), and
// "<Component>.enabled" for any component type ("SpriteRenderer.enabled": the first component of
// that type name is enabled while the value is 0.5 or more). Other libraries register their own
// once at start-up, as the renderer does for colours, alpha and fill:
//   AnimatedProperties::Register("SpriteRenderer.color.a", [](GameObject& g, float v) {
//       if (auto* r = g.GetComponent<SpriteRenderer>()) r->color.a = v; });
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class AnimatedProperties {
public:
    using Setter = std::function<void(GameObject& target, float value)>;

    // Replaces an earlier setter of the same name.
    static void Register(std::string name, Setter setter);
    // None when no property has that name.
    static const Setter* Find(std::string_view name);
};

}  // namespace engine

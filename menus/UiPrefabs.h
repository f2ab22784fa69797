#pragma once
// Small builders of interface objects that the screens' scene builders and the built-in
// templates are made of: a placed rectangle, a panel, a label, a button with its label, an
// overlay canvas. Each returns what it made; objects are made under `parent` (a template's
// children belong to the template). Sizes are canvas units of a 1080 x 1920 reference.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Math.h"
#include "engine/render/RichText.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace starcue {

class UiPrefabs {
public:
    static constexpr engine::Vector2 kReferenceResolution{1080, 1920};
    // The screens' colours.
    static constexpr engine::Color kBackgroundColor{0.07f, 0.08f, 0.14f, 1.f};
    static constexpr engine::Color kPanelColor{0.13f, 0.15f, 0.25f, 1.f};
    static constexpr engine::Color kButtonColor{0.18f, 0.55f, 0.95f, 1.f};
    static constexpr engine::Color kShadeColor{0.f, 0.f, 0.f, 0.6f};

    // A rect object anchored at one point of its parent, at `position` from that point.
    static engine::GameObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                    engine::Vector2 position, engine::Vector2 size);
    // A rect object that fills its parent.
    static engine::GameObject* Stretch(const std::string& name, engine::Transform* parent);
    static engine::Image* Panel(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                engine::Vector2 size, engine::Color color);
    static engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text,
                               engine::Vector2 position, engine::Vector2 size, int fontSize,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A tinted button with a centred label child named "Text".
    static engine::Button* Button(const std::string& name, engine::Transform* parent, const std::string& label,
                                  engine::Vector2 position, engine::Vector2 size, engine::Color color);
    // Makes a rect root (a scene object or a template) an overlay canvas drawn in `sortingOrder`,
    // with a scaler that fits the reference width to the screen.
    static engine::Canvas* OverlayCanvas(engine::GameObject* root, int sortingOrder);
    // The label of a button: its first text among its children.
    static engine::Text* LabelOf(const engine::Button* button);

    // A label whose English text is translated when it starts and on language changes.
    static engine::Text* TranslatedLabel(const std::string& name, engine::Transform* parent, const std::string& english,
                                         engine::Vector2 position, engine::Vector2 size, int fontSize,
                                         engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A button whose label is translated the same way.
    static engine::Button* TranslatedButton(const std::string& name, engine::Transform* parent, const std::string& english,
                                            engine::Vector2 position, engine::Vector2 size, engine::Color color, int fontSize);
    // A stored call: the click calls `method` on `target` by name, so the wiring survives cloning
    // (a template's button calls the clone's component).
    static void OnClick(engine::Button* button, engine::Object* target, const char* method, engine::MethodArg argument = {});
    // A screen's root: a main camera when the scene has none, an overlay canvas that matches the
    // reference width on tall screens and its height on wide ones, a child on the safe area, and
    // in it the column of the reference width, full height, in the middle, which it returns.
    static engine::Transform* ScreenCanvas(const std::string& name, int sortingOrder = 0);
};

}  // namespace starcue

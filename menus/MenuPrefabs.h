#pragma once
// Builders of the pieces the menu screens share: a difficulty selector, a screen header with its
// back button and title, a full-screen panel and the warning box. Sizes are canvas units of the
// 1080 x 1920 reference (UiPrefabs).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "foundation/ScreenServices.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace starcue {

class SelectMode;
class SomethingWentWrong;

class MenuPrefabs {
public:
    static constexpr engine::Color kAccentColor{0.98f, 0.78f, 0.25f, 1.f};
    static constexpr engine::Color kLockedColor{0.3f, 0.32f, 0.4f, 1.f};
    static constexpr engine::Color kGoodColor{0.2f, 0.72f, 0.35f, 1.f};
    static constexpr engine::Color kAdvertColor{0.85f, 0.35f, 0.75f, 1.f};

    // Moves a rect's anchors (and pivot) to one point of its parent.
    static void Anchor(engine::GameObject* object, engine::Vector2 anchor);
    // "<" [EASY | NORMAL | HARD | HELL] ">": the arrows and a tap on the label change it.
    static SelectMode* DifficultySelector(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                          float width, int fontSize);
    // A panel that fills its parent, opaque in the screen's colour.
    static engine::GameObject* FullPanel(const std::string& name, engine::Transform* parent);
    // A translated title at the top of a panel.
    static engine::Text* Title(engine::Transform* parent, const std::string& english, float y = -270.f);
    // The top-left back button.
    static engine::Button* BackButton(engine::Transform* parent, const std::string& english = TranslatableText("BACK"));
    // The warning box the mode locks show, hidden.
    static SomethingWentWrong* WarningBox(engine::Transform* parent);
};

}  // namespace starcue

#pragma once
// The one general-purpose message box of a scene: a title, a message, an optional icon and up
// to four buttons, each with its own action. A button runs its action and leaves the box open:
// an action that should close it calls Hide itself. A tap outside the panel closes it only when
// the show call asked for that. Callers reach the box of the scene through ins(), which is none
// when the scene has none (or between scenes); lower folders go through ICommonPopup.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ScreenServices.h"

namespace engine {
class Button;
class Font;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace starcue {

class CommonPopup final : public engine::Component, public ICommonPopup {
    ENGINE_COMPONENT(CommonPopup)

public:
    using Action = std::function<void()>;

    // The box that woke last; none once it is destroyed.
    static CommonPopup* ins();

    // Only the texts and the flag; the buttons stay as they were.
    void Show(const std::string& title, const std::string& message, bool closeWhenTouchOut);
    void Show(const std::string& title, const std::string& message, const std::string& text1, Action action1,
              bool closeWhenTouchOut) override;
    void Show(const std::string& title, const std::string& message, const std::string& text1, Action action1,
              const std::string& text2, Action action2, bool closeWhenTouchOut);
    void Show(const std::string& title, const std::string& message, const std::string& text1, Action action1,
              const std::string& text2, Action action2, const std::string& text3, Action action3, bool closeWhenTouchOut);
    void Show(const std::string& title, const std::string& message, const std::string& text1, Action action1,
              const std::string& text2, Action action2, const std::string& text3, Action action3,
              const std::string& text4, Action action4, bool closeWhenTouchOut);
    // The same, then the icon: shown with `icon` (keeping its aspect), hidden when none.
    void ShowWithIcon(const std::string& title, const std::string& message, std::shared_ptr<engine::Sprite> icon,
                      bool closeWhenTouchOut);
    void ShowWithIcon(const std::string& title, const std::string& message, std::shared_ptr<engine::Sprite> icon,
                      const std::string& text1, Action action1, bool closeWhenTouchOut);
    void ShowWithIcon(const std::string& title, const std::string& message, std::shared_ptr<engine::Sprite> icon,
                      const std::string& text1, Action action1, const std::string& text2, Action action2,
                      bool closeWhenTouchOut);
    void Hide() override;
    bool isShown() const;

    void OnClickButton1() { Click(0); }
    void OnClickButton2() { Click(1); }
    void OnClickButton3() { Click(2); }
    void OnClickButton4() { Click(3); }
    void OnClickOutContainer();

    void Awake() override;
    void Start() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> button1, button2, button3, button4;
    engine::Ref<engine::Text> button1Text, button2Text, button3Text, button4Text;
    Action button1Action, button2Action, button3Action, button4Action;
    engine::Ref<engine::Button> buttonClose;  // a tap here counts as a tap outside the panel
    engine::Ref<engine::Image> icon;
    bool closeWhenTouchOut = false;
    std::shared_ptr<engine::Sprite> iconNoWifi, iconGame;

private:
    struct Slot {
        engine::Ref<engine::Button>& button;
        engine::Ref<engine::Text>& label;
        Action& action;
    };
    std::array<Slot, 4> Slots();
    // Texts and flag, the first `shown` buttons with these labels and actions, the rest hidden.
    void ShowButtons(const std::string& title, const std::string& message, std::array<std::pair<std::string, Action>, 4> buttons,
                     int shown, bool closeWhenTouchOut);
    void Open(const std::string& title, const std::string& message, bool closeWhenTouchOut);
    void SetIcon(std::shared_ptr<engine::Sprite> picture);
    void Click(int index);
    // The labels take the current language's font (their own for English).
    void UseLanguageFonts();

    std::vector<std::pair<engine::Ref<engine::Text>, std::shared_ptr<engine::Font>>> ownFonts;
};

}  // namespace starcue

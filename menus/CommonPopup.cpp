/*
 * Fills and shows a message box whose buttons run actions supplied by the caller. The Show
 * overloads with buttons funnel into ShowButtons, which sets the texts through Open, fills the
 * button slots and then activates the container. Start wires each button to its handler once, and
 * Click looks up the current action at the moment of the tap, so showing the box again needs no
 * new listeners. Slots ties the numbered members together so they can be handled by index.
 */
#include "menus/CommonPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/AssetField.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "foundation/SingletonSlot.h"
#include "menus/TextTranslator.h"

namespace starcue {

CommonPopup* CommonPopup::ins() { return singleton_detail::InstanceOf<CommonPopup>().get(); }

void CommonPopup::Awake() {
    singleton_detail::InstanceOf<CommonPopup>() = this;
    // Remembers each label's original font before any language font is applied. UseLanguageFonts
    // starts from these, so repeated language changes do not build on an already replaced font.
    for (const engine::Ref<engine::Text>* label : {&titleText, &messageText, &button1Text, &button2Text, &button3Text, &button4Text}) {
        if (*label) ownFonts.emplace_back(*label, (*label)->font);
    }
}

// Runs from Open, so a language changed between two showings takes effect the next time the box is
// filled.
void CommonPopup::UseLanguageFonts() {
    for (auto& [label, font] : ownFonts) {
        if (label) label->font = TextTranslator::GetFontByCurrentLanguage(font);
    }
}

void CommonPopup::Start() {
    // The listeners capture this reference and test it, so a tap that arrives after the box is
    // destroyed does nothing.
    engine::Ref<CommonPopup> self(this);
    const std::array<void (CommonPopup::*)(), 4> handlers{&CommonPopup::OnClickButton1, &CommonPopup::OnClickButton2,
                                                          &CommonPopup::OnClickButton3, &CommonPopup::OnClickButton4};
    auto slots = Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].button) continue;
        // Copied per pass so that each lambda captures its own handler by value.
        auto handler = handlers[i];
        slots[i].button->onClick.AddListener([self, handler] {
            if (self) (self.get()->*handler)();
        });
    }
    if (buttonClose) {
        buttonClose->onClick.AddListener([self] {
            if (self) self->OnClickOutContainer();
        });
    }
}

// The slots hold references to the members, so writing to a slot's action changes button1Action
// and its siblings directly. Use the result only while this object lives.
std::array<CommonPopup::Slot, 4> CommonPopup::Slots() {
    return {Slot{button1, button1Text, button1Action}, Slot{button2, button2Text, button2Action},
            Slot{button3, button3Text, button3Action}, Slot{button4, button4Text, button4Action}};
}

// Touches neither the container, the buttons nor the icon; the callers decide about those.
void CommonPopup::Open(const std::string& title, const std::string& message, bool closeWhenTouchOutside) {
    if (titleText) titleText->text = title;
    if (messageText) messageText->text = message;
    closeWhenTouchOut = closeWhenTouchOutside;
    UseLanguageFonts();
}

// `shown` must lie between 0 and 4. The array is taken by value so the actions can be moved out of
// it.
void CommonPopup::ShowButtons(const std::string& title, const std::string& message,
                              std::array<std::pair<std::string, Action>, 4> buttons, int shown, bool closeWhenTouchOutside) {
    Open(title, message, closeWhenTouchOutside);
    auto slots = Slots();
    for (int i = 0; i < 4; ++i) {
        Slot& slot = slots[static_cast<size_t>(i)];
        // With `shown` = 2, slots 0 and 1 get new labels and actions, while slots 2 and 3 keep
        // their old ones and merely have their buttons hidden.
        if (i < shown) {
            if (slot.label) slot.label->text = buttons[static_cast<size_t>(i)].first;
            slot.action = std::move(buttons[static_cast<size_t>(i)].second);
        }
        if (slot.button) slot.button->gameObject()->SetActive(i < shown);
    }
    if (container) container->SetActive(true);
}

void CommonPopup::Show(const std::string& title, const std::string& message, bool closeWhenTouchOutside) {
    Open(title, message, closeWhenTouchOutside);
    if (container) container->SetActive(true);
}

// The overloads with buttons pad the array to four entries with empty pairs; the count passed
// along keeps the padding from being written to the slots.
void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& text1, Action action1,
                       bool closeWhenTouchOutside) {
    ShowButtons(title, message, {{{text1, std::move(action1)}, {}, {}, {}}}, 1, closeWhenTouchOutside);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& text1, Action action1,
                       const std::string& text2, Action action2, bool closeWhenTouchOutside) {
    ShowButtons(title, message, {{{text1, std::move(action1)}, {text2, std::move(action2)}, {}, {}}}, 2, closeWhenTouchOutside);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& text1, Action action1,
                       const std::string& text2, Action action2, const std::string& text3, Action action3,
                       bool closeWhenTouchOutside) {
    ShowButtons(title, message, {{{text1, std::move(action1)}, {text2, std::move(action2)}, {text3, std::move(action3)}, {}}}, 3,
                closeWhenTouchOutside);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& text1, Action action1,
                       const std::string& text2, Action action2, const std::string& text3, Action action3,
                       const std::string& text4, Action action4, bool closeWhenTouchOutside) {
    ShowButtons(title, message,
                {{{text1, std::move(action1)}, {text2, std::move(action2)}, {text3, std::move(action3)}, {text4, std::move(action4)}}},
                4, closeWhenTouchOutside);
}

// Show leaves the icon alone, so passing a null picture is the way to remove one set by an earlier
// call.
void CommonPopup::ShowWithIcon(const std::string& title, const std::string& message, std::shared_ptr<engine::Sprite> picture,
                               bool closeWhenTouchOutside) {
    Show(title, message, closeWhenTouchOutside);
    SetIcon(std::move(picture));
}

void CommonPopup::ShowWithIcon(const std::string& title, const std::string& message, std::shared_ptr<engine::Sprite> picture,
                               const std::string& text1, Action action1, bool closeWhenTouchOutside) {
    Show(title, message, text1, std::move(action1), closeWhenTouchOutside);
    SetIcon(std::move(picture));
}

void CommonPopup::ShowWithIcon(const std::string& title, const std::string& message, std::shared_ptr<engine::Sprite> picture,
                               const std::string& text1, Action action1, const std::string& text2, Action action2,
                               bool closeWhenTouchOutside) {
    Show(title, message, text1, std::move(action1), text2, std::move(action2), closeWhenTouchOutside);
    SetIcon(std::move(picture));
}

void CommonPopup::SetIcon(std::shared_ptr<engine::Sprite> picture) {
    if (!icon) return;
    const bool shown = picture != nullptr;
    // When there is no picture the old sprite stays assigned, and only the icon's object is
    // switched off.
    if (shown) {
        icon->sprite = std::move(picture);
        icon->preserveAspect = true;
    }
    icon->gameObject()->SetActive(shown);
}

void CommonPopup::Hide() {
    if (container) container->SetActive(false);
}

// Reads the container's own active flag; a box without a container counts as not shown.
bool CommonPopup::isShown() const { return container && container->activeSelf(); }

// The index is not range-checked and must be 0 to 3, as the OnClickButton methods pass it.
void CommonPopup::Click(int index) {
    Slot slot = Slots()[static_cast<size_t>(index)];
    // Calling an empty std::function throws, so a button without an action is simply ignored.
    if (slot.action) {
        // `slot.action` refers to the member itself. If the action calls Show, that member is
        // reassigned while its code is still running, which would destroy the captures in use; the
        // copy keeps them alive until the call returns.
        Action action = slot.action;  // the action may show the box again with new actions
        action();
    }
}

void CommonPopup::OnClickOutContainer() {
    if (closeWhenTouchOut) Hide();
}

// The button actions are not registered, since they are callables that ShowButtons supplies at run
// time.
void CommonPopup::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("container", container);
    r.Field("titleText", titleText);
    r.Field("messageText", messageText);
    r.Field("button1", button1);
    r.Field("button2", button2);
    r.Field("button3", button3);
    r.Field("button4", button4);
    r.Field("button1Text", button1Text);
    r.Field("button2Text", button2Text);
    r.Field("button3Text", button3Text);
    r.Field("button4Text", button4Text);
    r.Field("buttonClose", buttonClose);
    r.Field("icon", icon);
    r.Field("closeWhenTouchOut", closeWhenTouchOut);
    r.Field("iconNoWifi", iconNoWifi);
    r.Field("iconGame", iconGame);
    r.Method("OnClickButton1", &CommonPopup::OnClickButton1, this);
    r.Method("OnClickButton2", &CommonPopup::OnClickButton2, this);
    r.Method("OnClickButton3", &CommonPopup::OnClickButton3, this);
    r.Method("OnClickButton4", &CommonPopup::OnClickButton4, this);
    r.Method("OnClickOutContainer", &CommonPopup::OnClickOutContainer, this);
    r.Method("Hide", &CommonPopup::Hide, this);
}

}  // namespace starcue

#pragma once
// A one-line text entry. A tap focuses it; typed text (filtered by the content type and the
// character limit) goes in at the end, Backspace removes the last character, Return or a tap
// elsewhere ends the edit. onValueChanged reports every change, onEndEdit the text when editing
// ends. Its text component shows the text, and the placeholder shows while it is empty.
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

enum class InputContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };

class InputField : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(InputField)

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    InputContentType contentType = InputContentType::Standard;
    int characterLimit = 0;  // 0: no limit (in characters)
    SceneEvent<std::string> onValueChanged;
    SceneEvent<std::string> onEndEdit;

    const std::string& text() const { return value; }
    void SetText(const std::string& text);  // filtered; notifies when it changes
    void SetTextWithoutNotify(const std::string& text);
    bool isFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Keeps only what the content type allows, within the limit.
    std::string Filter(const std::string& text) const;

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

private:
    bool Allowed(char32_t c, const std::string& before) const;
    void Assign(const std::string& text, bool notify);
    void Show();
    std::string value;
    bool focused = false;
};

}  // namespace engine

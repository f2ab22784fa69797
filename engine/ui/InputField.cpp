/*
 * Keeps the entered text in value and holds typing and SetText to the same per-character rule,
 * Allowed. Both reach Assign, which stores a changed text, refreshes the display and then
 * notifies. A click opens the edit; Return, Escape, deselection or disabling closes it through
 * DeactivateInputField, which reports the final text.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/render/Graphic.h"
#include "engine/render/Text.h"

namespace engine {

namespace {
size_t CountCodepoints(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        // DecodeUtf8 moves i past the character it reads, which is what advances the loop.
        DecodeUtf8(s, i);
        ++n;
    }
    return n;
}

void EraseLastCodepoint(std::string& s) {
    if (s.empty()) return;
    // Steps back over continuation bytes to the lead byte: for the bytes 61 C3 A9, i goes from 2
    // to 1 and the last two bytes are erased together.
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
}
}  // namespace

bool InputField::Allowed(char32_t c, const std::string& before) const {
    if (c < 0x20 || c == 0x7F) return false;  // control characters never enter a one-line field
    bool digit = c >= '0' && c <= '9';
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    switch (contentType) {
        case InputContentType::IntegerNumber:
            return digit || (c == '-' && before.empty());
        case InputContentType::DecimalNumber:
            // before holds what was accepted so far, so "-1.5.2" becomes "-1.52": the second point
            // is dropped and the digits go on.
            return digit || (c == '-' && before.empty()) || (c == '.' && before.find('.') == std::string::npos);
        case InputContentType::Pin:
            return digit;
        case InputContentType::Alphanumeric:
            return digit || letter;
        default:
            return true;
    }
}

std::string InputField::Filter(const std::string& text) const {
    std::string out;
    size_t count = 0;
    for (size_t i = 0; i < text.size();) {
        size_t start = i;
        char32_t c = DecodeUtf8(text, i);
        // Only accepted characters count: for a Pin with limit 3, "a12b34" gives "123".
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        if (!Allowed(c, out)) continue;
        out += text.substr(start, i - start);
        ++count;
    }
    return out;
}

void InputField::Assign(const std::string& text, bool notify) {
    std::string filtered = Filter(text);
    // Compared after filtering, so input that was wholly rejected notifies nobody. Update depends
    // on this, as it calls Assign in each focused frame.
    if (filtered == value) return;
    value = std::move(filtered);
    Show();
    if (notify) onValueChanged.Invoke(value);
}

void InputField::SetText(const std::string& text) { Assign(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Assign(text, false); }

void InputField::Show() {
    if (Text* t = textComponent.get()) {
        // One star per character, not per byte, so a two-byte letter shows a single star.
        t->text = contentType == InputContentType::Password || contentType == InputContentType::Pin
                      ? std::string(CountCodepoints(value), '*')
                      : value;
        t->supportRichText = false;  // typed angle brackets are text
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(value.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || focused) return;
    focused = true;
    Select();
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before the event, so a listener that ends the edit again returns at the check above.
    focused = false;
    onEndEdit.Invoke(value);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused) return;
    const std::string& typed = Input::inputString();
    std::string next = value;
    if (!typed.empty()) {
        for (size_t i = 0; i < typed.size();) {
            size_t start = i;
            char32_t c = DecodeUtf8(typed, i);
            if (characterLimit > 0 && CountCodepoints(next) >= static_cast<size_t>(characterLimit)) break;
            if (Allowed(c, next)) next += typed.substr(start, i - start);
        }
    }
    // Applied after the typed text, so when both arrive in one frame the last typed character
    // goes.
    if (Input::GetKeyDown(KeyCode::Backspace)) EraseLastCodepoint(next);
    Assign(next, true);
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) {
        // Must precede the deselection, whose OnDeselect then finds the field unfocused and does
        // not report the text twice.
        DeactivateInputField();
        EventSystem::SetSelectedGameObject(nullptr);
    }
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (Graphic* p = placeholder.get()) {
        // Reflect binds value directly, without Show, so the placeholder is matched to the text
        // here as well.
        if (p->enabled() != value.empty()) p->SetEnabled(value.empty());
    }
}

void InputField::OnDisable() {
    // A field disabled during an edit still reports its text and does not stay focused.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Field("text", value);
    r.Field("textComponent", textComponent);
    r.Field("placeholder", placeholder);
    r.Field("contentType", contentType);
    r.Field("characterLimit", characterLimit);
    r.Field("onValueChanged", onValueChanged);
    r.Field("onEndEdit", onEndEdit);
    r.Method("SetText", &InputField::SetText, this);
}

}  // namespace engine

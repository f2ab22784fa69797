/*
 * Keeps a label in the current language by looking up its English source text. Waking stores that
 * source and the label's own font, and both starting and the Refresh calls go through the virtual
 * OnUpdateTextLandguage. Each translation begins from the stored source, not from the shown text,
 * so languages can follow one another freely.
 */
#include "menus/TextTranslatorUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/Text.h"
#include "foundation/GameConfig.h"
#include "foundation/PlayerSettings.h"
#include "menus/TextTranslator.h"

namespace starcue {

void TextTranslatorUI::TakeLabel() {
    if (!textUI) textUI = gameObject()->GetComponent<engine::Text>();
    // Must come before ApplyLanguageFont changes the font, or a return to English would bring back
    // another language's font.
    if (textUI) ownFont = textUI->font;
    isReady = true;
}

void TextTranslatorUI::Awake() {
    TakeLabel();
    if (textUI) originText = textUI->text;
}

void TextTranslatorUI::Start() { OnUpdateTextLandguage(); }

void TextTranslatorUI::OnUpdateTextLandguage() {
    if (!isReady || GameConfig::SETTING_LANGUAGE_ENABLE < 1 || !textUI) return;
    if (!originText.empty()) {
        const std::string translated = TextTranslator::GetCurrentLanguageTextByContentDefault(originText);
        // With no translation found the label keeps the text it shows, though its font is still
        // updated below.
        if (!translated.empty()) textUI->text = translated;
    }
    ApplyLanguageFont();
}

void TextTranslatorUI::ApplyLanguageFont() {
    if (!textUI) return;
    const std::string code = PlayerSettings::CurrentLanguageCode();
    textUI->font = code == "en" ? ownFont : TextTranslator::FontForLanguage(code);
}

void TextTranslatorUI::RefreshAll() {
    // Inactive labels are included; one that has not woken yet is turned away by the isReady test.
    for (TextTranslatorUI* label : engine::FindObjectsOfType<TextTranslatorUI>(true)) label->OnUpdateTextLandguage();
}

void TextTranslatorUI::RefreshBelow(engine::GameObject* root) {
    if (!root) return;
    for (TextTranslatorUI* label : root->GetComponentsInChildren<TextTranslatorUI>(true)) label->OnUpdateTextLandguage();
}

void TextTranslatorUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("textUI", textUI);
    r.Field("id", id);
    r.Field("originText", originText);
    r.Method("OnUpdateTextLandguage", &TextTranslatorUI::OnUpdateTextLandguage, this);
}

void InScriptTextTranslatorUI::Awake() { TakeLabel(); }

}  // namespace starcue

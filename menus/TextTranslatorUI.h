#pragma once
// The translation of one label placed on a screen: it remembers the label's English text when
// it wakes and writes its translation whenever the language changes (and once when it starts).
// A label whose text comes from code carries InScriptTextTranslatorUI instead: the code writes
// the translated text and hands the English one to SetOriginText, so a later change of language
// translates it again. Changing the label from code without that means the next refresh puts the
// remembered text back.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Font;
class GameObject;
class Text;
}  // namespace engine

namespace starcue {

class TextTranslatorUI : public engine::Component {
    ENGINE_COMPONENT(TextTranslatorUI)

public:
    // Translates `originText` into the label, with the label's own font for English and the
    // language's font otherwise. Nothing before it woke or while SETTING_LANGUAGE_ENABLE is
    // below 1; an empty `originText` leaves the label as it is. Subclasses rebuild their own texts.
    virtual void OnUpdateTextLandguage();
    void SetId(const std::string& value) { id = value; }
    const std::string& GetId() const { return id; }

    // Every label of the loaded scenes, inactive ones included, or every one below `root`.
    static void RefreshAll();
    static void RefreshBelow(engine::GameObject* root);

    void Awake() override;
    void Start() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Text> textUI;  // the label; the text on its own object when not set
    std::string id;                    // a label for people, never used by the lookup
    std::string originText;            // the English source text

protected:
    // The label, its font at wake-up, and ready.
    void TakeLabel();
    // The label's own font for English, else the current language's.
    void ApplyLanguageFont();

    std::shared_ptr<engine::Font> ownFont;
    bool isReady = false;
};

class InScriptTextTranslatorUI : public TextTranslatorUI {
    ENGINE_COMPONENT(InScriptTextTranslatorUI)

public:
    void SetOriginText(const std::string& text) { originText = text; }

    // Remembers only the font; the text stays whatever the code writes.
    void Awake() override;
    // Nothing: the code wrote the label already.
    void Start() override {}
};

}  // namespace starcue

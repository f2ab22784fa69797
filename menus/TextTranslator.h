#pragma once
// Every text a player reads is written in English in the code and translated here, at the
// moment it is shown, from the packaged table "TextTranslator": one JSON object keyed by the
// English text, each entry mapping language codes to that text in the language. A text the
// table lacks, or lacks for the current language (or has as ""), stays English and is logged.
// An id passed beside the English text is a label only: the lookup goes by the English text.
// Translations keep the English text's placeholders ({0}) and markup; callers format afterwards.
//
// The lookups are static and reach the one process-wide instance, which loads the table once.
// Lower folders reach the lookups through ITextTranslator.
#include <memory>
#include <string>

#include "engine/json/JsonNode.h"
#include "foundation/ScreenServices.h"
#include "foundation/Singleton.h"

namespace engine {
class Font;
}

namespace starcue {

class TextTranslator final : public Singleton<TextTranslator>, public ITextTranslator {
    ENGINE_COMPONENT(TextTranslator)

public:
    static constexpr const char* kTablePath = "TextTranslator";

    // The translation of `content` into the current language, or `content` itself.
    static std::string GetCurrentLanguageTextByContentDefault(const std::string& content);
    // The same; `id` takes no part.
    static std::string GetCurrentLanguageText(const std::string& id, const std::string& content);
    // The entry named `id` in `language`, or "" (the feature switch is not consulted).
    static std::string GetText(const std::string& id, const std::string& language);
    // Strict id lookup: "" for an id the table lacks; `content` when the table's English differs
    // from it or the language has no text.
    static std::string GetText(const std::string& id, const std::string& content, const std::string& language);
    // `font` for English or while localisation is off; otherwise the current language's font.
    static std::shared_ptr<engine::Font> GetFontByCurrentLanguage(std::shared_ptr<engine::Font> font);
    // The font for the current language: a face that covers its script (CJK faces for ja, ko
    // and zh-CN; a Latin, Cyrillic and Vietnamese face for the others).
    static std::shared_ptr<engine::Font> DefaultFont();
    // The face for a language code, as DefaultFont chooses it.
    static std::shared_ptr<engine::Font> FontForLanguage(const std::string& code);

    // Loads the table; a missing table leaves it empty, an invalid one is logged and left empty.
    void Init() override;
    const engine::JsonNode& translations() const { return table; }

    std::string Translate(const std::string& textId, const std::string& englishDefault) override;
    std::string TranslateEnglish(const std::string& english) override;

private:
    engine::JsonNode table = engine::JsonNode::Parse("{}");
};

}  // namespace starcue

/*
 * Looks texts up in a JSON table held by one instance and falls back to the caller's English when
 * a translation is missing. The screen-facing calls end in GetCurrentLanguageTextByContentDefault,
 * which uses the English text as key; the GetText forms use an id as key and take the language
 * from the caller. Fonts are chosen separately, by language code.
 */
#include "menus/TextTranslator.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TextAsset.h"
#include "foundation/GameConfig.h"
#include "foundation/Logger.h"
#include "foundation/PlayerSettings.h"

namespace starcue {

namespace {
const engine::JsonNode& Table() { return TextTranslator::Instance()->translations(); }
}  // namespace

void TextTranslator::Init() {
    engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(kTablePath);
    if (!asset) return;
    engine::JsonNode parsed = engine::JsonNode::Parse(asset->text(), kTablePath);
    if (!parsed.IsObject()) {
        engine::Log::Error(std::string("cannot read the localisation table ") + kTablePath +
                           ": not a JSON object; every text stays English");
        return;
    }
    // The member is replaced only after the parsed value proved to be an object. On the early
    // returns it stays the empty object, so lookups miss and fall back.
    table = parsed;
}

std::string TextTranslator::GetCurrentLanguageTextByContentDefault(const std::string& content) {
    if (GameConfig::SETTING_LANGUAGE_ENABLE == 0) return content;
    const engine::JsonNode entry = Table()[content];
    if (!entry.Exists()) {
        Logger::LogError("Không có data ngôn ngữ của content = " + content);
        return content;
    }
    // English goes through the table too, so an entry's "en" text can replace the key that was
    // passed in.
    const std::string code = PlayerSettings::CurrentLanguageCode();
    const std::string text = entry[code].AsString();
    // A language the entry lacks and one stored as "" both arrive here as an empty string.
    if (text.empty()) {
        Logger::LogError("Không có data cho ngôn ngữ " + code + " của content = " + content);
        return content;
    }
    return text;
}

std::string TextTranslator::GetCurrentLanguageText(const std::string& /*id*/, const std::string& content) {
    return GetCurrentLanguageTextByContentDefault(content);
}

std::string TextTranslator::GetText(const std::string& id, const std::string& language) {
    const engine::JsonNode value = Table()[id][language];
    return value.IsString() ? value.AsString() : "";
}

std::string TextTranslator::GetText(const std::string& id, const std::string& content, const std::string& language) {
    // A negative switch also returns the content here, while the lookup by English text is off
    // only at 0.
    if (GameConfig::SETTING_LANGUAGE_ENABLE <= 0) return content;
    const engine::JsonNode entry = Table()[id];
    if (!entry.Exists()) {
        Logger::LogError("Không có data ngôn ngữ của text_id = " + id);
        return "";
    }
    const std::string english = entry["en"].AsString();
    // Guards against an id whose entry means something else. If the entry's English is "Something
    // else" and the caller passes "Something", the caller gets "Something" back in every language.
    if (english != content) {
        Logger::LogError("ERROR: text default trong game và trong data không giống nhau \n text_id = " + id +
                         " text_default = " + content + " -- text trong data = " + english);
        return content;
    }
    const std::string text = entry[language].AsString();
    if (text.empty()) {
        Logger::LogError("Không có data cho ngôn ngữ " + language + " của text_id = " + id);
        return content;
    }
    return text;
}

std::shared_ptr<engine::Font> TextTranslator::GetFontByCurrentLanguage(std::shared_ptr<engine::Font> font) {
    // The caller's font is handed back unchanged here, so a label can return to its own face after
    // a switch to English.
    if (GameConfig::SETTING_LANGUAGE_ENABLE == 0 || PlayerSettings::CurrentLanguageCode() == "en") return font;
    return DefaultFont();
}

std::shared_ptr<engine::Font> TextTranslator::DefaultFont() { return FontForLanguage(PlayerSettings::CurrentLanguageCode()); }

std::shared_ptr<engine::Font> TextTranslator::FontForLanguage(const std::string& code) {
    return engine::Font::ForLanguage(code);
}

std::string TextTranslator::Translate(const std::string& textId, const std::string& englishDefault) {
    return GetCurrentLanguageText(textId, englishDefault);
}

std::string TextTranslator::TranslateEnglish(const std::string& english) {
    return GetCurrentLanguageTextByContentDefault(english);
}

}  // namespace starcue

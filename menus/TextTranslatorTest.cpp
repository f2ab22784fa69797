/*
 * Checks the lookups and the label components against a small table written by the fixture, then
 * checks the packaged table against the fonts that draw it. Lookup and label cases choose a
 * language first, and new labels get one frame before they are read. The instance loads its table
 * once, so a case that needs another table rebuilds the fixture and writes the file before its
 * first lookup.
 */
#include "menus/TextTranslator.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/render/Font.h"
#include "engine/render/Text.h"
#include "engine/storage/File.h"
#include "menus/ScreenTestSupport.h"
#include "menus/TextTranslatorUI.h"
#include "menus/UiPrefabs.h"

namespace starcue {
namespace {

class TextTranslatorTest : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The entries cover the separate outcomes: "fr" is present but empty, "Successfully" has
        // an English text that differs from its key, and the two text_ entries are reached by id,
        // one with English that matches the caller's and one without.
        WriteTable(R"({
            "Yes": {"de": "Ja", "en": "Yes", "ja": "はい", "fr": ""},
            "Successfully": {"de": "Erledigt", "en": "Done"},
            "text_3012": {"de": "Ja", "en": "Yes", "ja": "はい"},
            "text_3099": {"de": "Anders", "en": "Something else"}
        })");
    }
    // A label on a canvas with its own font, carrying a translator that woke with `english`.
    engine::Text* Label(const std::string& english) {
        // The canvas is made on first use and shared by later labels of the same test, which lets
        // a refresh below it reach them all.
        if (!canvas) {
            canvas = engine::GameObject::Create("Canvas", nullptr, engine::TransformKind::Rect);
            UiPrefabs::OverlayCanvas(canvas, 0);
        }
        engine::Text* label = UiPrefabs::Label("Label", canvas->transform(), english, {0, 0}, {600, 100}, 40);
        // The font is set before the translator is added, so ownFont is the one the translator
        // finds and has to give back later.
        label->font = ownFont;
        label->gameObject()->AddComponent<TextTranslatorUI>();
        return label;
    }

    engine::GameObject* canvas = nullptr;
    std::shared_ptr<engine::Font> ownFont = engine::Font::Default();
};

TEST_F(TextTranslatorTest, TextsAreLookedUpByTheirEnglishInTheCurrentLanguage) {
    struct Case {
        const char* language;
        const char* english;
        const char* shown;
    };
    const Case cases[] = {
        {"de", "Yes", "Ja"},          {"ja", "Yes", "はい"},
        {"fr", "Yes", "Yes"},         // present but empty: English
        {"ru", "Yes", "Yes"},         // no Russian at all: English
        {"en", "Successfully", "Done"},  // the table's English wins
        {"de", "Not in the table", "Not in the table"},
    };
    for (const Case& c : cases) {
        SetLanguage(c.language);
        EXPECT_EQ(TextTranslator::GetCurrentLanguageTextByContentDefault(c.english), c.shown) << c.language << " " << c.english;
        // The table has no text_3013, so this passes only if the lookup ignores the id and goes by
        // the English text.
        EXPECT_EQ(TextTranslator::GetCurrentLanguageText("text_3013", c.english), c.shown) << "the id is only a label";
        EXPECT_EQ(ITextTranslator::TextByEnglish(c.english), c.shown) << "lower folders see the same";
    }
}

TEST_F(TextTranslatorTest, TheIdLookupsFollowTheirOwnRules) {
    SetLanguage("de");
    EXPECT_EQ(TextTranslator::GetText("text_3012", "ja"), "はい");
    // With two arguments there is no content to fall back to, so an unknown id gives an empty
    // string.
    EXPECT_EQ(TextTranslator::GetText("text_4000", "ja"), "");
    struct Case {
        const char* id;
        const char* content;
        const char* language;
        const char* result;
    };
    // In the first row the entry's "en" is "Yes", equal to the content, so the German "Ja" is
    // returned. The other rows each leave GetText at a different earlier return.
    const Case cases[] = {
        {"text_3012", "Yes", "de", "Ja"},
        {"text_3012", "Yes", "ru", "Yes"},               // no Russian: the content
        {"text_3099", "Something", "de", "Something"},   // the table's English differs: the content
        {"text_4000", "Missing", "de", ""},              // no such id: empty
    };
    for (const Case& c : cases) EXPECT_EQ(TextTranslator::GetText(c.id, c.content, c.language), c.result) << c.id << " " << c.language;
}

TEST_F(TextTranslatorTest, TheSwitchOffLeavesTextsFontsAndLabelsAlone) {
    SetLanguage("ja");
    engine::Text* label = Label("Yes");
    engine::Engine::RunFrames(1);
    EXPECT_EQ(label->text, "はい");

    GameConfig::SETTING_LANGUAGE_ENABLE = 0;
    EXPECT_EQ(TextTranslator::GetCurrentLanguageTextByContentDefault("Yes"), "Yes");
    EXPECT_EQ(TextTranslator::GetText("text_3012", "Yes", "ja"), "Yes");
    EXPECT_EQ(TextTranslator::GetFontByCurrentLanguage(ownFont), ownFont);
    // A new label is made for each switch value, because the first one was already translated
    // while the switch was on.
    engine::Text* off = Label("Yes");
    engine::Engine::RunFrames(1);
    EXPECT_EQ(off->text, "Yes");
    EXPECT_EQ(off->font, ownFont);

    GameConfig::SETTING_LANGUAGE_ENABLE = -1;  // lookups translate, labels stay
    EXPECT_EQ(TextTranslator::GetCurrentLanguageTextByContentDefault("Yes"), "はい");
    engine::Text* held = Label("Yes");
    engine::Engine::RunFrames(1);
    EXPECT_EQ(held->text, "Yes");
}

TEST_F(TextTranslatorTest, LabelsTakeTheLanguagesFontAndGetTheirOwnBackInEnglish) {
    SetLanguage("ja");
    engine::Text* label = Label("Yes");
    engine::Engine::RunFrames(1);
    EXPECT_EQ(label->text, "はい");
    ASSERT_NE(label->font, nullptr);
    EXPECT_NE(label->font, ownFont);
    EXPECT_TRUE(label->font->HasGlyph(U'は'));

    // The label now holds the Japanese font, so getting ownFont back shows that the translator
    // remembered the original and did not just leave the current font in place.
    SetLanguage("en");
    TextTranslatorUI::RefreshAll();
    EXPECT_EQ(label->text, "Yes");
    EXPECT_EQ(label->font, ownFont);

    // A label the code writes keeps its text until it is told the English one.
    engine::Text* coded = UiPrefabs::Label("Coded", canvas->transform(), "3 / 5", {0, 0}, {600, 100}, 40);
    auto* translator = coded->gameObject()->AddComponent<InScriptTextTranslatorUI>();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(coded->text, "3 / 5");
    // From here the label has an English text to look up, so the refresh below the canvas can
    // translate it together with the plain label.
    translator->SetOriginText("Yes");
    SetLanguage("de");
    TextTranslatorUI::RefreshBelow(canvas);
    EXPECT_EQ(coded->text, "Ja");
    EXPECT_EQ(label->text, "Ja");
}

TEST_F(TextTranslatorTest, AnUnreadableTableIsLoggedAndEveryTextStaysEnglish) {
    // The first text is cut off before its closing braces; the second is valid JSON but an array.
    // Both must end in the same logged error, since Init accepts only an object.
    for (const char* table : {"{\"Yes\": {\"de\": \"Ja\"", "[\"Yes\", \"Ja\"]"}) {
        SCOPED_TRACE(table);
        // Rebuilding the fixture drops the state of the previous round, so the next lookup reads
        // the table written below and not one already loaded.
        TearDown();
        SetUp();
        WriteTable(table);
        SetLanguage("de");
        // The capture has to exist before the lookup, because the error is expected while that
        // lookup loads the table.
        engine::LogCapture log;
        EXPECT_EQ(TextTranslator::GetCurrentLanguageTextByContentDefault("Yes"), "Yes");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "localisation table TextTranslator"));
    }
    TearDown();
    SetUp();
    // SetUp has just written a valid table, so it is removed again to reach the path where the
    // asset is not found.
    std::filesystem::remove(folder / "resources" / "TextTranslator.json");
    SetLanguage("de");
    EXPECT_EQ(TextTranslator::GetCurrentLanguageTextByContentDefault("Yes"), "Yes") << "no table at all";
}

// Every translation of the packaged table, drawn through the real font path in its language's
// font: no character may fall back to the missing-glyph box.
TEST_F(TextTranslatorTest, EveryLanguageDrawsEveryTextWithNoMissingGlyph) {
    const auto json = engine::File::ReadText(PackagedResources() / "TextTranslator.json");
    ASSERT_TRUE(json);
    const engine::JsonNode table = engine::JsonNode::Parse(*json);
    ASSERT_GT(table.Count(), 0);
    auto* root = engine::GameObject::Create("Canvas", nullptr, engine::TransformKind::Rect);
    UiPrefabs::OverlayCanvas(root, 0);
    for (size_t index = 0; index < GameConfig::LANGUAGES_CODE.size(); ++index) {
        const std::string& code = GameConfig::LANGUAGES_CODE[index];
        SCOPED_TRACE(code);
        std::string sample = GameConfig::LANGUAGES_NAME[index];
        // All translations of one language go into a single label, one per line, after the
        // language's own name. An entry without this code adds only an empty line.
        for (const engine::JsonNode& entry : table) sample += "\n" + entry[code].AsString();
        engine::Text* label = UiPrefabs::Label("Sample", root->transform(), sample, {0, 0}, {1000, 1800}, 20);
        label->font = TextTranslator::FontForLanguage(code);
        engine::Engine::RunFrames(1);
        const engine::DrawList& frame = Frame();
        size_t drawn = 0;
        for (const engine::DrawCommand& run : frame.commands) {
            if (run.kind != engine::DrawKind::Text || run.name != "Sample") continue;
            // The font is taken from the drawn run and not from the label, so the check covers
            // what the frame really uses.
            const engine::Font* font = frame.FontOf(run);
            ASSERT_NE(font, nullptr);
            // DecodeUtf8 moves i past the character it read, which is why the loop has no step of
            // its own.
            for (size_t i = 0; i < run.text.size();) {
                const char32_t cp = engine::DecodeUtf8(run.text, i);
                ++drawn;
                // Spaces are exempt from the glyph check but still counted. ADD_FAILURE lets the
                // loop go on, so one run lists all missing characters.
                if (cp != U' ' && !font->HasGlyph(cp)) ADD_FAILURE() << "U+" << std::hex << static_cast<int>(cp) << " in " << run.text;
            }
        }
        // Without a minimum count the test would pass when nothing was drawn, since the glyph
        // check would never run.
        EXPECT_GT(drawn, 200u) << "the sample was drawn";
        // The label goes at once, so the next language's frame holds no older run that is also
        // named "Sample".
        engine::Object::DestroyImmediate(label->gameObject());
    }
}

}  // namespace
}  // namespace starcue

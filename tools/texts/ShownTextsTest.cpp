/*
 * Checks the finders and the table check on small inputs written in place, and runs them together
 * on the real sources and the real localisation table. That last test reads from the directory in
 * STARCUE_SOURCE_DIR, or from the working directory if the variable is not set, so its outcome
 * depends on the files found there. The other tests need no files. Results are mostly compared
 * through Has, with exact counts beside it to catch texts that should not have been found.
 */
#include "tools/texts/ShownTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/json/JsonNode.h"
#include "engine/storage/File.h"
#include "foundation/GameConfig.h"

namespace starcue::texts {
namespace {

// getenv gives null for an unset variable, which selects the current directory.
std::filesystem::path SourceRoot() {
    const char* source = std::getenv("STARCUE_SOURCE_DIR");
    return source ? source : ".";
}

// The id must match too: leaving it out asks for a text found without an id, not for one with any
// id.
bool Has(const std::vector<ShownText>& texts, const std::string& english, const std::string& id = "") {
    return std::any_of(texts.begin(), texts.end(), [&](const ShownText& t) { return t.english == english && t.id == id; });
}

// The guard every screen keeps green: each text the game shows has all its languages.
TEST(ShownTexts, TheTableServesEveryTextTheGameShowsInEveryLanguage) {
    const auto texts = FindShownTexts(SourceRoot());
    // Guards against an empty success: with a wrong source directory no texts would be found, and
    // the table check would have nothing to complain about.
    ASSERT_TRUE(Has(texts, "No ads or network is not available, please try again later", "text_3001"))
        << "the custom-music screen's toast is found";
    const auto json = engine::File::ReadText(SourceRoot() / "resources" / "TextTranslator.json");
    ASSERT_TRUE(json);
    const auto problems = CheckTable(engine::JsonNode::Parse(*json), texts, GameConfig::LANGUAGES_CODE);
    // One failure per problem, so a single run lists all the gaps.
    for (const auto& problem : problems) ADD_FAILURE() << problem;
}

TEST(ShownTexts, TextsPassedToTheLookupsAndTheMarkerAreFoundOutsideComments) {
    const std::string code = R"cpp(
        // GetCurrentLanguageTextByContentDefault("commented out")
        /* TranslatableText("also commented") */
        label->text = TextTranslator::GetCurrentLanguageTextByContentDefault("Settings");
        Toast(TextTranslator::GetCurrentLanguageText("text_3008", "Failed"));
        ITextTranslator::Text("text_3001",
                              "No ads or network is not available, "
                              "please try again later");
        auto unlocked = ITextTranslator::TextByEnglish("Unlocked\nsuccessfully");
        constexpr const char* names[] = {TranslatableText("LOW"), TranslatableText("HIGH")};
        ShowToast("text_3007", "Successfully");
        translate->SetOriginText("Quality \"max\"");
        GetCurrentLanguageText(textId, "Only English");
        GetCurrentLanguageTextByContentDefault(variable);
        const char c = '"';
        const char* raw = R"(TranslatableText("inside a raw string"))";
    )cpp";
    const auto texts = FindTextsInSource(code, "menus/Example.cpp");
    struct Case {
        const char* english;
        const char* id;
    };
    // "Only English" has no id because the code passes a variable there, while "Successfully" is
    // found through its id alone, as ShowToast is not a known lookup. The newline in "Unlocked" is
    // a real one here, decoded from the sample's \n.
    const Case expected[] = {{"Settings", ""},     {"Failed", "text_3008"},
                             {"No ads or network is not available, please try again later", "text_3001"},
                             {"Unlocked\nsuccessfully", ""}, {"LOW", ""}, {"HIGH", ""},
                             {"Successfully", "text_3007"},  {"Quality \"max\"", ""}, {"Only English", ""}};
    for (const Case& c : expected) EXPECT_TRUE(Has(texts, c.english, c.id)) << c.english;
    // The exact count shows that the commented calls, the call with a variable and the raw
    // string's content add nothing, and that a lookup with a literal id is not reported twice.
    EXPECT_EQ(texts.size(), std::size(expected));
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].where, "menus/Example.cpp:4");
}

TEST(ShownTexts, LabelsWithATranslatorAndCountdownTextsAreFoundInPrefabFiles) {
    // "Title" has no reference and falls back to its Text; "Other" refers to id 7 and must pass
    // over the earlier id 6. "Plain" has no translator and "Code" has a different component type,
    // so both stay out. "Timer" gives its prefix but not its empty suffix.
    const auto prefab = engine::JsonNode::Parse(R"({"root": {"name": "Screen", "components": [], "children": [
        {"name": "Title", "components": [{"type": "Text", "id": 3, "fields": {"text": "Settings"}},
                                         {"type": "TextTranslatorUI", "id": 4, "fields": {}}]},
        {"name": "Other", "components": [{"type": "TextTranslatorUI", "id": 5, "fields": {"textUI": {"ref": 7}}},
                                         {"type": "Text", "id": 6, "fields": {"text": "not this"}},
                                         {"type": "Text", "id": 7, "fields": {"text": "Language"}}]},
        {"name": "Plain", "components": [{"type": "Text", "id": 8, "fields": {"text": "v1.0"}}]},
        {"name": "Code", "components": [{"type": "Text", "id": 9, "fields": {"text": "0%"}},
                                        {"type": "InScriptTextTranslatorUI", "id": 10, "fields": {}}]},
        {"name": "Timer", "components": [{"type": "TimeCountDown", "id": 11, "fields": {"prefixTxt": "Ends in ", "endTxt": ""}}]},
        {"name": "NoIds", "components": [{"type": "Text", "fields": {"text": "READY"}}, {"type": "TextTranslatorUI"}]}
    ]}})");
    const auto texts = FindTextsInPrefab(prefab, "resources/screen.json");
    // Settings, Language, "Ends in " and READY. The count is asserted first because texts[0] is
    // read below.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_TRUE(Has(texts, "READY")) << "components written without ids";
    EXPECT_TRUE(Has(texts, "Settings"));
    EXPECT_TRUE(Has(texts, "Language"));
    EXPECT_TRUE(Has(texts, "Ends in "));
    EXPECT_EQ(texts[0].where, "resources/screen.json: Title");
    // JSON without a root or roots is accepted and gives nothing.
    EXPECT_TRUE(FindTextsInPrefab(engine::JsonNode::Parse(R"({"songs": []})"), "SongData.json").empty());
}

TEST(ShownTexts, EachKindOfGapInTheTableIsReported) {
    const std::vector<std::string> languages{"de", "en", "ja"};
    // One text with an id, one with a placeholder and one plain, so that the id, markup and
    // missing entry checks each have something to act on.
    const std::vector<ShownText> texts{{"Yes", "text_3012", "a.cpp:1"}, {"Get {0} coins", "", "b.cpp:2"}, {"Gone", "", "c.cpp:3"}};
    struct Case {
        const char* table;
        const char* problem;  // "" for none
    };
    // The first table is complete. Each of the next ones departs from it by one gap, except that
    // the second leaves out ja in both the text's and the id's entry, which must still count as
    // one problem. In the third, the empty de text is reported as missing and not as a lost {0};
    // in the fourth, "Münzen" has no markup where the English has {0}. The last is an array, which
    // ends the check at once.
    const Case cases[] = {
        {R"({"Yes": {"de": "Ja", "en": "Yes", "ja": "はい"}, "text_3012": {"de": "Ja", "en": "Yes", "ja": "はい"},
             "Get {0} coins": {"de": "{0} Münzen", "en": "Get {0} coins", "ja": "{0}コイン"}, "Gone": {"de": "Weg", "en": "Gone", "ja": "消えた"}})",
         ""},
        {R"({"Yes": {"de": "Ja", "en": "Yes"}, "text_3012": {"de": "Ja", "en": "Yes"},
             "Get {0} coins": {"de": "{0} Münzen", "en": "Get {0} coins", "ja": "{0}コイン"}, "Gone": {"de": "Weg", "en": "Gone", "ja": "消えた"}})",
         "\"Yes\": no ja text (a.cpp:1)"},
        {R"({"Yes": {"de": "Ja", "en": "Yes", "ja": "はい"}, "text_3012": {"de": "Ja", "en": "Yes", "ja": "はい"},
             "Get {0} coins": {"de": "", "en": "Get {0} coins", "ja": "{0}コイン"}, "Gone": {"de": "Weg", "en": "Gone", "ja": "消えた"}})",
         "\"Get {0} coins\": no de text (b.cpp:2)"},
        {R"({"Yes": {"de": "Ja", "en": "Yes", "ja": "はい"}, "text_3012": {"de": "Ja", "en": "Yes", "ja": "はい"},
             "Get {0} coins": {"de": "Münzen", "en": "Get {0} coins", "ja": "{0}コイン"}, "Gone": {"de": "Weg", "en": "Gone", "ja": "消えた"}})",
         "\"Get {0} coins\": the de text lost or changed a placeholder or markup tag (b.cpp:2)"},
        {R"({"Yes": {"de": "Ja", "en": "Yes", "ja": "はい"}, "text_3012": {"de": "Ja", "en": "Yes", "ja": "はい"},
             "Get {0} coins": {"de": "{0} Münzen", "en": "Get {0} coins", "ja": "{0}コイン"}})",
         "no entry for \"Gone\" (c.cpp:3)"},
        {R"({"Yes": {"de": "Ja", "en": "Yes", "ja": "はい"},
             "Get {0} coins": {"de": "{0} Münzen", "en": "Get {0} coins", "ja": "{0}コイン"}, "Gone": {"de": "Weg", "en": "Gone", "ja": "消えた"}})",
         "no entry for the id text_3012 of \"Yes\" (a.cpp:1)"},
        {R"({"Yes": {"de": "Ja", "en": "Yes", "ja": "はい"}, "text_3012": {"de": "Jawohl", "en": "Yes", "ja": "はい"},
             "Get {0} coins": {"de": "{0} Münzen", "en": "Get {0} coins", "ja": "{0}コイン"}, "Gone": {"de": "Weg", "en": "Gone", "ja": "消えた"}})",
         "the id text_3012 and \"Yes\" differ in de"},
        {R"([1, 2])", "the localisation table is not a JSON object"},
    };
    for (const Case& c : cases) {
        const auto problems = CheckTable(engine::JsonNode::Parse(c.table), texts, languages);
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems[0]);
        } else {
            // Exactly one problem is expected, so a gap that set off a second message would fail
            // as well. The assertion also protects the access to problems[0] and names the case
            // that failed.
            ASSERT_EQ(problems.size(), 1u) << c.problem;
            EXPECT_EQ(problems[0], c.problem);
        }
    }
}

}  // namespace
}  // namespace starcue::texts

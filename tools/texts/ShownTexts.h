#pragma once
// Finds the texts the game shows, so the localisation table can be checked against them: the
// English texts (and ids) passed as literals to the translation lookups and to the
// TranslatableText marker in the game's C++ sources, and the label texts of prefab and scene
// files that carry a TextTranslatorUI (plus the English texts of countdown prefixes and
// suffixes). Texts built at run time cannot be found: mark their parts with TranslatableText.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class JsonNode;
}

namespace starcue::texts {

struct ShownText {
    std::string english;
    std::string id;     // "text_3008" where the code passes one, else empty
    std::string where;  // "menus/SettingController.cpp:120"
};

// The texts of one C++ source file (comments are skipped).
std::vector<ShownText> FindTextsInSource(std::string_view code, const std::string& file);
// The texts of one prefab or scene file's JSON (nothing for other JSON).
std::vector<ShownText> FindTextsInPrefab(const engine::JsonNode& file, const std::string& name);
// Every text of the game's folders and packaged resources under `sourceRoot`; tests and the
// engine are not looked at.
std::vector<ShownText> FindShownTexts(const std::filesystem::path& sourceRoot);

// What is wrong with `table` (the localisation table's JSON) for these texts: a text without an
// entry, a language missing or empty, a translation that lost a placeholder or markup tag of
// the English text, an id whose entry is missing or disagrees with the English entry. Empty
// when the table serves every text in every language.
std::vector<std::string> CheckTable(const engine::JsonNode& table, const std::vector<ShownText>& texts,
                                    const std::vector<std::string>& languages);

}  // namespace starcue::texts

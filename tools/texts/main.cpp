// starcue-texts: checks the localisation table against the texts the game shows.
//
//     starcue-texts [--list] [SOURCE_DIR]
//
// Finds every text of the game's sources and packaged prefab files under SOURCE_DIR (default
// "."), then reports each one that resources/TextTranslator.json lacks in one of the game's
// languages. Exits 0 when the table serves them all, 1 when something is missing, 2 when the
// table cannot be read. --list prints the texts found, with where they are, instead.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/json/JsonNode.h"
#include "engine/storage/File.h"
#include "foundation/GameConfig.h"
#include "tools/texts/ShownTexts.h"

int main(int argc, char** argv) {
    std::filesystem::path root = ".";
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--list") list = true;
        else if (arg == "--help" || arg.starts_with("-")) {
            std::fputs("usage: starcue-texts [--list] [SOURCE_DIR]\n", arg == "--help" ? stdout : stderr);
            return arg == "--help" ? 0 : 2;
        } else root = arg;
    }
    const auto texts = starcue::texts::FindShownTexts(root);
    if (list) {
        for (const auto& text : texts) std::printf("%s\t%s\t%s\n", text.where.c_str(), text.id.c_str(), text.english.c_str());
        return 0;
    }
    const auto file = root / "resources" / "TextTranslator.json";
    const auto json = engine::File::ReadText(file);
    if (!json) {
        std::fprintf(stderr, "starcue-texts: cannot read %s\n", file.string().c_str());
        return 2;
    }
    const auto problems = starcue::texts::CheckTable(engine::JsonNode::Parse(*json, file.string()), texts,
                                                     starcue::GameConfig::LANGUAGES_CODE);
    for (const auto& problem : problems) std::printf("%s\n", problem.c_str());
    std::printf("%zu texts found, %zu problems\n", texts.size(), problems.size());
    return problems.empty() ? 0 : 1;
}

#include <gtest/gtest.h>

#include "tools/beatmap_import/BeatmapTestSupport.h"
#include "tools/beatmap_import/ExternalProgram.h"

namespace starcue {
namespace {

namespace fs = std::filesystem;

struct CommandResult {
    int code = -1;
    std::string errors;   // what the command wrote to its error output
};

CommandResult RunImport(const std::vector<std::string>& arguments) {
    CommandResult result;
    auto exit = RunProgram(fs::absolute(STARCUE_BEATMAP_IMPORT_EXE), arguments, {},
                           [&](std::string_view line) { result.errors.append(line).append("\n"); });
    result.code = exit.signal ? 128 + exit.signal : exit.code;
    return result;
}

TEST(BeatmapImportCommand, ConvertsARealBeatmap) {
    auto files = test::SharedBeatmaps();
    STARCUE_NEED_SHARED_BEATMAPS(files);
    fs::path input = test::SharedBeatmapFolder() / "reend-of-a-dream-another.osu";
    if (!fs::exists(input)) GTEST_SKIP() << input << " is not in the shared test data";
    test::TempFolder out;

    auto byTitle = RunImport({input.string(), out.path.string()});
    ASSERT_EQ(byTitle.code, 0) << byTitle.errors;
    auto chart = test::ReadJson(out / "re:end of a dream.json");   // named after the title, colon and all
    EXPECT_EQ(chart["song"]["song"], "Re:End of a Dream");
    EXPECT_EQ(chart["song"]["sections"], 1710);

    auto named = RunImport({input.string(), out.path.string(), "--name", "dream", "--song=Dream Song", "--player-character",
                            "pico", "--opponent-character=mom", "--speed-scale", "2", "--append-to-song-list"});
    ASSERT_EQ(named.code, 0) << named.errors;
    auto renamed = test::ReadJson(out / "dream.json");
    EXPECT_EQ(renamed["song"]["song"], "Dream Song");
    EXPECT_EQ(renamed["song"]["player1"], "pico");
    EXPECT_EQ(renamed["song"]["player2"], "mom");
    EXPECT_EQ(test::ReadFile(out / "freeplaySonglist.txt"), "dream\n");
}

TEST(BeatmapImportCommand, BadInputGetsAClearErrorAndAFailingStatus) {
    test::TempFolder folder;
    test::WriteFile(folder / "good.osu", test::OsuText("", {"0,500,4,1,0,100,1,0"}, {"0,0,1000,1,0"}));
    test::WriteFile(folder / "broken.osu", test::OsuText("", {"0,500,4"}, {}));
    test::WriteFile(folder / "a-file", "x");
    const std::string good = (folder / "good.osu").string();
    const std::string out = (folder / "out").string();
    struct Case { std::vector<std::string> arguments; int code; const char* message; };
    const Case cases[] = {
        {{}, 2, "INPUT.osu and OUTPUT_FOLDER are both needed"},
        {{good}, 2, "INPUT.osu and OUTPUT_FOLDER are both needed"},
        {{good, out, "extra"}, 2, "unexpected argument \"extra\""},
        {{(folder / "missing.osu").string(), out}, 2, "does not exist"},
        {{folder.path.string(), out}, 2, "is not a file"},
        {{good, (folder / "a-file").string()}, 2, "exists and is not a folder"},
        {{good, out, "--bogus"}, 2, "unknown option --bogus"},
        {{good, out, "--speed-scale", "fast"}, 2, "--speed-scale needs a number above 0"},
        {{good, out, "--speed-scale=-1"}, 2, "--speed-scale needs a number above 0"},
        {{good, out, "--normalise-level", "150"}, 2, "from 0 to 100"},
        {{good, out, "--name"}, 2, "--name needs a value"},
        {{good, out, "--name="}, 2, "--name needs a name that is not empty"},
        {{good, out, "--mix-hit-sounds=yes"}, 2, "--mix-hit-sounds takes no value"},
        {{good, out, "--separate-folder", "--mix-hit-sounds"}, 2, "use them one at a time"},
        {{(folder / "broken.osu").string(), out}, 1, "a timing point with 3 fields"},
        {{good, out, "--name", "../escape"}, 1, "cannot name the chart's files"},
    };
    for (const auto& c : cases) {
        std::string label;
        for (const auto& a : c.arguments) label += a + " ";
        auto result = RunImport(c.arguments);
        EXPECT_EQ(result.code, c.code) << label << "\n" << result.errors;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << label << "\n" << result.errors;
    }
    EXPECT_FALSE(fs::exists(folder / "out"));
    EXPECT_FALSE(fs::exists(folder / "escape.json"));

    EXPECT_EQ(RunImport({"--help"}).code, 0);
}

}  // namespace
}  // namespace starcue

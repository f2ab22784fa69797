/*
 * Converts each beatmap named in a list and compares the size and digest of the written chart with
 * the recorded ones, so any change of a single byte in the output is meant to show up.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "tools/beatmap_import/BeatmapTestSupport.h"
#include "tools/beatmap_import/OsuChartConverter.h"

namespace starcue {
namespace {

namespace fs = std::filesystem;

// Every test beatmap still converts to the very bytes the tool wrote before its writer and its
// decimals were rebuilt (testdata/golden-charts.txt; the tool's command line, --name golden).
TEST(GoldenCharts, ConversionsKeepTheirBytes) {
    std::ifstream list(test::ToolTestData() / "golden-charts.txt");
    ASSERT_TRUE(list) << "no golden list in " << test::ToolTestData();
    test::TempFolder out;
    int checked = 0;
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line[0] == '#') continue;
        // A line holds name, size and digest separated by white space, so a name cannot contain a
        // space.
        std::istringstream fields(line);
        std::string name, digest;
        std::size_t size = 0;
        fields >> name >> size >> digest;
        fs::path input = fs::exists(test::ToolTestData() / name) ? test::ToolTestData() / name : test::SharedBeatmapFolder() / name;
        if (!fs::exists(input)) {
            std::printf("golden chart: %s is not here; skipped\n", name.c_str());
            continue;
        }
        SCOPED_TRACE(name);
        OsuChartConverter converter(input, out / name);
        std::string song = converter.Beatmap->Title.empty() ? "golden" : converter.Beatmap->Title;
        ASSERT_TRUE(converter.Convert(song, "golden", false, 90, {}));
        std::string bytes = test::ReadFile(converter.ChartPath);
        // Sixteen hexadecimal digits and the closing null. The digest is padded with zeros, so the
        // list must hold it in the same lower-case, full-width form.
        char written[17];
        std::snprintf(written, sizeof written, "%016llx", static_cast<unsigned long long>(test::Digest(bytes)));
        EXPECT_EQ(bytes.size(), size);
        EXPECT_EQ(written, digest) << "the chart of " << name << " changed";
        ++checked;
    }
    // Missing beatmaps are skipped, so without this check a run that found none of them would
    // pass.
    EXPECT_GE(checked, 1);
}

}  // namespace
}  // namespace starcue

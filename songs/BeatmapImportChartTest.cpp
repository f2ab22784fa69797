// The duel chart that the beatmap import tool writes is read by the game's duel reader. The file
// in testdata/ was written by the tool from the hand-made beatmap beside it:
//     starcue-beatmap-import beatmap_import_hand.osu OUT --song "Hand Made" --name hand
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "foundation/GameConfig.h"
#include "songs/ChartTestSupport.h"

namespace starcue {
namespace {

std::string ReadTestData(const char* name) {
    const char* source = std::getenv("STARCUE_SOURCE_DIR");
    const std::filesystem::path folder =
        source ? std::filesystem::path(source) / "songs" / "testdata" : std::filesystem::path(__FILE__).parent_path() / "testdata";
    std::ifstream in(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BeatmapImportChartTest : public testing::ChartTest {};

TEST_F(BeatmapImportChartTest, TheToolsChartReadsAsItsBeatmap) {
    const std::string text = ReadTestData("beatmap_import_hand.json");
    ASSERT_FALSE(text.empty());
    engine::LogCapture log;
    const LevelSong* song = chart->LoadV2(text);
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "the tool's booleans and extra keys read quietly";

    // The beatmap's six hit objects: lanes from the columns, hold notes with their length.
    struct Expected { float start; int lane; float length; };
    const Expected expected[] = {{1.0f, 0, 0.f}, {1.5f, 1, 0.f}, {2.0f, 2, 0.6f}, {2.5f, 3, 0.f}, {4.4f, 0, 0.f}, {4.8f, 3, 0.4f}};
    ASSERT_EQ(chart->boxes.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const BoxBaseData& note = chart->boxes[i];
        EXPECT_FLOAT_EQ(note.start_time, expected[i].start) << i;
        EXPECT_EQ(note.note_id, expected[i].lane) << i;
        EXPECT_FLOAT_EQ(note.length, expected[i].length) << i;
        EXPECT_TRUE(note.mustHitSection) << i;
        EXPECT_EQ(note.note_tag, "") << i;
        EXPECT_EQ(note.midi, expected[i].lane) << i;
    }
    EXPECT_EQ(chart->numNote, 6);
    EXPECT_EQ(chart->bpm, 120);
    EXPECT_EQ(song->song.song, "hand-made");
    EXPECT_EQ(song->song.needsVoices, "false");
    EXPECT_EQ(song->song.notes.size(), 8u) << "the tool's leading empty section included";
    EXPECT_FLOAT_EQ(chart->offsetSpeed, (song->song.speed - 1) * GameConfig::DEFAULT_BOX_SPEED);
    // The tool writes no "sectionBeats" and no tempo change: no intervals.
    EXPECT_TRUE(chart->listBPMChanged.empty());
}

}  // namespace
}  // namespace starcue

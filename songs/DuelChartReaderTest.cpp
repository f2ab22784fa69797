#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "songs/DuelChartReader.h"

namespace starcue {
namespace {

// A chart of one section holding the given entries.
std::string OneSection(const std::string& entries, bool mustHit, bool gf = false) {
    return R"({"song":{"song":"Test","bpm":100,"speed":1,"notes":[{"sectionBeats":4,"mustHitSection":)" +
           std::string(mustHit ? "true" : "false") + R"(,"gfSection":)" + (gf ? "true" : "false") +
           R"(,"sectionNotes":[)" + entries + "]}]}}";
}

TEST(DuelChartReader, EntriesBecomeNotes) {
    struct Case {
        const char* entry;
        bool mustHit, gf;
        float start;
        int id;
        float length;
        const char* tag;
        int midi;
        bool gfNote;
    };
    const Case cases[] = {
        {"[1500, 5, 0]", true, false, 1.5f, 5, 0.f, "", 5, false},
        {R"([1000, 2, 250, "Alt", 64])", false, false, 1.0f, 2, 0.25f, "Alt", 64, false},
        {"[0, 3, 0, 7]", true, false, 0.f, 3, 0.f, "7", 3, false},           // a number tag gives its digits
        {R"([10, 1, 0, "", 60])", true, false, 0.01f, 1, 0.f, "", 60, false},
        {"[2500.7, 6.9, 0]", false, false, 2.5007f, 6, 0.f, "", 6, false},   // the lane id is truncated
        {"[100, 2, 0]", true, true, 0.1f, 2, 0.f, "", 2, true},              // lanes 0-3 of a gf section
        {"[100, 6, 0]", true, true, 0.1f, 6, 0.f, "", 6, false},             // lanes 4-7 are not
        {R"([0, 1, 0, {"k":"v"}])", true, false, 0.f, 1, 0.f, "{k:v}", 1, false},  // JSON text, quotes removed
    };
    for (const auto& c : cases) {
        auto chart = DuelChartReader::Read(OneSection(c.entry, c.mustHit, c.gf), "case");
        ASSERT_TRUE(chart) << c.entry;
        ASSERT_EQ(chart->notes.size(), 1u) << c.entry;
        const BoxBaseData& note = chart->notes[0];
        EXPECT_FLOAT_EQ(note.start_time, c.start) << c.entry;
        EXPECT_EQ(note.note_id, c.id) << c.entry;
        EXPECT_FLOAT_EQ(note.length, c.length) << c.entry;
        EXPECT_EQ(note.note_tag, c.tag) << c.entry;
        EXPECT_EQ(note.midi, c.midi) << c.entry;
        EXPECT_EQ(note.mustHitSection, c.mustHit) << c.entry;
        EXPECT_EQ(note.gfSection, c.gfNote) << c.entry;
        EXPECT_EQ(note.bpm, -1) << c.entry;
    }
}

TEST(DuelChartReader, SongSettingsAreRead) {
    auto chart = DuelChartReader::Read(
        R"({"song":{"song":"Silver Night","gf":"gf-car","bpm":150.9,"speed":1.4,"needsVoices":true,"player1":"bf",)"
        R"("notes":[{"sectionNotes":[]}]}})",
        "settings");
    ASSERT_TRUE(chart);
    const Level& level = chart->level.song;
    EXPECT_EQ(level.song, "silver-night");
    EXPECT_EQ(level.gfVersion, "gf-car");  // taken from "gf" when absent
    EXPECT_EQ(level.needsVoices, "true");
    EXPECT_EQ(level.player1, "bf");
    EXPECT_FLOAT_EQ(level.speed, 1.4f);
    EXPECT_EQ(chart->bpm, 150);  // integer part
    EXPECT_EQ(level.notes.size(), 1u);
}

TEST(DuelChartReader, TheFirstNoteAfterATempoChangeCarriesIt) {
    // The change in the second section has no notes of its own: the third section's first note
    // carries it; every other note carries -1.
    auto chart = DuelChartReader::Read(
        R"({"song":{"bpm":100,"notes":[)"
        R"({"sectionBeats":4,"sectionNotes":[[0,0,0],[100,1,0]]},)"
        R"({"sectionBeats":4,"changeBPM":true,"bpm":140,"sectionNotes":[]},)"
        R"({"sectionBeats":4,"sectionNotes":[[5000,2,0],[5100,3,0]]}]}})",
        "carry");
    ASSERT_TRUE(chart);
    std::vector<int> tempos;
    for (const auto& note : chart->notes) tempos.push_back(note.bpm);
    EXPECT_EQ(tempos, (std::vector<int>{-1, -1, 140, -1}));
}

std::string Sections(std::initializer_list<std::string> sections) {
    std::string text = R"({"song":{"bpm":100,"notes":[)";
    bool first = true;
    for (const auto& s : sections) {
        text += (first ? "" : ",") + s;
        first = false;
    }
    return text + "]}}";
}

TEST(DuelChartReader, TempoIntervalsComeFromTheSections) {
    const std::string plain = R"({"sectionBeats":4,"sectionNotes":[]})";
    const std::string to150 = R"({"sectionBeats":4,"changeBPM":true,"bpm":150,"sectionNotes":[]})";
    const std::string same = R"({"sectionBeats":4,"changeBPM":true,"bpm":100,"sectionNotes":[]})";

    auto none = DuelChartReader::Read(Sections({plain, plain, same}), "no change");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->listBPMChanged.empty()) << "a change to the tempo in force is no interval";

    auto chart = DuelChartReader::Read(Sections({plain, plain, to150, plain}), "one change");
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->listBPMChanged.size(), 2u);
    const BPMInfo& first = chart->listBPMChanged[0];
    const BPMInfo& second = chart->listBPMChanged[1];
    EXPECT_EQ(first.ToString(),
              "BPMInfo: startTime = 0, endTime = 4.8, fromBpm = 0, toBpm = 100, curStepAtStartTime = 0, "
              "curBeatAtStartTime = 0, curStepAtEndTime = 32, curBeatAtEndTime = 8");
    EXPECT_FLOAT_EQ(second.startTime, 4.8f);
    EXPECT_FLOAT_EQ(second.endTime, 4.8f + 1.6f + 1.6f);  // the end of the last section
    EXPECT_EQ(second.fromBpm, 100);
    EXPECT_EQ(second.toBpm, 150);
    EXPECT_EQ(second.curStepAtStartTime, 32);
    EXPECT_EQ(second.curBeatAtStartTime, 8);
    EXPECT_EQ(second.curStepAtEndTime, BPMInfo::OPEN_END);
    EXPECT_EQ(second.curBeatAtEndTime, BPMInfo::OPEN_END);

    // A section without "sectionBeats" adds no time.
    auto untimed = DuelChartReader::Read(Sections({R"({"sectionNotes":[]})", to150, plain}), "untimed");
    ASSERT_TRUE(untimed);
    ASSERT_EQ(untimed->listBPMChanged.size(), 1u) << "a change at 0 needs no interval in front";
    EXPECT_FLOAT_EQ(untimed->listBPMChanged[0].startTime, 0.f);
    EXPECT_FLOAT_EQ(untimed->listBPMChanged[0].endTime, 3.2f);
}

TEST(DuelChartReader, BadTextGivesNoChartAndALoggedError) {
    struct Case {
        const char* label;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"not JSON", R"({"song":{"notes":[{"sectionNotes":[)", "cannot parse chart bad"},
        {"no song object", R"({"notes":[{"sectionNotes":[]}]})", "no \"song\" object"},
        {"song is text", R"({"song":"sectionNotes"})", "no \"song\" object"},
        {"no sections", R"({"song":{"bpm":100,"sectionNotes":[]}})", "has no \"notes\" array"},
        {"sections not an array", R"({"song":{"notes":{"sectionNotes":[]}}})", "has no \"notes\" array"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(DuelChartReader::Read(c.text, "bad")) << c.label;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << c.label;
    }
}

TEST(DuelChartReader, ATempoOfZeroIsReplacedNotDividedBy) {
    engine::LogCapture log;
    auto chart = DuelChartReader::Read(
        R"({"song":{"notes":[{"sectionBeats":4,"sectionNotes":[[0,0,0]]},)"
        R"({"sectionBeats":4,"changeBPM":true,"bpm":0,"sectionNotes":[[500,1,0]]}]}})",
        "zero");
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->bpm, BPMInfo::FALLBACK_BPM);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "chart zero has no valid tempo"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "changes the tempo to 0"));
    EXPECT_TRUE(chart->listBPMChanged.empty());
    EXPECT_EQ(chart->notes[1].bpm, -1) << "an ignored change is carried by no note";
}

}  // namespace
}  // namespace starcue

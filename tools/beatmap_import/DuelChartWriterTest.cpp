/*
 * Checks the chart writer through its public calls: exact text, sections held or made on demand,
 * number conversion, and saving to disk with its failures. Most tests start from one small chart
 * of two sections, which each test copies or alters. Layout is compared as raw text, while the
 * conversion and save tests parse the result back. The last test turns to the loader and feeds it
 * both handwritten JSON and a file the writer has just saved.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tools/beatmap_import/BeatmapTestSupport.h"
#include "tools/beatmap_import/DuelChartWriter.h"

namespace starcue {
namespace {

Note Section(int32_t bpm, std::vector<SectionNoteEntry> entries) {
    Note section;
    section.lengthInSteps = 16;
    section.bpm = bpm;
    section.mustHitSection = true;
    for (auto& entry : entries) section.sectionNotes.Add(std::move(entry));
    return section;
}

// The speed 1.1f has no exact binary form, so it shows whether the writer keeps the short text.
DuelChartData TwoSectionChart() {
    DuelChartData chart;
    chart.song = "My Song";
    chart.speed = 1.1f;
    chart.needsVoices = true;
    chart.player1 = "b f";
    chart.player2 = "gf";
    chart.notes.push_back(Section(120, {}));
    chart.notes.push_back(Section(120, {{Decimal(1000), 2, Decimal(0)}}));
    // Makes the second section's values differ from the first's, so the writer cannot reuse the
    // section text it kept and must build it anew.
    chart.notes.back().changeBPM = true;
    return chart;
}

TEST(DuelChartWriter, WritesTheGameLayoutInOneCompactLine) {
    const std::string section0 = R"({"lengthInSteps":16,"bpm":120,"changeBPM":false,"mustHitSection":true,"typeOfSection":0,"sectionNotes":[]})";
    const std::string section1 = R"({"lengthInSteps":16,"bpm":120,"changeBPM":true,"mustHitSection":true,"typeOfSection":0,"sectionNotes":[[1000,1,0]]})";
    // Two sections give three elements: the leading one repeats the first section's tempo and
    // flags without notes, and here the first has no notes either, so both read the same. The
    // "sections" number still counts 2.
    const std::string notes = "[" + section0 + "," + section0 + "," + section1 + "]";
    EXPECT_EQ(DuelChartWriter(TwoSectionChart()).ToJson(),
              R"({"song":{"song":"My Song","player1":"b f","player2":"gf","needsVoices":true,"sectionLengths":[],"sections":2,"notes":)" +
                  notes + R"(,"bpm":120,"speed":1.1},"notes":)" + notes + "}");
}

TEST(DuelChartWriter, SectionsMadeOnDemandWriteAsHeldOnes) {
    const DuelChartData held = TwoSectionChart();
    DuelChartData head = held;
    head.notes.clear();
    // The spelled-out return type matters: without it the lambda would return a copy, and the
    // reference handed on would dangle.
    DuelChartWriter made(head, held.notes.size(), [&](std::size_t index) -> const Note& { return held.notes[index]; });
    EXPECT_EQ(made.ToJson(), DuelChartWriter(held).ToJson());
    // The count is checked before the maker is first called, so zero throws although the maker
    // could return a section.
    EXPECT_THROW(DuelChartWriter(head, 0, [&](std::size_t) -> const Note& { return held.notes[0]; }).ToJson(),
                 std::runtime_error)
        << "a chart without sections";
}

// Fractions are cut, not rounded: 1234.9 becomes 1234 and 250.7 becomes 250. Lanes drop by one, so
// lane 3 is written as 2.
TEST(DuelChartWriter, EntriesAreWholeMillisecondsAndZeroBasedLanes) {
    struct Case { const char* time; int32_t lane; const char* length; const char* written; };
    const Case cases[] = {
        {"1234.9", 3, "0", "[1234,2,0]"},
        {"500", 1, "250.7", "[500,0,250]"},
        {"0", 4, "0.04", "[0,3,0]"},
    };
    for (const auto& c : cases) {
        DuelChartData chart;
        chart.notes.push_back(Section(100, {{Decimal::FromDouble(std::stod(c.time)), c.lane, Decimal::FromDouble(std::stod(c.length))}}));
        auto json = nlohmann::json::parse(DuelChartWriter(chart).ToJson());
        // Index 1 is the chart's own first section; index 0 is the leading one, whose notes are
        // always empty.
        EXPECT_EQ(json["notes"][1]["sectionNotes"][0].dump(), c.written) << c.time;
    }
}

TEST(DuelChartWriter, SaveReplacesTheFileWhole) {
    test::TempFolder folder;
    auto path = folder / "song.json";
    test::WriteFile(path, "old chart");
    ASSERT_TRUE(DuelChartWriter(TwoSectionChart()).Save(path));
    EXPECT_EQ(test::ReadJson(path)["song"]["song"], "My Song");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1) << "a temporary file was left";
}

TEST(DuelChartWriter, FailedSavesAreLoggedAndLeaveNoFile) {
    test::TempFolder folder;
    DuelChartData tooLong = TwoSectionChart();
    // 2^40 does not fit in 32 bits, so the conversion throws while the sections are being written,
    // later than the other chart errors.
    tooLong.notes.back().sectionNotes.entries[0].length = Decimal(int64_t{1} << 40);
    DuelChartData badText = TwoSectionChart();
    // The byte FF never occurs in UTF-8, so the JSON library refuses the title.
    badText.song = "\xFF";
    struct Case { const char* label; DuelChartData chart; std::filesystem::path path; };
    const Case cases[] = {
        {"no sections", DuelChartData{}, folder / "empty.json"},
        {"length out of range", tooLong, folder / "long.json"},
        {"text that is not UTF-8", badText, folder / "text.json"},
        {"missing folder", TwoSectionChart(), folder / "missing" / "song.json"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps an earlier case's message from satisfying this one.
        engine::LogCapture log;
        EXPECT_FALSE(DuelChartWriter(c.chart).Save(c.path)) << c.label;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot write chart " + c.path.string())) << c.label;
    }
    // Zero entries also shows that the missing folder was not created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 0);
}

TEST(DuelChartData, LoadAsyncReadsSectionsAndEntries) {
    test::TempFolder folder;
    test::WriteFile(folder / "plain.json",
                    R"({"song":"S","notes":[{"lengthInSteps":16,"bpm":150,"changeBPM":false,"mustHitSection":true,)"
                    R"("typeOfSection":0,"sectionNotes":[[1000,2,300],[1000,2],[250.5,1,0]]}]})");
    auto plain = DuelChartData::LoadAsync(folder / "plain.json").get();
    EXPECT_EQ(plain.song, "S");
    ASSERT_EQ(plain.notes.size(), 1u);
    EXPECT_EQ(plain.notes[0].bpm, 150);
    const auto& entries = plain.notes[0].sectionNotes.entries;
    ASSERT_EQ(entries.size(), 2u);   // the entry with two values is skipped
    EXPECT_EQ(entries[0].time, Decimal(1000));
    EXPECT_EQ(entries[0].lane, 2);   // as stored, not shifted
    EXPECT_EQ(entries[0].length, Decimal(300));
    EXPECT_EQ(entries[1].time.ToString(), "250.5");

    ASSERT_TRUE(DuelChartWriter(TwoSectionChart()).Save(folder / "written.json"));
    auto written = DuelChartData::LoadAsync(folder / "written.json").get();
    EXPECT_EQ(written.song, "My Song");
    // The leading section is read back as an ordinary one, so two sections become three.
    EXPECT_EQ(written.notes.size(), 3u);

    try {
        DuelChartData::LoadAsync(folder / "missing.json").get();
        ADD_FAILURE() << "a missing chart was read";
    } catch (const ChartFileNotFound& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    test::WriteFile(folder / "bad.json", R"({"song":"S","notes":[{"bpm":"fast"}]})");
    EXPECT_ANY_THROW(DuelChartData::LoadAsync(folder / "bad.json").get());
}

}  // namespace
}  // namespace starcue

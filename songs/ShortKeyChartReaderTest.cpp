/*
 * Feeds small charts, built as strings, to the short-key reader and checks the notes, root values,
 * tempo intervals and logged errors that come out. Chart and NoteObject wrap the fields under test
 * in the arrays the reader insists on, so a case only spells out what it is about. Cases that
 * expect an error hold a LogCapture while the reader runs and then search it for the message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "songs/ShortKeyChartReader.h"

namespace starcue {
namespace {

// A chart with one segment and one group holding the given note objects.
std::string Chart(const std::string& notes, int bpm = 120) {
    // `notes` may be several objects joined by commas. In "[[" the outer bracket is the segment's
    // array and the inner one its single group. The num_note of 99 matches no number of notes used
    // here, so a reader that counted them would be noticed.
    return R"({"min_length":2,"num_note":99,"bpm":)" + std::to_string(bpm) +
           R"(,"speed_offset":1.5,"track_1":[{"start_time":0,"end_time":10,"notes":[[)" + notes + "]]}]}";
}

// Both empty arrays are needed: Read gives no chart at all when a note lacks one of them.
std::string NoteObject(const std::string& fields) { return R"({"notes":[],"extra_notes":[],)" + fields + "}"; }

// Covers how single fields are converted, above all when they are absent, null or of an unexpected
// type.
TEST(ShortKeyChartReader, NoteObjectsBecomeNotes) {
    struct Case {
        const char* fields;
        int id;
        bool mustHit;
        const char* tag;
        float length, start;
        int bpm, midi;
    };
    // An absent or null tempo gives -1, while an absent or null midi gives 0. "FALSE" is matched
    // in any letter case, the numeric tag 12 becomes the text "12", and an empty side text gives
    // false.
    const Case cases[] = {
        {R"("note_id":2,"mustHitSection":true,"length":0.5,"start_time":1.25)", 2, true, "", 0.5f, 1.25f, -1, 0},
        {R"("note_id":1,"mustHitSection":"FALSE","note_tag":"Alt","start_time":3,"bpm":150,"midi":64)", 1, false, "Alt", 0,
         3.f, 150, 64},
        {R"("note_id":3,"mustHitSection":0,"note_tag":12,"bpm":null,"midi":null)", 3, true, "12", 0, 0, -1, 0},  // 0 reads true
        {R"("note_id":0,"mustHitSection":"","note_tag":null)", 0, false, "", 0, 0, -1, 0},
        {R"("note_id":4.9)", 4, false, "", 0, 0, -1, 0},  // absent side is false; ids truncate
    };
    for (const auto& c : cases) {
        auto chart = ShortKeyChartReader::Read(Chart(NoteObject(c.fields)), "case");
        // Must stop the test rather than just record a failure, since the lines after it
        // dereference the optional.
        ASSERT_TRUE(chart) << c.fields;
        ASSERT_EQ(chart->notes.size(), 1u) << c.fields;
        const BoxBaseData& note = chart->notes[0];
        EXPECT_EQ(note.note_id, c.id) << c.fields;
        EXPECT_EQ(note.mustHitSection, c.mustHit) << c.fields;
        EXPECT_EQ(note.note_tag, c.tag) << c.fields;
        EXPECT_FLOAT_EQ(note.length, c.length) << c.fields;
        EXPECT_FLOAT_EQ(note.start_time, c.start) << c.fields;
        EXPECT_EQ(note.bpm, c.bpm) << c.fields;
        EXPECT_EQ(note.midi, c.midi) << c.fields;
        // The reader has no key for this flag, so it must keep its default.
        EXPECT_FALSE(note.gfSection) << c.fields;
    }
}

// Two notes against a stored count of 99 show that num_note and the size of the list are
// independent.
TEST(ShortKeyChartReader, RootValuesAreTakenAsStored) {
    auto chart = ShortKeyChartReader::Read(Chart(NoteObject(R"("note_id":1)") + "," + NoteObject(R"("note_id":2)")), "root");
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->minLength, 2);
    EXPECT_EQ(chart->numNote, 99) << "the stored count, not the notes read";
    EXPECT_EQ(chart->notes.size(), 2u);
    EXPECT_EQ(chart->bpm, 120);
    EXPECT_FLOAT_EQ(chart->offsetSpeed, 1.5f);
}

// The same chart is written with long and with short keys. "bpm", "vol" and "offset_time" have no
// short form and are spelled alike in both.
TEST(ShortKeyChartReader, AbbreviatedAndFullKeysGiveTheSameChart) {
    const std::string full =
        R"({"min_length":1,"num_note":2,"bpm":100,"track_1":[{"notes":[[)"
        R"({"note_id":1,"mustHitSection":true,"note_tag":"x","length":0.5,"start_time":2,"notes":[{"note_id":1,"vol":0.5}],"extra_notes":[]},)"
        R"({"note_id":2,"mustHitSection":false,"start_time":1,"notes":[],"extra_notes":[{"offset_time":3,"sub_size_y":1}]}]]}]})";
    // Here "o1" stands for a segment's notes and also for a note's sub notes, since both keys are
    // "notes" in full.
    const std::string abbreviated =
        R"({"c1":1,"e1":2,"bpm":100,"g1":[{"o1":[[)"
        R"({"h1":1,"f1":true,"q1":"x","n1":0.5,"b1":2,"o1":[{"h1":1,"vol":0.5}],"l1":[]},)"
        R"({"h1":2,"f1":false,"b1":1,"o1":[],"l1":[{"offset_time":3,"i1":1}]}]]}]})";
    auto a = ShortKeyChartReader::Read(full, "full");
    auto b = ShortKeyChartReader::Read(abbreviated, "abbreviated");
    ASSERT_TRUE(a && b);
    // Equal sizes are required before the loop, which uses one index for both lists.
    ASSERT_EQ(a->notes.size(), b->notes.size());
    EXPECT_EQ(a->minLength, b->minLength);
    EXPECT_EQ(a->numNote, b->numNote);
    for (size_t i = 0; i < a->notes.size(); ++i) {
        EXPECT_EQ(a->notes[i].note_id, b->notes[i].note_id);
        EXPECT_EQ(a->notes[i].mustHitSection, b->notes[i].mustHitSection);
        EXPECT_EQ(a->notes[i].note_tag, b->notes[i].note_tag);
        // Exact comparison works for these floats because both sides come from the same digits
        // through the same conversion.
        EXPECT_EQ(a->notes[i].start_time, b->notes[i].start_time);
        EXPECT_EQ(a->notes[i].length, b->notes[i].length);
    }
}

// Trace of "b11": the b1 pair gives "start_time1", whose last two characters then match the later
// e1 pair and become "num_note". The first example also ends up as text that is no longer JSON,
// because 2e1 turns into 2num_note.
TEST(ShortKeyChartReader, ExpansionAlsoChangesValues) {
    // Plain text replacement: a number written 2e1 and a segment name b1 change too.
    EXPECT_EQ(ShortKeyChartReader::ExpandAbbreviations(R"({"segment_name":"b1","speed":2e1})"),
              R"({"segment_name":"start_time","speed":2num_note})");
    // The pairs are replaced one after another: text made by one pair can match a later one.
    EXPECT_EQ(ShortKeyChartReader::ExpandAbbreviations("b11"), "start_timnum_note");
}

// Only the notes at 2 and 4 seconds carry a tempo; the other two keep the default and must not
// split an interval.
TEST(ShortKeyChartReader, TempoIntervalsComeFromTheTempoNotes) {
    std::vector<BoxBaseData> notes(4);
    notes[0].start_time = 1.0f;
    notes[1].start_time = 2.0f;
    notes[1].bpm = 150;
    notes[2].start_time = 3.0f;
    notes[3].start_time = 4.0f;
    notes[3].bpm = 100;
    const auto intervals = ShortKeyChartReader::BuildTempoIntervals(notes, 120);
    struct Expected {
        float start, end;
        int from, to, stepStart, beatStart, stepEnd, beatEnd;
    };
    // First row: 2 s * 120 = 240, which is 16 steps and 4 beats. Second row: 2 s * 150 = 300, so
    // 20 steps and 5 beats more, ending at 36 and 9. The closing row starts from those counters
    // and stays at 100.
    const Expected expected[] = {
        {0.f, 2.f, 120, 150, 0, 0, 16, 4},
        {2.f, 4.f, 150, 100, 16, 4, 36, 9},
        {4.f, 999999.f, 100, 100, 36, 9, BPMInfo::OPEN_END, BPMInfo::OPEN_END},
    };
    ASSERT_EQ(intervals.size(), std::size(expected));
    for (size_t i = 0; i < intervals.size(); ++i) {
        const BPMInfo& got = intervals[i];
        const Expected& want = expected[i];
        // Adds the interval's text to every failure inside this pass, which shows which row was
        // wrong.
        SCOPED_TRACE(got.ToString());
        EXPECT_FLOAT_EQ(got.startTime, want.start);
        EXPECT_FLOAT_EQ(got.endTime, want.end);
        EXPECT_EQ(got.fromBpm, want.from);
        EXPECT_EQ(got.toBpm, want.to);
        EXPECT_EQ(got.curStepAtStartTime, want.stepStart);
        EXPECT_EQ(got.curBeatAtStartTime, want.beatStart);
        EXPECT_EQ(got.curStepAtEndTime, want.stepEnd);
        EXPECT_EQ(got.curBeatAtEndTime, want.beatEnd);
    }

    // With a single tempo note the first interval's end counters stay 0, and so do the start
    // counters of the closing one.
    std::vector<BoxBaseData> single(1);
    single[0].start_time = 2.0f;
    single[0].bpm = 150;
    const auto one = ShortKeyChartReader::BuildTempoIntervals(single, 120);
    // One interval up to the note and the closing one after it.
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].curStepAtEndTime, 0);
    EXPECT_EQ(one[0].curBeatAtEndTime, 0);
    EXPECT_EQ(one[1].curStepAtStartTime, 0);
    EXPECT_EQ(one[1].curBeatAtStartTime, 0);
    EXPECT_TRUE(ShortKeyChartReader::BuildTempoIntervals({}, 120).empty());
}

// The first case fails in the parser, which logs its own message; the others parse and fail on a
// required array. A note that is just the number 5 is reported like an object without "notes".
TEST(ShortKeyChartReader, TextWithoutItsArraysGivesNoChartAndALoggedError) {
    struct Case {
        const char* label;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"not JSON", R"({"track_1":[)", "cannot parse chart bad"},
        {"no track", R"({"bpm":100})", "the chart has no \"track_1\" array"},
        {"segment without notes", R"({"track_1":[{"start_time":0}]})", "a segment has no \"notes\" array"},
        {"note without sub notes", Chart(R"({"note_id":1,"extra_notes":[]})"), "a note has no \"notes\" array"},
        {"note without extra notes", Chart(R"({"note_id":1,"notes":[]})"), "a note has no \"extra_notes\" array"},
        {"note that is a number", Chart("5"), "a note has no \"notes\" array"},
    };
    for (const auto& c : cases) {
        // Created anew for each case, so an error logged by one case cannot satisfy the next.
        engine::LogCapture log;
        EXPECT_FALSE(ShortKeyChartReader::Read(c.text, "bad")) << c.label;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << c.label;
    }
}

// In contrast to a missing array, a bad tempo still gives a chart, and the error is logged as
// well.
TEST(ShortKeyChartReader, ATempoOfZeroIsReplaced) {
    engine::LogCapture log;
    auto chart = ShortKeyChartReader::Read(Chart(NoteObject(R"("note_id":1)"), 0), "zero");
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->bpm, BPMInfo::FALLBACK_BPM);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "chart zero has no valid tempo"));
}

}  // namespace
}  // namespace starcue

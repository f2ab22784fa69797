/*
 * Checks the duel chart reading from JSON text to notes, settings, tempo intervals and logged
 * errors, on small charts written as strings. OneSection and Sections wrap entries or whole
 * sections in the JSON around them, so a case states only what it varies. Describe flattens a
 * reading and its log into one string, which lets the document walk and the event reading be
 * compared in one step over valid, odd, broken and deeply nested texts. Errors are observed
 * through a LogCapture created before the reading starts.
 */
#include <gtest/gtest.h>

#include <bit>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "songs/DuelChartReader.h"

namespace starcue {
namespace {

// A chart of one section holding the given entries.
std::string OneSection(const std::string& entries, bool mustHit, bool gf = false) {
    // The entries go in as raw JSON, so a caller can pass one entry, several joined by commas, or
    // none. The section sets no "changeBPM", which is why the notes read from it carry no tempo.
    return R"({"song":{"song":"Test","bpm":100,"speed":1,"notes":[{"sectionBeats":4,"mustHitSection":)" +
           std::string(mustHit ? "true" : "false") + R"(,"gfSection":)" + (gf ? "true" : "false") +
           R"(,"sectionNotes":[)" + entries + "]}]}}";
}

// Each row pairs one entry with the note it has to become. Times and lengths go from milliseconds
// to seconds (1500 gives 1.5, a length of 250 gives 0.25), and the pitch falls back to the lane id
// when the entry has no fifth element, so [1500, 5, 0] has midi 5 and the entry ending in 64 has
// midi 64.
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

// The title comes out in lower case with a hyphen for the space, and "needsVoices" as text
// although the JSON holds a boolean. The tempo 150.9 tells truncation, which gives 150, from
// rounding, which would give 151.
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
    // Comparing the whole list in chart order also catches a change carried twice or by the wrong
    // note. A pending 140 must outlive the empty section and be spent on the note at 5000, leaving
    // -1 for the one at 5100.
    std::vector<int> tempos;
    for (const auto& note : chart->notes) tempos.push_back(note.bpm);
    EXPECT_EQ(tempos, (std::vector<int>{-1, -1, 140, -1}));
}

// Wraps whole section objects in a chart with tempo 100, the tempo the expected intervals start
// from.
std::string Sections(std::initializer_list<std::string> sections) {
    std::string text = R"({"song":{"bpm":100,"notes":[)";
    bool first = true;
    for (const auto& s : sections) {
        text += (first ? "" : ",") + s;
        first = false;
    }
    return text + "]}}";
}

// The expected times follow from beats * 60 / tempo: four beats last 2.4 s at 100 and 1.6 s at
// 150. Two plain sections therefore put the change at 4.8 s, after 8 beats or 32 steps at four
// steps to the beat, and the two sections from there on end at 8 s.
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
    // No later change closes the last interval, so its end step and beat stay at OPEN_END although
    // its end time is known.
    EXPECT_EQ(second.curStepAtEndTime, BPMInfo::OPEN_END);
    EXPECT_EQ(second.curBeatAtEndTime, BPMInfo::OPEN_END);

    // A section without "sectionBeats" adds no time.
    auto untimed = DuelChartReader::Read(Sections({R"({"sectionNotes":[]})", to150, plain}), "untimed");
    ASSERT_TRUE(untimed);
    ASSERT_EQ(untimed->listBPMChanged.size(), 1u) << "a change at 0 needs no interval in front";
    EXPECT_FLOAT_EQ(untimed->listBPMChanged[0].startTime, 0.f);
    EXPECT_FLOAT_EQ(untimed->listBPMChanged[0].endTime, 3.2f);
}

// Everything a reading gives, floats by their bits, and what it logged.
std::string Describe(std::string_view text, bool walk) {
    // The capture has to be in place before the reading, or its messages would be missed. Both
    // readings get the same name because messages quote it, and a different name would make equal
    // readings look different.
    engine::LogCapture log;
    auto chart = walk ? DuelChartReader::Read(text, "same") : DuelChartReader::ReadThroughEvents(text, "same");
    std::ostringstream out;
    // Bits keep apart what printed floats would merge, such as two values that agree in the
    // stream's six default digits.
    auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    for (const auto& entry : log.Entries()) out << "log " << static_cast<int>(entry.level) << ' ' << entry.message << '\n';
    if (!chart) return out.str() + "no chart\n";
    const Level& l = chart->level.song;
    // The fields are listed by hand, so a field added to these records is compared only once it is
    // written out here too.
    out << l.player1 << '|' << l.player2 << '|' << l.player3 << '|' << l.player4 << '|' << l.gf << '|' << l.gfVersion
        << '|' << l.splashSkin << '|' << l.arrowSkin << '|' << l.stage << '|' << l.song << '|' << l.needsVoices << '|'
        << l.validScore << '|' << bits(l.bpm) << '|' << bits(l.speed) << '|' << l.events << '|' << chart->bpm << '\n';
    for (const Note& n : l.notes) {
        out << "section " << n.sectionBeats << ' ' << n.typeOfSection << ' ' << n.gfSection << n.altAnim << n.mustHitSection
            << n.changeBPM << ' ' << n.bpm << ' ' << std::bit_cast<uint64_t>(n.lengthInSteps) << '\n';
    }
    for (const BoxBaseData& b : chart->notes) {
        out << "note " << b.note_id << ' ' << b.mustHitSection << b.gfSection << ' ' << b.note_tag << ' ' << bits(b.length)
            << ' ' << bits(b.start_time) << ' ' << b.bpm << ' ' << b.midi << '\n';
    }
    for (const BPMInfo& i : chart->listBPMChanged) out << i.ToString() << '\n';
    return out.str();
}

// Nested(3) is "[[[]]]". The depth must not be negative, as the cast to size_t would turn it into
// a huge length.
std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

// The document walk (the usual reading) and the events (the reading of texts the fast parser does
// not take) give the very same chart, logs included, on every shape a chart may take.
TEST(DuelChartReader, TheWalkAndTheEventsReadAlike) {
    // A complete array, outer brackets included, unlike the bare entries OneSection takes. It
    // mixes usable entries with too short ones, values that are no entries, objects in place of
    // arrays, numbers past the 32-bit range, numbers held in strings, and tags with escapes or
    // nested values, where two readers could easily part.
    const std::string entries =
        R"([[1500,5,0],[1000.5,2,250,"Alt",64],[0,3,0,7],[-20,-3,-1e3,true,-70000000000],[2500.7,6.9,0],)"
        R"([18446744073709551615,9223372036854775807,1e300,null,2147483648],[0,1,0,{"k":"v","k":[1]}],)"
        R"([0,1,0,["a\"b",{"c":null}]],[0,1,0,"q\"uote\\d"],[0,1,0,"\u0001"],5,null,"x",[],[1],[1,2],)"
        R"([1,2,3,4,5,6,[7]],[1,[2],3],{"t":100,"l":"2","n":0},[-0.0,0,-0],["150","+7"," 2 ",false,"64"]])";
    const std::string cases[] = {
        R"({"song":{"song":"Two Words","bpm":150.9,"speed":1.4,"needsVoices":true,"player1":"bf","gf":"gf-car",)"
        R"("validScore":12,"stage":1.5,"notes":[{"sectionBeats":4,"mustHitSection":true,"gfSection":true,)"
        R"("sectionNotes":)" + entries + R"(},{"sectionBeats":"4","changeBPM":"True","bpm":"180","mustHitSection":"false",)"
        R"("sectionNotes":[[3000,1,0]]},{"changeBPM":true,"bpm":-5,"sectionNotes":[[4000,4,0]]},)"
        R"({"sectionBeats":4.5,"lengthInSteps":16.25,"typeOfSection":2,"altAnim":1,"sectionNotes":[]}]}})",
        // Repeated keys: the last counts, also when it is of a kind the field ignores.
        R"({"song":{"bpm":100,"bpm":"x","player1":"bf","player1":[1],"speed":2,"speed":{},"notes":[{"sectionNotes":[[1,1,1]]}],"gfVersion":"a","gfVersion":null,)"
        R"("gf":"g","notes":[{"mustHitSection":true,"mustHitSection":[],"sectionNotes":[[2,2,2]],"sectionNotes":5},)"
        R"({"sectionNotes":[[3,3,3]],"sectionNotes":[[4,4,4],[5,5,5]],"bpm":1,"bpm":{}}]}})",
        R"({"song":{"notes":[{"sectionNotes":[[1,1,1]]}]},"song":{"bpm":90,"notes":[]}})",
        R"({"song":{"notes":[{"sectionNotes":[[1,1,1]]}]},"song":"again"})",
        R"({"song":{"gfVersion":{},"events":[[0,[["e","1","2"]]],{"a":1,"a":2,"b":[true]}],"notes":{"x":1},"notes":[]}})",
        R"({"song":{"events":{"not":"an array"},"notes":[{"sectionNotes":{"a":[10,1,0],"b":7,"c":{"t":1}}},3,[],null]}})",
        R"({"other":[[[]]],"song":{"notes":[[{"sectionNotes":[[1,1,1]]}]]}})",
        R"([{"song":{"notes":[]}}])",
        R"("song")",
        "\xEF\xBB\xBF" R"({"song":{"song":"Bom","notes":[]}})",
        R"({"song":{"song":"\u00e9l\u00e0n","notes":[{"sectionNotes":[[1,1,1,"\u00e9"]]}]}})",
        R"({"song":{"notes":[{"sectionNotes":[[1,1,1]]}]} /* a comment: read by the events alone */})",
        R"({"song":{"notes":[{"sectionNotes":[[1,1,-0]]}]}})",
        R"({"song":{"notes":[{"sectionNotes":[[1,1,1]]}],"bpm":100)",
    };
    // Nesting: 512 levels are read, 513 are not, wherever they stand (the arrays that reach 512).
    struct Place {
        const char* before;
        const char* after;
        int arrays;
    };
    // Each count is 512 less the levels that `before` opens. The tag place opens six (root, song,
    // notes, section, sectionNotes, entry), which leaves 506; the unknown key at the root opens
    // one, which leaves 511. A change to the wrapping text needs a new count.
    const Place places[] = {
        {R"({"x":)", R"(,"song":{"notes":[]}})", 511},
        {R"({"song":{"x":)", R"(,"notes":[]}})", 510},
        {R"({"song":{"events":)", R"(,"notes":[]}})", 510},
        {R"({"song":{"notes":[{"sectionNotes":[[0,0,0,)", "]]}]}}", 506},   // a tag
        {R"({"song":{"notes":[{"sectionNotes":[[0,0,)", "]]}]}}", 506},     // a value that is no number
        {R"({"song":{"notes":[)", "]}}", 509},                             // a section that is no object
    };
    std::vector<std::string> texts(std::begin(cases), std::end(cases));
    for (const Place& p : places) {
        // Each place gives a pair, one text at exactly 512 levels and one at 513, so a limit off
        // by one in either direction shows.
        for (int extra : {0, 1}) texts.push_back(p.before + Nested(p.arrays + extra) + p.after);
    }
    // The counters guard the comparison itself: two readings that refused everything alike would
    // agree on each text and prove little.
    int read = 0, refusedTooDeep = 0;
    for (const std::string& text : texts) {
        const std::string walked = Describe(text, true);
        EXPECT_EQ(walked, Describe(text, false)) << text.substr(0, 200);
        read += walked.find("no chart") == std::string::npos;
        refusedTooDeep += walked.find("nested more than 512 levels deep") != std::string::npos;
    }
    EXPECT_GE(read, 15) << "most cases are charts";
    EXPECT_EQ(refusedTooDeep, 6) << "the second of each nesting pair is too deep, the first is not";
}

// The texts fail at three stages in turn: parsing, finding the "song" object, and finding "notes"
// as an array. A "sectionNotes" key directly under "song" does not make up for missing sections.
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

// Covers both places where a tempo can be unusable: the chart has no "bpm" at all, and the second
// section changes to 0. A section's length is worked out by dividing by the tempo, so a 0 let
// through would spoil the times after it.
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

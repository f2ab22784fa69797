/*
 * Drives a LevelData through chart texts built in code and checks the note list it ends up with.
 * Tests of finding a chart go through Init and give every source its own start time, so the first
 * note tells which text was read; tests of sorting, sides, combining and voices mostly hand text
 * straight to a reader. The fixture supplies the shared chart, stage, options and folders. The
 * order of calls matters: difficulty, stored settings, stage mapping and random seed are set
 * before the read, because the read itself converts sides, remaps and combines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/DataFolder.h"
#include "foundation/GameConfig.h"
#include "songs/ChartTestSupport.h"

namespace starcue {
namespace {

using testing::ChartTest;
using testing::DuelChartText;
using testing::SectionText;
using testing::StubMapping;

// A chart whose single note starts at `seconds`, so a test can tell which chart was read.
std::string MarkedChart(int milliseconds) { return DuelChartText({{true, "[" + std::to_string(milliseconds) + ",0,0]"}}); }

// An empty chart gives -1, a start that no marked chart has, so a failed read shows up as a wrong
// number instead of an access past the end of the list.
float FirstStart(const LevelData& chart) { return chart.boxes.empty() ? -1.f : chart.boxes[0].start_time; }

class LevelDataTest : public ChartTest {};

// The difficulty picks a stage chart by its position in the order added, and a position past the
// end takes the last one: with three charts, hell reads the hard chart at 3 s. The lone chart
// named "only" is played on easy as well, so its label need not match the difficulty.
TEST_F(LevelDataTest, TheStageChartOfTheDifficultyIsReadClampedToTheList) {
    // The stage is handed the addresses of these strings, so they must live until the last Init
    // that reads them.
    const std::string easy = MarkedChart(1000), normal = MarkedChart(2000), hard = MarkedChart(3000);
    stage->AddChart("easy", &easy);
    stage->AddChart("normal", &normal);
    stage->AddChart("hard", &hard);
    struct Case { GameDifficulty difficulty; float start; };
    const Case cases[] = {{GameDifficulty::easy, 1.f}, {GameDifficulty::normal, 2.f}, {GameDifficulty::hard, 3.f},
                          {GameDifficulty::hell, 3.f}};
    for (const auto& c : cases) {
        options.gameDifficultMode = c.difficulty;
        chart->Init("song", "song", stage);
        EXPECT_FLOAT_EQ(FirstStart(*chart), c.start) << ToString(c.difficulty);
    }

    testing::StubStage* single = chart->gameObject()->AddComponent<testing::StubStage>();
    single->AddChart("only", &normal);
    for (GameDifficulty d : {GameDifficulty::easy, GameDifficulty::hell}) {
        options.gameDifficultMode = d;
        chart->Init("song", "song", single);
        EXPECT_FLOAT_EQ(FirstStart(*chart), 2.f) << "a stage with one chart plays it on " << ToString(d);
    }
}

// Each source has its own start: 4 s packaged, 5 s character test, 6 s tutorial and 7 s
// downloaded. A wrong order of lookup therefore shows as a wrong number.
TEST_F(LevelDataTest, WithoutAStageChartTheDownloadedThenThePackagedChartIsRead) {
    WriteResource("Level/song-hard", MarkedChart(4000));
    WriteResource("LevelCharacterTest/song-hard", MarkedChart(5000));
    WriteResource("Level/tutorial", MarkedChart(6000));
    stage->AddChart("empty entry", nullptr);

    chart->Init("song", "song-hard", stage);
    EXPECT_FLOAT_EQ(FirstStart(*chart), 4.f) << "an empty stage entry falls through to the packaged chart";

    options.gameMode = GameMode::CharacterTest;
    chart->Init("song", "song-hard", nullptr);
    EXPECT_FLOAT_EQ(FirstStart(*chart), 5.f);
    // Back to the normal mode, so that the file written next competes with Level/song-hard at 4 s
    // and not with the character-test chart.
    options.gameMode = GameMode::FreePlay;

    // Written after the packaged cases, since from here on it hides the packaged chart of the same
    // name.
    WriteFile(engine::DataFolder::Path() / "song-hard.json", MarkedChart(7000));
    chart->Init("song", "song-hard", nullptr);
    EXPECT_FLOAT_EQ(FirstStart(*chart), 7.f) << "the downloaded chart comes before the packaged one";

    engine::LogCapture log;
    // The tutorial is found and played, yet the missing name must still be logged as an error.
    chart->Init("song", "missing", nullptr);
    EXPECT_FLOAT_EQ(FirstStart(*chart), 6.f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Khong tim thay Level missing"));
}

// A refused name must end at the tutorial (6 s) like a missing one. The file beside the data
// folder starts at 9 s, so following "../outside" out of the folder would give 9 instead. The
// empty name is refused in the same way.
TEST_F(LevelDataTest, AChartNameThatIsNoPlainIdIsNeverUsedAsAPath) {
    WriteResource("Level/tutorial", MarkedChart(6000));
    WriteFile(folder / "outside.json", MarkedChart(9000));  // beside the data folder
    for (const char* name : {"../outside", "/tmp/outside", "a/b", ""}) {
        engine::LogCapture log;
        chart->Init("song", name, nullptr);
        EXPECT_FLOAT_EQ(FirstStart(*chart), 6.f) << name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not a plain id")) << name;
    }
}

// Two ways to fail for each reader: text that is not valid JSON, and valid JSON without the array
// that holds the notes. Both must leave the same empty state and differ only in the message
// logged.
TEST_F(LevelDataTest, UnreadableChartsGiveAnEmptyChartAndALoggedError) {
    struct Case { const char* label; std::string text; const char* message; };
    const Case cases[] = {
        {"invalid duel JSON", R"({"song":{"notes":[{"sectionNotes":[[1,0,0)", "cannot parse chart"},
        {"duel chart without sections", R"({"song":{"sectionNotes":1}})", "has no \"notes\" array"},
        {"invalid short-key JSON", "{\"track_1\":", "cannot parse chart"},
        {"short-key chart without tracks", R"({"bpm":100})", "has no \"track_1\" array"},
    };
    for (const auto& c : cases) {
        chart->Init("song", "song", nullptr);  // nothing packaged: starts empty as well
        WriteResource("Level/broken", c.text);
        // The resource name stays the same while its text changes each round, so what was loaded
        // before is dropped; otherwise a later case could be checked against an earlier text.
        engine::Resources::UnloadAll();
        engine::LogCapture log;
        chart->Init("song", "broken", nullptr);
        EXPECT_TRUE(chart->boxes.empty()) << c.label;
        EXPECT_TRUE(chart->boxesOriginal.empty()) << c.label;
        EXPECT_TRUE(chart->listBPMChanged.empty()) << c.label;
        EXPECT_FALSE(chart->level) << c.label;
        EXPECT_EQ(chart->numNote, 0) << c.label;
        // The tempo must stay usable without a chart, as TimePerBeat divides by it: 60 / 120 gives
        // 0.5 s.
        EXPECT_FLOAT_EQ(chart->TimePerBeat(), 0.5f) << c.label << ": the fallback tempo";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << c.label;
        EXPECT_TRUE(chart->GetNextNote(100.f).empty()) << c.label;
    }
}

TEST_F(LevelDataTest, NotesAreSortedStablyByStartTime) {
    // Equal start times keep chart order, across sections too.
    const std::string text = DuelChartText({{true, "[1000,0,0],[500,1,0],[1000,2,0]"}, {false, "[1000,3,0],[500,4,0],[0,5,0]"}},
                                           100, 1.4f);
    EXPECT_NE(chart->LoadV2(text), nullptr);
    // By time: id 5 at 0 ms, then 1 and 4 at 500 ms, then 0, 2 and 3 at 1000 ms. Ids 4 and 3 come
    // from the second section and so follow their equals from the first.
    EXPECT_EQ(Ids(chart->boxesOriginal), (std::vector<int>{5, 1, 4, 0, 2, 3}));
    EXPECT_EQ(Ids(chart->boxes), Ids(chart->boxesOriginal));
    EXPECT_EQ(chart->numNote, 6);
    EXPECT_EQ(chart->minLength, 0);
    EXPECT_EQ(chart->bpm, 100);
    // A chart speed of 1 adds nothing, so 1.4 leaves 0.4 of the default box speed as the extra.
    EXPECT_FLOAT_EQ(chart->offsetSpeed, 0.4f * GameConfig::DEFAULT_BOX_SPEED);
    EXPECT_FLOAT_EQ(chart->TimePerBeat(), 0.6f);

    // Many ties, in a list long enough that an unstable sort would shuffle them.
    std::string entries;
    std::vector<std::pair<int, int>> expected;  // (time, id)
    for (int id = 0; id < 64; ++id) {
        // Ids 0 to 4 get 0, 200, 400, 100 and 300 ms and the pattern repeats, so the 64 notes
        // share five start times, 12 or 13 notes on each.
        const int time = (id * 7 % 5) * 100;
        entries += (id ? "," : "") + ("[" + std::to_string(time) + "," + std::to_string(id) + ",0]");
        expected.emplace_back(time, id);
    }
    // A plain sort is enough here: pairs compare by time and then by id, and the ids rise in chart
    // order, which is just what a stable sort by time must give.
    std::sort(expected.begin(), expected.end());
    chart->LoadV2(DuelChartText({{true, entries}}));
    std::vector<std::pair<int, int>> got;
    // Start times are float seconds, so times 1000 may land just beside the whole millisecond;
    // rounding avoids cutting it down to the one below.
    for (const auto& note : chart->boxes) got.emplace_back(static_cast<int>(std::lround(note.start_time * 1000)), note.note_id);
    EXPECT_EQ(got, expected);

    // The short-key reader sorts the same way.
    chart->LoadChartV1(R"({"bpm":120,"num_note":3,"track_1":[{"notes":[[)"
                       R"({"note_id":0,"start_time":2,"notes":[],"extra_notes":[]},)"
                       R"({"note_id":1,"start_time":1,"notes":[],"extra_notes":[]},)"
                       R"({"note_id":2,"start_time":2,"notes":[],"extra_notes":[]}]]}]})");
    EXPECT_EQ(Ids(chart->boxes), (std::vector<int>{1, 0, 2}));
    // The LoadV2 call above filled `level`, so the short-key reader has to clear it.
    EXPECT_FALSE(chart->level) << "no duel chart after a short-key chart";
}

TEST_F(LevelDataTest, LongChartsSortStablyInAnyOrder) {
    // Long enough for each way the order is found: nearly in order, in reverse, shuffled with ties,
    // negative times, and 0 beside -0 (the same time).
    struct Case {
        const char* label;
        std::string (*time)(int);
    };
    // In the first case each fourth note is moved back 15 ms, just before its neighbour: note 3
    // falls at 15, between 10 and 20. The third case spreads the notes over 13 times from -600 to
    // 600 ms, and the last mixes 1 with both zeros.
    const Case cases[] = {
        {"nearly in order", [](int i) { return std::to_string(i * 10 - (i % 4 == 3 ? 15 : 0)); }},
        {"reversed", [](int i) { return std::to_string((3000 - i) * 10); }},
        {"shuffled with ties", [](int i) { return std::to_string((i * 7919 % 13 - 6) * 100); }},
        {"zero and minus zero", [](int i) { return std::string(i % 5 == 0 ? "1" : i % 3 ? "0" : "-0.0"); }},
    };
    for (const auto& c : cases) {
        std::string entries[2];  // two sections, so that the order is also found across them
        std::vector<std::pair<double, int>> expected;  // (time, id), stably sorted by time below
        for (int id = 0; id < 3000; ++id) {
            const std::string time = c.time(id);
            // The first 1500 notes go to the player's section and the rest to the opponent's, so
            // equal times on both sides of the cut must still keep chart order.
            std::string& section = entries[id < 1500 ? 0 : 1];
            if (!section.empty()) section += ',';
            section.append("[").append(time).append(",").append(std::to_string(id + 10)).append(",0]");
            expected.emplace_back(std::stod(time), id + 10);
        }
        // Comparing as doubles makes -0.0 and 0 equal, so they stay in chart order; comparing
        // their text or their bits would set them apart.
        std::stable_sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<int> ids;
        for (const auto& e : expected) ids.push_back(e.second);
        chart->LoadV2(DuelChartText({{true, entries[0]}, {false, entries[1]}}));
        EXPECT_EQ(Ids(chart->boxesOriginal), ids) << c.label;
        EXPECT_EQ(Ids(chart->boxes), ids) << c.label;
    }
}

// Ids 5 and 6 are the movable notes, one on each side, while ids 1 and 2 stay as the control. With
// both switches on, the two trade sides, so a note moved once must not be moved back by the other
// switch.
TEST_F(LevelDataTest, TheStageMovesExtraLaneNotesToTheOtherSide) {
    const std::string text = DuelChartText({{true, "[1500,5,0],[1600,1,0]"}, {false, "[1700,6,0],[1800,2,0]"}});
    struct Case { bool bfToOp, opToBf; std::vector<bool> sides; };
    const Case cases[] = {
        {false, false, {true, true, false, false}},
        {true, false, {false, true, false, false}},  // id 5 leaves the own side; ids 0-3 never move
        {false, true, {true, true, true, false}},
        {true, true, {false, true, true, false}},
    };
    stage->hasMapping = true;
    for (const auto& c : cases) {
        stage->bfToOp = c.bfToOp;
        stage->opToBf = c.opToBf;
        // LoadV2 takes no stage, so the stage is set by hand, and before the read, because sides
        // are converted during it.
        chart->mapData.Reset(stage);
        chart->LoadV2(text);
        std::vector<bool> sides;
        for (const auto& note : chart->boxes) sides.push_back(note.mustHitSection);
        EXPECT_EQ(sides, c.sides) << c.bfToOp << c.opToBf;
        EXPECT_EQ(chart->boxesOriginal[0].mustHitSection, c.sides[0]) << "the as-read list is converted too";
    }
}

// The first note matches id 1 with "fire" and becomes 7 "ice". The third has no tag and takes the
// second row, where -2 as the new id leaves its id at 1. The opponent's note has the same id and
// tag as the first but takes the third row and is skipped.
TEST_F(LevelDataTest, RemappingMatchesTheAsReadNoteAndSparesGeneratedOnes) {
    const std::string text = DuelChartText({{true, R"([1000,1,0,"fire"],[2000,2,0,"fire"],[3000,1,0])"},
                                            {false, R"([4000,1,0,"fire"])"}});
    stage->AddChart("chart", &text);
    stage->hasMapping = true;
    stage->mappings = {{1, "fire", 2, 7, "ice", false}, {-2, "", 0, -2, "plain", false}, {1, "fire", 1, -2, "", true}};
    chart->Init("song", "song", stage);

    ASSERT_EQ(chart->boxes.size(), 4u);
    EXPECT_EQ(chart->boxes[0].note_id, 7);
    EXPECT_EQ(chart->boxes[0].note_tag, "ice");
    EXPECT_EQ(chart->boxes[1].note_tag, "fire") << "no row for id 2 with that tag";
    EXPECT_EQ(chart->boxes[2].note_tag, "plain") << "-2 matches any id and keeps it";
    EXPECT_EQ(chart->boxes[2].note_id, 1);
    EXPECT_TRUE(chart->boxes[3].isSkip) << "the opponent's row";
    EXPECT_EQ(chart->boxesOriginal[0].note_id, 1) << "the as-read list is untouched";
    EXPECT_EQ(chart->boxesOriginal[0].note_tag, "fire");

    // Run again with another row: matching still uses the as-read values, and a note already
    // handed out keeps what it had.
    chart->boxes[0].isGenerate = true;
    stage->mappings = {{1, "fire", 2, 3, "storm", false}};
    // The as-read values of the first note, 1 and "fire", match the new row as well, so it would
    // turn to "storm" were it not marked as generated.
    chart->ProcessData();
    EXPECT_EQ(chart->boxes[0].note_tag, "ice");
    EXPECT_EQ(chart->boxes[1].note_tag, "fire");
}

// The notes at 1.0, 1.05 and 1.1 s share tag "x" and form one group. The note at 1.12 s is near
// enough but has another tag, and the one at 2.0 s is far outside. One of the three is skipped and
// the other two stay, even though they lie in each other's windows.
TEST_F(LevelDataTest, CrowdedNotesAreCombinedOnEasyAndNormalOnly) {
    // Window at 100 bpm: 0.6 s x 0.26 = 0.156 s around each own-side note.
    const std::string text = DuelChartText({{true, R"([1000,0,0,"x"],[1050,1,0,"x"],[1100,2,0,"x"],[1120,3,0,"y"],[2000,0,0,"x"])"}});
    auto skipped = [&] {
        std::vector<bool> flags;
        for (const auto& note : chart->boxes) flags.push_back(note.isSkip);
        return flags;
    };
    struct Case { GameDifficulty difficulty; int combineSetting; bool combines; };
    const Case cases[] = {{GameDifficulty::easy, 1, true}, {GameDifficulty::normal, 1, true}, {GameDifficulty::hard, 1, false},
                          {GameDifficulty::hell, 1, false}, {GameDifficulty::easy, 0, false}};
    for (const auto& c : cases) {
        options.gameDifficultMode = c.difficulty;
        Store().SetInt("is_combine_note", c.combineSetting);
        // Which note is dropped is left to chance, so the test counts the skipped notes over many
        // seeds instead of naming one. Seeding before the read matters, as combining happens
        // inside LoadV2.
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            engine::Random::Seed(seed);
            chart->LoadV2(text);
            const auto flags = skipped();
            const int skippedX = flags[0] + flags[1] + flags[2];
            EXPECT_EQ(skippedX, c.combines ? 1 : 0) << ToString(c.difficulty) << " seed " << seed;
            EXPECT_FALSE(flags[3]) << "another tag is not in the group";
            EXPECT_FALSE(flags[4]) << "outside the window";
            EXPECT_FALSE(chart->boxesOriginal[0].isSkip || chart->boxesOriginal[1].isSkip || chart->boxesOriginal[2].isSkip)
                << "only the playable copies are marked";
        }
    }

    PlayOptions::SetCurrent(nullptr);
    // Easy and the setting are both switched on again, so that the lack of current options is what
    // stops the combining.
    options.gameDifficultMode = GameDifficulty::easy;
    Store().SetInt("is_combine_note", 1);
    chart->LoadV2(text);
    EXPECT_EQ(skipped(), std::vector<bool>(5, false)) << "no game state, no combining";
}

// The opponent's note lies 0.1 s after the first own note, inside the 0.156 s window, and counts
// as the third of the group.
TEST_F(LevelDataTest, AnOpponentNoteInTheWindowCanBeTheOneCombinedAway) {
    options.gameDifficultMode = GameDifficulty::easy;
    const std::string text =
        DuelChartText({{true, R"([1000,0,0,"x"],[1050,1,0,"x"])"}, {false, R"([1100,2,0,"x"])"}});
    // Gathers the skipped ids over all seeds; a single read drops one note, so the full set shows
    // that each of the three can be chosen.
    std::set<int> skippedIds;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(seed);
        chart->LoadV2(text);
        for (const auto& note : chart->boxes) {
            if (note.isSkip) skippedIds.insert(note.note_id);
        }
    }
    EXPECT_EQ(skippedIds, (std::set<int>{0, 1, 2}));

    // With the sides swapped the opponent's notes open the groups: a lone opponent note does
    // not gather the player's two.
    options.isSwapCharacter = true;
    const std::string oneOpponent = DuelChartText({{true, R"([1000,0,0,"x"],[1050,1,0,"x"])"}, {false, R"([3000,2,0,"x"])"}});
    chart->LoadV2(oneOpponent);
    for (const auto& note : chart->boxes) EXPECT_FALSE(note.isSkip);
}

// The feed remembers how far it has come. A note starting exactly at the asked time is due, and
// one that was passed does not come back: the last call finds nothing although note 3 was not
// marked as generated.
TEST_F(LevelDataTest, DueNotesAreHandedOutOnce) {
    chart->LoadV2(DuelChartText({{true, "[1000,0,0],[1000,1,0],[2000,2,0],[3000,3,0]"}}));
    EXPECT_TRUE(chart->GetNextNote(0.5f).empty());
    auto due = chart->GetNextNote(1.0f);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0]->note_id, 0);
    EXPECT_EQ(due[1]->note_id, 1);
    EXPECT_TRUE(chart->GetNextNote(1.0f).empty()) << "asked twice for the same time";

    chart->boxes[2].isGenerate = true;  // taken by another feed
    due = chart->GetNextNote(5.0f);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0]->note_id, 3);
    EXPECT_FALSE(due[0]->isGenerate) << "not marked here";
    EXPECT_TRUE(chart->GetNextNote(10.0f).empty());
}

// In the chain at 5.0, 5.1 and 5.2 s the last note gets 0 and each earlier one a step more, giving
// 2, 1, 0. The lane 2 note at 5.2 s and the opponent's at 5.25 s are close in time but belong to
// other chains.
TEST_F(LevelDataTest, OverlappingNotesOfALaneGetClimbingDrawOffsets) {
    // Box speed 10: 0.1 s apart is 1 unit, closer than a box (1.6).
    chart->LoadV2(DuelChartText({{true, "[0,1,0],[100,1,0],[5000,1,0],[5100,1,0],[5200,1,0],[5200,2,0]"}, {false, "[5250,1,0]"}}));
    chart->CalculateOffsetSortingOrderForEachNote(10.f);
    std::vector<int> offsets;
    for (const auto& note : chart->boxes) offsets.push_back(note.offsetSortingOrder);
    // The first note is never visited; the later of a pair gets 0; a chain climbs towards the
    // earliest; another lane and the other side count apart.
    EXPECT_EQ(offsets, (std::vector<int>{0, 0, 2, 1, 0, 0, 0}));
    // The offset is written to both lists, under the same index.
    for (size_t i = 0; i < chart->boxes.size(); ++i) EXPECT_EQ(chart->boxesOriginal[i].offsetSortingOrder, offsets[i]);

    // Notes skipped as read and notes with id -1 are passed over: they neither take an offset
    // nor raise the one of the note before them.
    chart->LoadV2(DuelChartText({{true, "[4900,3,0],[5000,3,0],[5050,-1,0],[6000,1,0],[6100,1,0],[6150,1,0]"}}));
    // Set on the as-read list after the read, so the playable copy stays unmarked and the skip
    // must be taken from `boxesOriginal`. Counted in, this note would raise the offsets at 6.0 and
    // 6.1 s from 1 and 0 to 2 and 1.
    chart->boxesOriginal[5].isSkip = true;
    chart->CalculateOffsetSortingOrderForEachNote(10.f);
    offsets.clear();
    for (const auto& note : chart->boxes) offsets.push_back(note.offsetSortingOrder);
    EXPECT_EQ(offsets, (std::vector<int>{0, 0, 0, 1, 0, 0}));
}

// The own note at 10 s claims voices from 9.8 to 10.5 s, the opponent's at 20 s those from 19.8 to
// 20.5 s. So 9.9 and 10.4 s go to the own singer and 20.1 s to the opponent, while 1.0, 12.0 and
// 19.7 s lie in neither window.
TEST_F(LevelDataTest, VoiceNotesAreGivenToTheSingerOfTheNearbyChartNote) {
    // Main chart at 60 bpm: a beat is 1 s; the windows are 0.2 beats before and 0.5 after.
    chart->LoadV2(DuelChartText({{true, "[10000,0,0]"}, {false, "[20000,1,0]"}}, 60));
    LevelData* voice = chart->gameObject()->AddComponent<LevelData>();
    // All voice notes sit in a section of the player's side, so the opponent's voice can come only
    // from the nearby main-chart note and not from the section.
    voice->LoadV2(DuelChartText({{true, "[1000,0,0,\"\",60],[9900,0,0,\"\",62],[10400,0,0,\"\",64],[12000,0,0,\"\",70],"
                                        "[19700,0,0,\"\",50],[20100,0,0,\"\",52]"}}, 60));
    // Both charts have to be read before this call, which compares their start times and also sets
    // the voice flags on the main chart's notes.
    voice->PrepareVoiceData(*chart, stage);

    struct Expected { bool bf, op, mapped; };
    const Expected expected[] = {
        {true, false, false},   // near no chart note and first: the own singer
        {true, false, true},    // inside the own note's window
        {true, false, true},
        {true, false, false},   // near no chart note: takes the previous note's flags
        {true, false, false},   // 0.3 s before the opponent note, outside its 0.2 beats: likewise
        {false, true, true},
    };
    ASSERT_EQ(voice->boxes.size(), std::size(expected));
    for (size_t i = 0; i < voice->boxes.size(); ++i) {
        EXPECT_EQ(voice->boxes[i].isBfVoice, expected[i].bf) << i;
        EXPECT_EQ(voice->boxes[i].isOpVoice, expected[i].op) << i;
        EXPECT_EQ(voice->boxes[i].isMapped, expected[i].mapped) << i;
    }
    EXPECT_TRUE(chart->boxes[0].isBfVoice && !chart->boxes[0].isOpVoice);
    EXPECT_TRUE(chart->boxes[1].isOpVoice && !chart->boxes[1].isBfVoice);
    EXPECT_EQ(voice->bfVoiceNoteCount, 5);
    EXPECT_EQ(voice->opVoiceNoteCount, 1);
    // Notes outside every window count too, under the singer they inherited. The division is
    // whole: 306 / 5 gives 61.
    EXPECT_EQ(voice->averageBfMidi, (60 + 62 + 64 + 70 + 50) / 5);
    EXPECT_EQ(voice->averageOpMidi, 52);
}

// Every note is read with id 0, so the lanes checked here stem from the pitch alone. They match
// the remainder by 4: 61 gives 1 and 63 gives 3. A negative pitch must still land in a lane: -2
// gives 2, whereas a plain -2 % 4 in C++ is -2.
TEST_F(LevelDataTest, PitchLanesComeFromTheMidiNumber) {
    chart->LoadV2(DuelChartText({{true, R"([0,0,0,"",61],[100,0,0,"",63])"}, {false, R"([200,0,0,"",-2])"}}));
    chart->CaculateMidi();
    EXPECT_EQ(Ids(chart->boxes), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(chart->averageBfMidi, 62);
    EXPECT_EQ(chart->averageOpMidi, -2);
}

}  // namespace
}  // namespace starcue

/*
 * Loads small osu! texts held in memory and compares the resulting model with values worked out by
 * hand. LoadText parses a text with OsuMapFile::FromText and hands it to OsuMapLoader::Load, while
 * LoadObjects first builds the text with OsuText from hit objects, timing points and extra
 * settings. The loader it returns is itself read as a pulsorBeatMap, so Keys and Hold take the
 * model directly. Random key draws are tested by repetition or by ruling out a key, the rest by
 * exact values.
 */
#include <gtest/gtest.h>

#include "tools/beatmap_import/BeatmapTestSupport.h"
#include "tools/beatmap_import/OsuMapLoader.h"

namespace starcue {
namespace {

using test::OsuText;

std::unique_ptr<OsuMapLoader> LoadText(const std::string& text, bool readHitObjects = true) {
    return OsuMapLoader::Load(OsuMapFile::FromText(text, readHitObjects), "test.osu");
}

// The default timing point starts at 0 with a beat length of 500 ms. One has to be present because
// a beatmap without timing points fails to load. The general argument carries setting lines such
// as "Mode:3" or "Source:pulsor".
std::unique_ptr<OsuMapLoader> LoadObjects(const std::vector<std::string>& hitObjects, const std::string& general = "",
                                          const std::vector<std::string>& points = {"0,500,4,1,0,100,1,0"}) {
    return LoadText(OsuText(general, points, hitObjects));
}

std::vector<int32_t> Keys(const pulsorBeatMap& map) {
    std::vector<int32_t> keys;
    for (const auto& note : map.HitObjects) keys.push_back(note.Key);
    return keys;
}

// Returns a reference into the map, so the caller must keep the map in a variable while using it.
// A note that is not a hold throws, which stops the test with a clear message before its length is
// compared.
const BeatmapNote& Hold(const pulsorBeatMap& map, std::size_t index) {
    const BeatmapNote& hold = map.HitObjects.at(index);
    if (!hold.IsHold()) throw std::logic_error("not a hold note");
    return hold;
}

TEST(OsuMapLoader, CopiesValuesAndMapsTheGameMode) {
    struct Case { int32_t mode; OsuGameMode expected; };
    for (const auto& c : {Case{0, OsuGameMode::Standard}, Case{1, OsuGameMode::Taiko}, Case{2, OsuGameMode::CTB},
                          Case{3, OsuGameMode::Mania}, Case{7, OsuGameMode::Standard}}) {
        // Mode 7 is outside the known range: the enum falls back to Standard, while osuBeatmapType
        // still holds the 7 from the file.
        auto map = LoadObjects({"64,192,1000,1,0"}, "Mode:" + std::to_string(c.mode));
        EXPECT_EQ(map->Osu_Gamemode, c.expected) << "mode " << c.mode;
        EXPECT_EQ(map->osuBeatmapType, c.mode);
    }

    auto map = LoadText(
        "osu file format v14\n[General]\nAudioFilename: song.mp3\n[Metadata]\nTitle:T\nVersion:Hard\n"
        "[Difficulty]\nOverallDifficulty:7\nCircleSize:2\n[TimingPoints]\n0,500,4,1,0,100,1,0\n");
    EXPECT_EQ(map->Title, "T");
    EXPECT_EQ(map->Version, "Hard");
    EXPECT_EQ(map->SongPath, "/song.mp3");
    // The text names neither a background nor a video, so only the leading slash is left of both
    // paths. A test for an empty string would not detect that they are absent.
    EXPECT_EQ(map->Background, "/");
    EXPECT_EQ(map->Video, "/");
    EXPECT_EQ(map->OverallDifficulty, 7.f);
    EXPECT_EQ(map->CircleSize(), 3.f);   // never below the base size
    EXPECT_FALSE(map->Breaks.has_value());
}

// With "Source:pulsor" the key follows from the position alone, which makes exact expectations
// possible. The centre 256,192 gives 101, and so do 426,50 and 50,320, so 101 does not prove that
// a note lies in the middle.
TEST(OsuMapLoader, MapsMadeForTheGameTakeKeysFromTheGrid) {
    struct Case { float x, y; int32_t key; };
    const Case cases[] = {
        {100, 100, 103}, {256, 192, 101}, {500, 400, 99}, {426, 50, 101}, {50, 320, 101}, {300, 50, 104}, {500, 200, 102},
    };
    for (const auto& c : cases) {
        // std::to_string writes a float with six decimals, so the loader reads "100.000000" here
        // and must accept coordinates with a fraction.
        auto map = LoadObjects({std::to_string(c.x) + "," + std::to_string(c.y) + ",1000,1,0"}, "Source:pulsor");
        EXPECT_EQ(map->HitObjects[0].Key, c.key) << c.x << "," << c.y;
    }
}

// Without the Source line all objects can sit on one spot and still get different keys. The 300
// notes make a chance pass unlikely: nine keys drawn evenly without regard to the last one would
// avoid a repeat with a probability of about 5e-16. The notes are 1000 ms apart, which keeps the
// rule for close notes out of the result.
TEST(OsuMapLoader, OtherMapsDrawKeysThatNeverRepeatTheLastOne) {
    std::vector<std::string> objects;
    for (int i = 0; i < 300; ++i) objects.push_back("256,192," + std::to_string(1000 + 1000 * i) + ",1,0");
    auto keys = Keys(*LoadObjects(objects));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_GE(keys[i], 97);
        EXPECT_LE(keys[i], 105);
        if (i > 0) {
            EXPECT_NE(keys[i], keys[i - 1]) << "note " << i;
        }
    }
}

// All circles lie on the centre cell, key 101, so a different key can only come from a redraw. At
// 100 ms apart the first two keep 101 and the third must change.
TEST(OsuMapLoader, ThreeCloseNotesInARowNeverShareAKey) {
    auto circles = [](int spacing, int count) {
        std::vector<std::string> objects;
        for (int i = 0; i < count; ++i) objects.push_back("256,192," + std::to_string(1000 + spacing * i) + ",1,0");
        return objects;
    };
    for (int run = 0; run < 20; ++run) {   // the redraw is random: repeat to catch a lucky pass
        auto close = Keys(*LoadObjects(circles(100, 3), "Source:pulsor"));
        EXPECT_EQ(close[0], 101);
        EXPECT_EQ(close[1], 101);
        EXPECT_NE(close[2], 101);
    }
    // The two limits of the rule: three notes 200 ms apart are not close, and two close notes may
    // share a key.
    EXPECT_EQ(Keys(*LoadObjects(circles(200, 3), "Source:pulsor")), (std::vector<int32_t>{101, 101, 101}));
    EXPECT_EQ(Keys(*LoadObjects(circles(100, 2), "Source:pulsor")), (std::vector<int32_t>{101, 101}));

    // A spinner counts as close only within 2 ms after the note before ends.
    auto spinners = [](int gap) {
        // The first two spinners are 1000 ms apart, yet the third is still redrawn at a gap of 1,
        // so what counts is its distance from the end of the note just before it, here 4000. A gap
        // of 2 already keeps the key.
        return std::vector<std::string>{"256,192,1000,8,0,2000", "256,192,3000,8,0,4000",
                                        "256,192," + std::to_string(4000 + gap) + ",8,0,5000"};
    };
    EXPECT_NE(Keys(*LoadObjects(spinners(1), "Source:pulsor"))[2], 101);
    EXPECT_EQ(Keys(*LoadObjects(spinners(2), "Source:pulsor"))[2], 101);

    // A circle on the cell of a slider still running is redrawn when the note before is there too.
    auto running = Keys(*LoadObjects({"256,192,500,1,0", "256,192,1000,2,0,L|300:192,1,700", "256,192,1200,1,0"},
                                     "Source:pulsor"));
    EXPECT_NE(running[2], 101);
}

// The length is slides x pixel length / (100 x multiplier x velocity) x beat length, where an
// inherited point of -50 means velocity 2 and one of -80 means 1.25. The third case is 35 / 150 x
// 420 = 98, which would truncate to 97 if the rounded quotient were taken first. The last is 3 x
// 50 / 100 x 333.333 = 499.9995, truncated to 499.
TEST(OsuMapLoader, SliderLengthsInExactDecimals) {
    struct Case { std::string multiplier; std::vector<std::string> points; std::string slider; int64_t length; };
    const Case cases[] = {
        // 140 / (1.4 x 100 x 2) x 500
        {"1.4", {"0,500,4,1,0,100,1,0", "0,-50,4,1,0,100,0,0"}, "0,0,1000,2,0,L|1:1,1,140", 250},
        // 280 / 120 x 420 is exactly 980; rounded decimals divided first give 979.999...
        {"1.2", {"0,420,4,1,0,100,1,0"}, "0,0,1000,2,0,L|1:1,1,280", 980},
        {"1.2", {"0,420,4,1,0,100,1,0", "0,-80,4,1,0,100,0,0"}, "0,0,1000,2,0,L|1:1,1,35", 98},
        {"0", {"0,500,4,1,0,100,1,0"}, "0,0,1000,2,0,L|1:1,2,100", 1000},   // a multiplier of 0 counts as 1
        {"1", {"0,333.333,4,1,0,100,1,0"}, "0,0,1000,2,0,L|1:1,3,50", 499},
    };
    for (const auto& c : cases) {
        auto map = LoadObjects({c.slider}, "SliderMultiplier:" + c.multiplier, c.points);
        const auto& hold = Hold(*map, 0);
        EXPECT_EQ(hold.Length.ToInt64(), c.length) << c.slider;
        EXPECT_EQ(hold.EndTime().ToInt64(), 1000 + c.length) << c.slider;
        EXPECT_EQ(map->SliderMultiplier, std::stof(c.multiplier));   // the model keeps the file's value
    }
    auto map = LoadObjects({"0,0,1000,2,0,L|1:1,1,100"}, "SliderMultiplier:0");
    EXPECT_EQ(map->SourceFile()->SliderMultiplier, 1.f);   // the parsed file keeps the 1
}

TEST(OsuMapLoader, HoldNotesAndSpinnersKeepTheirEnds) {
    // Type 128 is a hold note whose end stands before the first colon of the last field, so 1600 -
    // 1000 gives 600. Type 12 is a spinner (8) that also starts a new combo (4).
    auto map = LoadObjects({"64,192,1000,128,0,1600:0:0:0:0:", "256,192,2000,12,0,2500", "256,192,3000,12,0"});
    EXPECT_EQ(Hold(*map, 0).EndTime().ToInt64(), 1600);
    EXPECT_EQ(Hold(*map, 0).Length.ToInt64(), 600);
    EXPECT_EQ(Hold(*map, 1).Length.ToInt64(), 500);
    // The file's centre 256,192 becomes 320,240 in the model, so positions read from a note are
    // not the file's coordinates.
    EXPECT_EQ(Hold(*map, 1).Position, (engine::Vector2{320, 240}));
    // Without an end time a spinner ends where it starts, and its length is minus its start.
    EXPECT_EQ(Hold(*map, 2).EndTime().ToInt64(), 3000);
    EXPECT_EQ(Hold(*map, 2).Length.ToInt64(), -3000);
}

// The point at 1000 is inherited: its -50 changes slider speed and not the beat, so the note at
// 1500 still carries 500. Only the uninherited point at 2000 brings 400.
TEST(OsuMapLoader, EveryNoteCarriesTheBeatLengthInForce) {
    auto map = LoadObjects({"0,0,500,1,0", "0,0,1500,1,0", "0,0,2500,1,0"}, "",
                           {"0,500,4,1,0,100,1,0", "1000,-50,4,1,0,100,0,0", "2000,400,4,1,0,100,1,0"});
    std::vector<float> lengths;
    for (const auto& note : map->HitObjects) lengths.push_back(note.BeatLength);
    EXPECT_EQ(lengths, (std::vector<float>{500, 500, 400}));
}

// The placeholder is a plain note at time 0 that starts a new combo. It is added only when hit
// objects were asked for; with readHitObjects false the list stays empty.
TEST(OsuMapLoader, AFileWithoutHitObjectsGetsOnePlaceholder) {
    const std::string text = OsuText("", {"0,500,4,1,0,100,1,0"}, {});
    auto map = LoadText(text);
    ASSERT_EQ(map->HitObjects.size(), 1u);
    EXPECT_FALSE(map->HitObjects[0].IsHold());
    EXPECT_EQ(map->HitObjects[0].StartTime.ToInt64(), 0);
    EXPECT_TRUE(map->HitObjects[0].NewCombo);
    EXPECT_TRUE(LoadText(text, false)->HitObjects.empty());
}

// BPM holds the beat length in milliseconds, not beats per minute: 500 here would be 120 beats a
// minute. After loading it matches the point in force at the last object, 250 for a note at 6000
// and 500 for one at 2000, even when an earlier note lies before the first point.
TEST(OsuMapLoader, BeatLengthFollowsTheCursor) {
    const std::vector<std::string> points = {"1000,500,4,1,0,100,1,0", "5000,250,4,1,0,100,1,0"};
    EXPECT_EQ(LoadObjects({"0,0,2000,1,0"}, "", points)->BPM, 500.f);
    EXPECT_EQ(LoadObjects({"0,0,200,1,0", "0,0,6000,1,0"}, "", points)->BPM, 250.f);
    EXPECT_EQ(LoadObjects({"0,0,200,1,0", "0,0,2000,1,0"}, "", points)->BPM, 500.f);
}

// The three failures arise in different places but must all surface as BeatmapError. The slider
// length 1e+30 lies above the largest decimal value, about 7.9e28.
TEST(OsuMapLoader, UnusableBeatmapsFail) {
    const std::string cases[] = {
        OsuText("", {}, {}),                                                      // no timing point
        "osu file format v99999999999\n[TimingPoints]\n0,500\n",                  // version out of range
        OsuText("SliderMultiplier:1", {"0,500,4,1,0,100,1,0"}, {"0,0,0,2,0,L|1:1,1,1e+30"}),   // overflow
    };
    for (const auto& text : cases) EXPECT_THROW(LoadText(text), BeatmapError) << text;
}

TEST(OsuMapLoader, TimingPointQueries) {
    auto map = LoadObjects({"0,0,0,1,0"}, "",
                           {"0,500,4,2,3,80,1,0", "1000,-50,4,1,0,100,0,0", "2000,400,4,1,0,100,1,0"});
    // A sample lookup at time 0 returns an altered copy of the first point: the beat length
    // becomes -100, while the sample set and index stay those of the file.
    auto atZero = map->TimingPointAt(0, true);
    EXPECT_EQ(atZero.BeatLength, -100.f);
    EXPECT_TRUE(atZero.Uninherited);
    EXPECT_EQ(atZero.SampleSet, 2);
    EXPECT_EQ(atZero.SampleIndex, 3);
    EXPECT_EQ(map->TimingPointAt(1500, true).Time, 0);        // a sample lookup always takes the first point
    EXPECT_EQ(map->TimingPointAt(1500, false).Time, 0);       // the inherited point is passed over
    EXPECT_EQ(map->TimingPointAt(2500, false).Time, 2000);
    EXPECT_EQ(map->LatestTimingPointAt(1500)->Time, 1000);
    EXPECT_EQ(map->NextInheritedTimingPoint(500)->Time, 1000);
    // The only inherited point lies at 1000, before 1500, and this query has no fallback to the
    // first point.
    EXPECT_FALSE(map->NextInheritedTimingPoint(1500).has_value());
    EXPECT_EQ(map->FollowingTimingPoint(1500)->Time, 2000);
    EXPECT_EQ(map->FollowingTimingPoint(-5)->Time, 0);

    EXPECT_EQ(OsuMapLoader::FindUninheritedTimingPoint(1500, *map->SourceFile()).Time, 0);
    EXPECT_EQ(OsuMapLoader::FindUninheritedTimingPoint(-5, *map->SourceFile()).Time, 0);
}

}  // namespace
}  // namespace starcue

/*
 * Writes small beatmaps into a temporary folder, converts them and checks the chart read back from
 * its JSON, the converter's public state and the log. The lane rule is tested by calling LaneFor
 * directly, with no conversion. Make sets a program path that does not exist, so a test that needs
 * a real program must set FfmpegProgram afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "tools/beatmap_import/BeatmapTestSupport.h"
#include "tools/beatmap_import/ExternalProgram.h"
#include "tools/beatmap_import/OsuChartConverter.h"

namespace starcue {
namespace {

namespace fs = std::filesystem;
using test::OsuText;

const std::string RedLine = "0,500,4,1,1,100,1,0";   // sample set normal, index 1

class OsuChartConverterTest : public ::testing::Test {
protected:
    // A converter for a beatmap written into the beatmap folder, converting into `out`.
    OsuChartConverter Make(const std::vector<std::string>& hitObjects, const std::string& general = "",
                           const std::vector<std::string>& points = {RedLine}) {
        // Each call overwrites the same map.osu. The constructor reads it at once, so an earlier
        // converter keeps its own beatmap; the hit-sound samples are listed later, during Convert.
        test::WriteFile(beatmap / "map.osu", OsuText(general, points, hitObjects));
        OsuChartConverter converter(beatmap / "map.osu", out);
        converter.FfmpegProgram = "/nonexistent/ffmpeg";   // any attempt to mix without asking fails loudly
        return converter;
    }

    nlohmann::json ConvertAndRead(OsuChartConverter& converter, const ConvertCharacterOptions& options = {}) {
        // The name is fixed, so a repeated call with the same output folder replaces song.json,
        // unless SeparateFolder is set. The level of 90 has no effect with mixing off.
        EXPECT_TRUE(converter.Convert("Song", "song", false, 90, options));
        return test::ReadJson(converter.ChartPath);
    }

    test::TempFolder folder;
    // These two paths are built from folder, so they must stay declared after it: members are
    // initialised in order of declaration. Neither is created here, which lets a test check that a
    // refused conversion made no output folder.
    fs::path beatmap = folder / "beatmap";
    fs::path out = folder / "out";
    engine::LogCapture log;
};

TEST_F(OsuChartConverterTest, LanesFollowTheHorizontalPosition) {
    auto converter = Make({"0,0,0,1,0"});
    struct Case { float x; int32_t lane; };
    // The lane is floor(x / 96) held within 1 to 4: 191.9 gives 1, 192 gives 2, 512 gives 5 and so
    // 4, -50 gives -1 and so 1. The clamp comes before the cast to an integer, which 1e30 would
    // overflow; NaN is caught earlier and takes column 1.
    const Case cases[] = {{0, 1}, {191.9f, 1}, {192, 2}, {287.9f, 2}, {288, 3}, {383.9f, 3}, {384, 4}, {512, 4},
                          {-50, 1}, {1e30f, 4}, {NAN, 1}};
    for (const auto& c : cases) EXPECT_EQ(converter.LaneFor({c.x, 0}, 0), c.lane) << "x " << c.x;
}

TEST_F(OsuChartConverterTest, TaikoLanesComeFromTheHitSound) {
    // Mode 1 is Taiko, where the position is ignored: the calls below pass x 500 and then x 0 and
    // expect the same lane.
    auto converter = Make({"0,0,0,1,0"}, "Mode:1");
    std::set<int32_t> claps, plains, others;
    // The generator still has its default seed, as Convert, which reseeds it from the clock, is
    // not called. The rounds give 50 draws for claps, 50 for plain hits and 100 for the rest.
    for (int i = 0; i < 200; ++i) {
        // Alternating sounds draw anew each time; a repeated sound keeps its lane.
        int32_t sound = std::vector<int32_t>{8, 0, 2, 4}[i % 4];
        int32_t lane = converter.LaneFor({500, 0}, sound);
        EXPECT_EQ(converter.LaneFor({0, 0}, sound), lane) << "a repeated sound moved";
        (sound == 8 ? claps : sound == 0 ? plains : others).insert(lane);
    }
    EXPECT_EQ(claps, (std::set<int32_t>{3, 4}));
    EXPECT_EQ(plains, (std::set<int32_t>{1, 2}));
    EXPECT_EQ(others, (std::set<int32_t>{1, 2, 3, 4}));
}

TEST_F(OsuChartConverterTest, SpeedAndTempo) {
    struct Case { float difficulty; float scale; std::string beatLength; double speed; int bpm; };
    // Speed is scale x clamp(difficulty / 3, 1, 3): 1.5 / 3 = 0.5 rises to 1. The scale is applied
    // after the clamp, so 2 x 2 = 4 may pass 3. The tempo is rounded, not cut: 60000 / 461.5385
    // lies just below 130 and must still give 130.
    const Case cases[] = {
        {9, 1, "500", 3, 120}, {1.5f, 1, "333.333", 1, 180}, {4.5f, 1, "428.571", 1.5, 140}, {6, 2, "500", 4, 120},
        {5, 1, "461.5385", 5.0 / 3, 130},
        {5, 1, "960", 5.0 / 3, 62},   // 62.5 bpm: the half goes to the even neighbour
    };
    for (const auto& c : cases) {
        auto converter = Make({"0,0,1000,1,0"}, "OverallDifficulty:" + std::to_string(c.difficulty),
                              {"0," + c.beatLength + ",4,1,0,100,1,0"});
        ConvertCharacterOptions options;
        options.SpeedScale = c.scale;
        auto chart = ConvertAndRead(converter, options);
        EXPECT_NEAR(chart["song"]["speed"].get<double>(), c.speed, 1e-6) << c.difficulty;
        EXPECT_EQ(chart["song"]["bpm"], c.bpm) << c.beatLength;
        EXPECT_EQ(chart["notes"][2]["bpm"], c.bpm) << c.beatLength;
    }
}

TEST_F(OsuChartConverterTest, OneSectionPerHitObjectAfterAnEmptyOne) {
    // Chart lanes count from 0, one below LaneFor: x 200 gives floor(200 / 96) = 2, written as 1.
    // The third object is a hold from 2000 to 2600 ms, so its entry's length is 600.
    auto converter = Make({"0,0,1000,1,0", "200,0,1500,1,0", "400,0,2000,128,0,2600:0:0:0:0:"});
    auto chart = ConvertAndRead(converter);
    // Three objects plus the converter's empty section. The section the writer puts in front is
    // not counted, so the array holds one more.
    EXPECT_EQ(chart["song"]["sections"], 4);
    const auto& notes = chart["notes"];
    ASSERT_EQ(notes.size(), 5u);   // the writer's leading section, then the converter's empty first one
    EXPECT_TRUE(notes[0]["sectionNotes"].empty());
    EXPECT_TRUE(notes[1]["sectionNotes"].empty());
    EXPECT_EQ(notes[2]["sectionNotes"].dump(), "[[1000,0,0]]");
    EXPECT_EQ(notes[3]["sectionNotes"].dump(), "[[1500,1,0]]");
    EXPECT_EQ(notes[4]["sectionNotes"].dump(), "[[2000,3,600]]");
    EXPECT_EQ(chart["song"]["notes"], notes);
    EXPECT_EQ(chart["song"]["song"], "Song");
    EXPECT_EQ(chart["song"]["player1"], "bf");
    EXPECT_EQ(chart["song"]["player2"], "gf");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Converting Song with 3 hitobjects"));

    // A beatmap without hit objects still gives one entry, with time, lane and length 0, and so 2
    // sections.
    auto empty = Make({});
    auto placeholder = ConvertAndRead(empty);
    EXPECT_EQ(placeholder["song"]["sections"], 2);
    EXPECT_EQ(placeholder["notes"][2]["sectionNotes"].dump(), "[[0,0,0]]");
}

TEST_F(OsuChartConverterTest, HitSoundsGetUniqueTimes) {
    test::WriteFile(beatmap / "normal-hitnormal.wav", "x");
    test::WriteFile(beatmap / "normal-hitclap.wav", "x");
    // The second object finds 1000 taken and moves to 1001, the clap follows at 1002, and the
    // object at 1001 is pushed on to 1003. A sound with no sample takes no time. The hold sounds
    // at both its start and its end.
    auto converter = Make({"0,0,1000,1,0", "0,0,1000,1,0", "0,0,1000,1,8", "0,0,1001,1,0", "0,0,1500,1,2",
                           "0,0,2000,128,0,2600:0:0:0:0:"});
    ConvertAndRead(converter);
    std::vector<std::pair<int32_t, std::string>> recorded;
    for (const auto& [time, sample] : converter.HitSounds) recorded.emplace_back(time, sample);
    const std::vector<std::pair<int32_t, std::string>> expected = {
        {1000, "normal-hitnormal.wav"}, {1001, "normal-hitnormal.wav"}, {1002, "normal-hitclap.wav"},
        {1003, "normal-hitnormal.wav"},   // the whistle at 1500 has no sample in the folder
        {2000, "normal-hitnormal.wav"}, {2600, "normal-hitnormal.wav"},
    };
    EXPECT_EQ(recorded, expected);
}

TEST_F(OsuChartConverterTest, WithoutMixingNothingRunsAndNoVoicesAreNeeded) {
    test::WriteFile(beatmap / "normal-hitnormal.wav", "x");
    auto converter = Make({"0,0,1000,1,0"});
    auto chart = ConvertAndRead(converter);
    EXPECT_FALSE(chart["song"]["needsVoices"]);
    EXPECT_FALSE(fs::exists(out / "music"));

    // Asked to mix, but the folder has no samples: nothing to mix, and the chart says so.
    fs::remove(beatmap / "normal-hitnormal.wav");
    auto silent = Make({"0,0,1000,1,0"});
    // Success here also shows that ffmpeg is not looked for when no sound was recorded, as the
    // program path does not exist.
    ASSERT_TRUE(silent.Convert("Song", "song", true, 90, {}));
    EXPECT_FALSE(test::ReadJson(silent.ChartPath)["song"]["needsVoices"]);
}

TEST_F(OsuChartConverterTest, OutputFolderLayout) {
    auto plain = Make({"0,0,1000,1,0"});
    ConvertAndRead(plain);
    EXPECT_EQ(plain.ChartPath, fs::absolute(out / "song.json"));

    ConvertCharacterOptions separate;
    separate.SeparateFolder = true;
    auto converter = Make({"0,0,1000,1,0"});
    ConvertAndRead(converter, separate);
    std::smatch match;
    std::string folderName = converter.ChartPath.parent_path().filename().string();
    EXPECT_TRUE(std::regex_match(folderName, match, std::regex("Song_([0-9]{1,3})"))) << folderName;
    EXPECT_EQ(converter.ChartPath.parent_path().parent_path(), fs::absolute(out));
    EXPECT_EQ(converter.ChartPath.filename(), "song.json");
    // ChartPath is absolute, while OutputFolder stays as it was given, with the new folder's name
    // appended.
    EXPECT_EQ(converter.OutputFolder, out / folderName);

    // Another convert picks a folder that does not exist yet, nested in the first one.
    ConvertAndRead(converter, separate);
    EXPECT_EQ(converter.ChartPath.parent_path().parent_path(), fs::absolute(out / folderName));
}

TEST_F(OsuChartConverterTest, NamesMustMakeOnePlainFileName) {
    auto converter = Make({"0,0,1000,1,0"});
    // A bad name is thrown to the caller, unlike failures inside the conversion, which are logged
    // and return false.
    try {
        converter.Convert("Song", "", false, 90, {});
        ADD_FAILURE() << "an empty name was taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "ARGH!");
    }
    for (const char* name : {"a/b", "..", ".", "a\\b", "line\nbreak"}) {
        EXPECT_THROW(converter.Convert("Song", name, false, 90, {}), std::invalid_argument) << name;
    }
    EXPECT_FALSE(fs::exists(out));

    EXPECT_EQ(OsuChartConverter::CapitalizeFirst("song"), "Song");
    // The first letter is two bytes in UTF-8, C3 A9 for the small form and C3 89 for the capital,
    // so a change of case limited to ASCII would leave it as it is.
    EXPECT_EQ(OsuChartConverter::CapitalizeFirst("\xC3\xA9lan vital"), "\xC3\x89lan vital");
    EXPECT_EQ(OsuChartConverter::CapitalizeFirst("1,2,3"), "1,2,3");
    ASSERT_TRUE(converter.Convert("Song", "\xC3\x89LAN", false, 90, {}));
    EXPECT_EQ(converter.ChartPath.filename(), "\xC3\xA9lan.json");
}

TEST_F(OsuChartConverterTest, TheLongestNameAFolderTakesConverts) {
    auto converter = Make({"0,0,1000,1,0"});
    const std::string name(250, 'n');   // the chart's name, with ".json", is 255 bytes: the most there is
    ASSERT_TRUE(converter.Convert("Song", name, false, 90, {}));
    EXPECT_EQ(converter.ChartPath.filename().string(), name + ".json");
    EXPECT_EQ(std::distance(fs::directory_iterator(out), {}), 1) << "a temporary file was left";
}

TEST_F(OsuChartConverterTest, FailuresAreReportedAndWriteNothing) {
    struct Case { const char* label; std::vector<std::string> points; bool mix; bool separate; bool outIsFile; const char* message; };
    // In order, these stop at the tempo check (twice), at creating the output folder, at the
    // search for the instrumental and at the separate-folder check. The mix's checks come before
    // the first write, so those two leave no chart either.
    const Case cases[] = {
        {"beat length 0", {"0,0,4,1,1,100,1,0"}, false, false, false, "beat length of 0 ms gives no tempo"},
        {"negative beat length", {"0,-500,4,1,1,100,1,0"}, false, false, false, "beat length of -500 ms gives no tempo"},
        {"output is a file", {RedLine}, false, false, true, "out"},
        {"no instrumental to mix over", {RedLine}, true, false, false, "Song_Inst.ogg"},
        {"mix into a new folder", {RedLine}, true, true, false, "separate folder"},
    };
    // Without a sample nothing would be recorded and mixing would be off, so the two mix cases
    // would succeed.
    test::WriteFile(beatmap / "normal-hitnormal.wav", "x");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove_all(out);
        if (c.outIsFile) test::WriteFile(out, "not a folder");
        auto converter = Make({"0,0,1000,1,0"}, "", c.points);
        converter.FfmpegProgram = "sh";   // found on PATH, so only the missing instrumental stops the mix
        ConvertCharacterOptions options;
        options.SeparateFolder = c.separate;
        log.Clear();
        EXPECT_FALSE(converter.Convert("Song", "song", c.mix, 90, options));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error while converting Song : ")) << c.label;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << c.label;
        EXPECT_TRUE(!fs::is_directory(out) || fs::is_empty(out)) << "something was written";
    }

    auto withoutBeatmap = Make({"0,0,1000,1,0"});
    withoutBeatmap.Beatmap.reset();
    EXPECT_FALSE(withoutBeatmap.Convert("Song", "song", false, 90, {}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error while converting Song : Beatmap is null"));
}

// The hit objects of a beatmap file counted straight from its text.
std::size_t CountHitObjects(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    bool inObjects = false;
    std::size_t count = 0;
    while (std::getline(in, line)) {
        // getline leaves the carriage return of a CRLF file, and with it the section name would
        // not compare equal.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with('[')) {
            inObjects = line == "[HitObjects]";
            continue;
        }
        // At least four commas also guarantee that pieces[3] exists below.
        if (!inObjects || std::count(line.begin(), line.end(), ',') < 4) continue;
        std::vector<std::string> pieces;
        std::stringstream fields(line);
        for (std::string piece; std::getline(fields, piece, ',');) pieces.push_back(piece);
        int type = std::stoi(pieces[3]);
        // The type is a set of bits: 5 is 1 + 4 and counts through its 1, while 4 alone does not
        // count.
        if (type & (1 | 2 | 8 | 128)) ++count;
    }
    return count;
}

TEST_F(OsuChartConverterTest, SharedRealBeatmapsConvertAndReadBack) {
    auto files = test::SharedBeatmaps();
    STARCUE_NEED_SHARED_BEATMAPS(files);
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        OsuChartConverter converter(path, out / path.stem());
        ASSERT_TRUE(converter.Convert("Song", path.stem().string(), false, 90, {}));
        auto chart = test::ReadJson(converter.ChartPath);
        const auto& sections = chart.at("notes");
        EXPECT_EQ(chart.at("song").at("notes"), sections);
        ASSERT_EQ(chart["song"]["sections"].get<std::size_t>() + 1, sections.size());

        std::size_t notes = 0;
        int64_t previous = INT64_MIN;
        for (const auto& section : sections) {
            for (const auto& entry : section.at("sectionNotes")) {
                ++notes;
                int64_t time = entry.at(0).get<int64_t>();
                EXPECT_GE(time, previous) << "notes out of time order";
                previous = time;
                EXPECT_GE(entry.at(1).get<int>(), 0);
                EXPECT_LE(entry.at(1).get<int>(), 3);
                EXPECT_GE(entry.at(2).get<int64_t>(), 0);
            }
        }
        // A beatmap with no hit objects still yields the entry of zeros, hence at least 1.
        EXPECT_EQ(notes, std::max<std::size_t>(1, CountHitObjects(path)));
    }
}

TEST_F(OsuChartConverterTest, RealFfmpegMixesTheVoicesTrack) {
    fs::path ffmpeg;
    try {
        ffmpeg = FfmpegAudioMixer::FindProgram("ffmpeg", beatmap);
    } catch (const MixError&) {
        GTEST_SKIP() << "no ffmpeg on PATH (the dependency installer brings Debian's)";
    }
    test::WriteFile(beatmap / "normal-hitnormal.wav", test::WavBytes(0.1, 660, 0.9));
    // Convert looks for the instrumental here, under the capitalised title. The content is WAV
    // under an .ogg name, which ffmpeg can read because it probes the content.
    test::WriteFile(out / "music" / "Song_Inst.ogg", test::WavBytes(2, 0, 0));
    auto converter = Make({"256,192,500,1,0", "256,192,1000,128,0,1400:0:0:0:0:"});
    converter.FfmpegProgram = "ffmpeg";
    ASSERT_TRUE(converter.Convert("Song", "song", true, 90, {}));
    EXPECT_TRUE(test::ReadJson(converter.ChartPath)["song"]["needsVoices"]);
    auto voices = out / "music" / "Song_Voices.ogg";
    ASSERT_TRUE(fs::exists(voices));
    // Decodes the whole track and discards the result, to show that ffmpeg can read what the mix
    // wrote. The "file:" prefix keeps a colon in the path from being taken for a protocol.
    auto played = RunProgram(ffmpeg, {"-v", "error", "-i", "file:" + voices.string(), "-f", "null", "-"}, {}, nullptr);
    EXPECT_TRUE(played.Succeeded()) << played.Describe();
}

}  // namespace
}  // namespace starcue

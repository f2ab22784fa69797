#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "tools/beatmap_import/BeatmapTestSupport.h"
#include "tools/beatmap_import/ExternalProgram.h"
#include "tools/beatmap_import/FfmpegAudioMixer.h"

namespace starcue {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name_, const std::string& value) : name(name_) {
        if (const char* old = std::getenv(name)) previous = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (previous) ::setenv(name, previous->c_str(), 1);
        else ::unsetenv(name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name;
    std::optional<std::string> previous;
};

void WriteScript(const fs::path& path, const std::string& body) {
    test::WriteFile(path, "#!/bin/sh\n" + body);
    fs::permissions(path, fs::perms::owner_all);
}

std::optional<fs::path> RealFfmpeg() {
    try {
        return FfmpegAudioMixer::FindProgram("ffmpeg", "/nonexistent");
    } catch (const MixError&) {
        return std::nullopt;
    }
}

std::vector<std::string> FolderContents(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const HitSoundMap ExampleMap = {{1000, "soft-hitclap.wav"}, {1500, "normal-hitnormal.wav"}, {2000, "soft-hitclap.wav"}};

TEST(FfmpegAudioMixer, FilterScriptLaysEverySampleAtItsTime) {
    auto script = FfmpegAudioMixer::BuildFilterScript(ExampleMap, 90);
    EXPECT_EQ(script.Text,
              "[0]volume=0:precision=fixed[s0];[1]adelay=1000|1000[s1];[2]adelay=1500|1500[s2];"
              "[1]adelay=2000|2000[s3];[s0][s1][s2][s3]amix=4,dynaudnorm=p=0.90:m=100:s=12:g=15");
    EXPECT_EQ(script.Inputs, (std::vector<std::string>{"soft-hitclap.wav", "normal-hitnormal.wav"}));

    auto single = FfmpegAudioMixer::BuildFilterScript({{250, "a-b.wav"}}, 100);
    EXPECT_EQ(single.Text, "[0]volume=0:precision=fixed[s0];[1]adelay=250|250[s1];[s0][s1]amix=2,dynaudnorm=p=1.00:m=100:s=12:g=15");
    EXPECT_EQ(single.Inputs.size(), 1u);

    struct Case { int32_t level; const char* text; };
    for (const auto& c : {Case{90, "0.90"}, Case{100, "1.00"}, Case{5, "0.05"}, Case{0, "0.00"}, Case{29, "0.29"}}) {
        EXPECT_EQ(FfmpegAudioMixer::LevelText(c.level), c.text) << c.level;
    }
}

TEST(FfmpegAudioMixer, FindsTheProgramOnlyOutsideTheBeatmapFolder) {
    test::TempFolder folder;
    auto beatmaps = folder / "beatmap";
    auto tools = folder / "tools";
    WriteScript(beatmaps / "fakeff", "exit 0\n");
    WriteScript(tools / "fakeff", "exit 0\n");

    {
        ScopedEnv path("PATH", tools.string());
        EXPECT_EQ(FfmpegAudioMixer::FindProgram("fakeff", beatmaps), fs::canonical(tools / "fakeff"));
    }
    struct Refused { const char* label; std::string path; std::string setting; const char* message; };
    const Refused cases[] = {
        {"path into the beatmap folder", tools.string(), (beatmaps / "fakeff").string(), "inside the beatmap folder"},
        {"PATH entry in the beatmap folder", beatmaps.string(), "fakeff", "inside the beatmap folder"},
        {"relative PATH entry", "beatmap", "fakeff", "cannot find"},
        {"not there", tools.string(), "nothing-like-it", "cannot find"},
        {"not a program", tools.string(), (beatmaps).string(), "not an executable file"},
    };
    auto cwd = fs::current_path();
    fs::current_path(folder.path);   // the relative PATH entry would find beatmap/fakeff from here
    for (const auto& c : cases) {
        ScopedEnv path("PATH", c.path);
        try {
            FfmpegAudioMixer::FindProgram(c.setting, beatmaps);
            ADD_FAILURE() << c.label << ": accepted";
        } catch (const MixError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.label << ": " << e.what();
        }
    }
    fs::current_path(cwd);
}

TEST(FfmpegAudioMixer, RefusesSamplesTheBankDidNotList) {
    test::TempFolder folder;
    WriteScript(folder / "ran", "touch \"$0.was-run\"\n");
    FfmpegAudioMixer mixer(folder / "ran", {"soft-hitclap.wav"});
    for (const char* sample : {"../secret.wav", "other.wav", "sub/soft-hitclap.wav"}) {
        EXPECT_THROW(mixer.MixHitSounds(folder / "inst.ogg", {{1000, sample}}, folder / "voices.ogg", folder.path, 90), MixError)
            << sample;
    }
    EXPECT_FALSE(fs::exists(folder / "ran.was-run")) << "FFmpeg ran for a refused sample";
}

TEST(FfmpegAudioMixer, AFailedRunLeavesNoOutputAndReportsIt) {
    test::TempFolder folder;
    // Succeeds at mixing (writes its output argument) and fails at normalising.
    WriteScript(folder / "fake-ffmpeg",
                "for a in \"$@\"; do [ \"$a\" = -af ] && exit 3; done\n"
                "prev=; for a in \"$@\"; do [ \"$a\" = -y ] && out=$prev; prev=$a; done\n"
                "printf mixed > \"${out#file:}\"\n");
    auto music = folder / "music";
    test::WriteFile(music / "Voices.ogg", "old voices");
    FfmpegAudioMixer mixer(folder / "fake-ffmpeg", {"soft-hitclap.wav", "normal-hitnormal.wav"});
    try {
        mixer.MixHitSounds(music / "Inst.ogg", ExampleMap, music / "Voices.ogg", folder.path, 90);
        ADD_FAILURE() << "a failed run was taken for a success";
    } catch (const MixError& e) {
        EXPECT_NE(std::string(e.what()).find("exit status 3"), std::string::npos) << e.what();
    }
    EXPECT_EQ(FolderContents(music), (std::vector<std::string>{"Voices.ogg", "Voices.ogg_low.ogg"}));
    EXPECT_EQ(test::ReadFile(music / "Voices.ogg"), "old voices");
    EXPECT_EQ(test::ReadFile(music / "Voices.ogg_low.ogg"), "mixed");

    FfmpegAudioMixer failing(FfmpegAudioMixer::FindProgram("false", folder.path), {"soft-hitclap.wav", "normal-hitnormal.wav"});
    EXPECT_THROW(failing.MixHitSounds(music / "Inst.ogg", ExampleMap, music / "Other.ogg", folder.path, 90), MixError);
    EXPECT_FALSE(fs::exists(music / "Other.ogg_low.ogg"));
}

// Decodes an audio file to 8 kHz mono samples with FFmpeg.
std::vector<int16_t> Decode(const fs::path& ffmpeg, const fs::path& file, const fs::path& scratch) {
    auto raw = scratch / "decoded.raw";
    auto exit = RunProgram(ffmpeg, {"-v", "error", "-i", "file:" + file.string(), "-f", "s16le", "-ac", "1", "-ar", "8000",
                                    "file:" + raw.string(), "-y"}, {}, nullptr);
    if (!exit.Succeeded()) return {};
    std::string bytes = test::ReadFile(raw);
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

double Rms(const std::vector<int16_t>& samples, int fromMs, int toMs) {
    double sum = 0;
    int count = 0;
    for (int i = fromMs * 8; i < toMs * 8 && i < static_cast<int>(samples.size()); ++i, ++count) sum += double(samples[i]) * samples[i];
    return count ? std::sqrt(sum / count) : 0;
}

TEST(FfmpegAudioMixer, RealFfmpegRendersAPlayableVoicesTrack) {
    auto ffmpeg = RealFfmpeg();
    if (!ffmpeg) GTEST_SKIP() << "no ffmpeg on PATH (the dependency installer brings Debian's)";
    test::TempFolder folder;
    ScopedEnv tmp("TMPDIR", (folder / "tmp").string());
    fs::create_directories(folder / "tmp");
    auto beatmap = folder / "my beatmap";
    test::WriteFile(beatmap / "soft-hitclap.wav", test::WavBytes(0.1, 880, 0.9));
    test::WriteFile(beatmap / "normal-hitnormal.wav", test::WavBytes(0.1, 440, 0.9));

    // A plain instrumental (WAV bytes: FFmpeg reads by content), and one that also carries a
    // video stream, as a music file with a cover picture does.
    auto music = folder / "out folder" / "music";
    test::WriteFile(music / "Plain_Inst.ogg", test::WavBytes(3, 0, 0));
    auto made = RunProgram(*ffmpeg, {"-v", "error", "-f", "lavfi", "-i", "sine=duration=3", "-f", "lavfi", "-i",
                                     "color=size=16x16:duration=3", "-c:a", "libvorbis", "-c:v", "libtheora",
                                     "file:" + (music / "Covered_Inst.ogg").string(), "-y"}, {}, nullptr);
    ASSERT_TRUE(made.Succeeded()) << made.Describe();

    FfmpegAudioMixer mixer(*ffmpeg, {"soft-hitclap.wav", "normal-hitnormal.wav"});
    for (const std::string name : {"Plain", "Covered"}) {
        SCOPED_TRACE(name);
        auto voices = music / (name + "_Voices.ogg");
        mixer.MixHitSounds(music / (name + "_Inst.ogg"), ExampleMap, voices, beatmap, 90);
        ASSERT_TRUE(fs::exists(voices));
        auto samples = Decode(*ffmpeg, voices, folder.path);
        ASSERT_GE(samples.size(), 8000u * 29 / 10) << "shorter than the instrumental";
        EXPECT_LT(Rms(samples, 300, 800), 1.0) << "the silenced instrumental is not silent";
        EXPECT_GT(Rms(samples, 1000, 1100), 10.0) << "no clap at 1000 ms";
        EXPECT_GT(Rms(samples, 1500, 1600), 10.0) << "no hit at 1500 ms";
        EXPECT_GT(Rms(samples, 2000, 2100), 10.0) << "no clap at 2000 ms";
    }
    EXPECT_TRUE(FolderContents(folder / "tmp").empty()) << "the filter script was left behind";
}

}  // namespace
}  // namespace starcue

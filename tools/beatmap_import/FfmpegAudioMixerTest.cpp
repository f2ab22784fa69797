/*
 * Exercises the mixer at three depths. The filter text and its split into parts are compared as
 * plain strings, without running anything. Shell scripts standing in for FFmpeg then show which
 * programs and samples are refused and what remains on disk after a failed run. Finally, where an
 * FFmpeg is found on PATH, real tracks are rendered, decoded back to samples and measured for
 * loudness in chosen time windows. Tests that change PATH or TMPDIR do so through a scoped guard,
 * since the environment is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>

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
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may no longer be valid after the variable changes.
        if (const char* old = std::getenv(name)) previous = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // A variable that was unset before is removed again rather than left empty; the optional
        // keeps those two states apart.
        if (previous) ::setenv(name, previous->c_str(), 1);
        else ::unsetenv(name);
    }
    // A copy would restore the variable a second time, possibly after a later guard had set it.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass string
    // literals.
    const char* name;
    std::optional<std::string> previous;
};

// The interpreter is given by absolute path, so the script still starts while a test has replaced
// PATH. The permission call adds the execute bit, which a freshly written file normally lacks.
void WriteScript(const fs::path& path, const std::string& body) {
    test::WriteFile(path, "#!/bin/sh\n" + body);
    fs::permissions(path, fs::perms::owner_all);
}

// Looks FFmpeg up the way the tool does. The beatmap folder passed here does not matter to the
// lookup, as no program is expected under it; an empty result makes the rendering tests skip
// instead of fail.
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
    // Directory iteration has no defined order, so the names are sorted to be comparable with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

const HitSoundMap ExampleMap = {{1000, "soft-hitclap.wav"}, {1500, "normal-hitnormal.wav"}, {2000, "soft-hitclap.wav"}};

// The expected text nests delays relative to the earliest sound of each group. The sounds at 1500
// and 2000 are joined first, the later one delayed by 500; that pair is delayed by another 500 to
// join the sound at 1000, and the whole by 1000. The last clap thus lands at 500 + 500 + 1000 =
// 2000 ms. Input 0 is the music, and the clap, used twice, is a single input, [1].
TEST(FfmpegAudioMixer, FilterScriptLaysEverySampleAtItsTime) {
    auto script = FfmpegAudioMixer::BuildFilterScript(ExampleMap, 90);
    EXPECT_EQ(script.Text,
              "[0]volume=0:precision=fixed[s0];[1]adelay=500|500[d1];[2][d1]amix=inputs=2:normalize=0[m2];"
              "[m2]adelay=500|500[d3];[1][d3]amix=inputs=2:normalize=0[m4];[m4]adelay=1000|1000[h];"
              "[s0][h]amix=inputs=2:normalize=0,dynaudnorm=p=0.90:m=100:s=12:g=15");
    EXPECT_EQ(script.Inputs, (std::vector<std::string>{"soft-hitclap.wav", "normal-hitnormal.wav"}));

    // With one sound there is nothing to join, so its full time of 250 ms becomes the final delay
    // and the only amix left is the one with the music.
    auto single = FfmpegAudioMixer::BuildFilterScript({{250, "a-b.wav"}}, 100);
    EXPECT_EQ(single.Text, "[0]volume=0:precision=fixed[s0];[1]adelay=250|250[h];[s0][h]amix=inputs=2:normalize=0,dynaudnorm=p=1.00:m=100:s=12:g=15");
    EXPECT_EQ(single.Inputs.size(), 1u);

    struct Case { int32_t level; const char* text; };
    // Level 5 checks that the hundredths are padded with a zero, and level 100 that the whole part
    // is carried.
    for (const auto& c : {Case{90, "0.90"}, Case{100, "1.00"}, Case{5, "0.05"}, Case{0, "0.00"}, Case{29, "0.29"}}) {
        EXPECT_EQ(FfmpegAudioMixer::LevelText(c.level), c.text) << c.level;
    }
}

// FFmpeg's work grows with the filters of a run times the audio they pass. Each run holds a
// bounded number of filters, and the silence the delays of a run add stays within the time its
// sounds span once per level of its tree, so 4,000 sounds cost about 4,000 / 256 times one part.
TEST(FfmpegAudioMixer, TheWorkOfAMixGrowsLinearlyWithItsSounds) {
    HitSoundMap sounds;
    for (int32_t i = 0; i < 4000; ++i) sounds.push_back({1000 + i * 75, i % 3 ? "soft-hitclap.wav" : "normal-hitnormal.wav"});
    std::vector<int64_t> starts;
    auto parts = FfmpegAudioMixer::BuildPartScripts(sounds, starts);
    // The division rounds up: 4000 sounds in parts of 256 give 15 full parts and a last one of
    // 160, so 16.
    ASSERT_EQ(parts.size(), (4000 + FfmpegAudioMixer::SoundsPerPart - 1) / FfmpegAudioMixer::SoundsPerPart);
    std::regex delay(R"(adelay=([0-9]+)\|)");
    std::size_t covered = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& text = parts[i].Text;
        std::size_t mixes = 0, delayed = 0;
        for (std::size_t at = text.find("amix="); at != std::string::npos; at = text.find("amix=", at + 1)) ++mixes;
        int64_t silence = 0;
        for (std::sregex_iterator it(text.begin(), text.end(), delay), end; it != end; ++it) {
            // The pattern stops at the bar, so it takes the delay of the first channel and each
            // adelay is counted once, though it names the same time twice.
            silence += std::stoll((*it)[1]);
            ++delayed;
        }
        std::size_t count = std::min<std::size_t>(FfmpegAudioMixer::SoundsPerPart, 4000 - covered);
        // Joining n streams in pairs takes n - 1 mixes, so 255 for a full part. Fewer delays than
        // sounds means that at least one stream of a part starts undelayed.
        EXPECT_EQ(mixes, count - 1) << "part " << i;
        EXPECT_LT(delayed, count) << "part " << i;
        // For a full part the bound is 75 * 256 * 9 = 172,800 ms. Delaying each sound from the
        // start of its part instead would add 75 * (0 + 1 + ... + 255) = 2,448,000 ms and fail
        // here.
        EXPECT_LE(silence, int64_t{75} * static_cast<int64_t>(count) * 9) << "part " << i;   // 8 levels, span 75 ms a sound
        // The second part, for example, must start at 1000 + 75 * 256 = 20,200 ms.
        EXPECT_EQ(starts[i], 1000 + int64_t{75} * static_cast<int64_t>(covered)) << "part " << i;
        EXPECT_LE(parts[i].Inputs.size(), 2u);
        covered += count;
    }
    EXPECT_EQ(covered, 4000u);
}

// The same script name exists in both folders, so the result shows which one was chosen. Each
// refusal is matched by its message, so that a case cannot pass by failing for a different reason.
TEST(FfmpegAudioMixer, FindsTheProgramOnlyOutsideTheBeatmapFolder) {
    test::TempFolder folder;
    auto beatmaps = folder / "beatmap";
    auto tools = folder / "tools";
    WriteScript(beatmaps / "fakeff", "exit 0\n");
    WriteScript(tools / "fakeff", "exit 0\n");

    {
        ScopedEnv path("PATH", tools.string());
        // The result is compared with the canonical path, so symbolic links on the way to the
        // temporary folder make no difference.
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
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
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
    // A listed sample that has become a symbolic link (to a file outside the folder) is refused too.
    test::WriteFile(folder / "outside.wav", "secret");
    fs::create_symlink(folder / "outside.wav", folder / "soft-hitclap.wav");
    try {
        mixer.MixHitSounds(folder / "inst.ogg", {{1000, "soft-hitclap.wav"}}, folder / "voices.ogg", folder.path, 90);
        ADD_FAILURE() << "a symbolic link was mixed";
    } catch (const MixError& e) {
        EXPECT_NE(std::string(e.what()).find("a symbolic link"), std::string::npos) << e.what();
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
    for (const char* sample : {"soft-hitclap.wav", "normal-hitnormal.wav"}) test::WriteFile(folder / sample, "x");
    FfmpegAudioMixer mixer(folder / "fake-ffmpeg", {"soft-hitclap.wav", "normal-hitnormal.wav"});
    try {
        mixer.MixHitSounds(music / "Inst.ogg", ExampleMap, music / "Voices.ogg", folder.path, 90);
        ADD_FAILURE() << "a failed run was taken for a success";
    } catch (const MixError& e) {
        EXPECT_NE(std::string(e.what()).find("exit status 3"), std::string::npos) << e.what();
    }
    // The mix succeeded, so its _low file stays although normalising failed. The exact listing
    // also shows that no partial file remains beside the two outputs.
    EXPECT_EQ(FolderContents(music), (std::vector<std::string>{"Voices.ogg", "Voices.ogg_low.ogg"}));
    EXPECT_EQ(test::ReadFile(music / "Voices.ogg"), "old voices");
    EXPECT_EQ(test::ReadFile(music / "Voices.ogg_low.ogg"), "mixed");

    // This program fails at its first run without writing anything, so here not even the _low file
    // may appear.
    FfmpegAudioMixer failing(FfmpegAudioMixer::FindProgram("false", folder.path), {"soft-hitclap.wav", "normal-hitnormal.wav"});
    EXPECT_THROW(failing.MixHitSounds(music / "Inst.ogg", ExampleMap, music / "Other.ogg", folder.path, 90), MixError);
    EXPECT_FALSE(fs::exists(music / "Other.ogg_low.ogg"));
}

// Decodes an audio file to 8 kHz mono samples with FFmpeg.
std::vector<int16_t> Decode(const fs::path& ffmpeg, const fs::path& file, const fs::path& scratch) {
    // Each call overwrites the same scratch file. A failed decode gives an empty vector, which the
    // callers' length checks then report.
    auto raw = scratch / "decoded.raw";
    auto exit = RunProgram(ffmpeg, {"-v", "error", "-i", "file:" + file.string(), "-f", "s16le", "-ac", "1", "-ar", "8000",
                                    "file:" + raw.string(), "-y"}, {}, nullptr);
    if (!exit.Succeeded()) return {};
    std::string bytes = test::ReadFile(raw);
    // Two bytes make one sample. The copy takes them as they are, so it relies on a little-endian
    // machine to match the s16le format.
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// Root mean square over a window in milliseconds; the factor 8 is the 8 kHz rate of Decode, so
// 1000 to 1100 ms covers samples 8000 to 8799. A window past the end gives 0, which would pass for
// silence, so callers check the track's length first.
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
    // The spaces in this folder and in the output folder check that paths reach FFmpeg as whole
    // arguments.
    auto beatmap = folder / "my beatmap";
    test::WriteFile(beatmap / "soft-hitclap.wav", test::WavBytes(0.1, 880, 0.9));
    test::WriteFile(beatmap / "normal-hitnormal.wav", test::WavBytes(0.1, 440, 0.9));

    // A plain instrumental (WAV bytes: FFmpeg reads by content), and one that also carries a
    // video stream, as a music file with a cover picture does.
    auto music = folder / "out folder" / "music";
    test::WriteFile(music / "Plain_Inst.ogg", test::WavBytes(3, 0, 0));
    // The audio here is an audible tone, so the silence check below shows that the music really is
    // muted, not merely quiet to begin with.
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
        // 23,200 samples are 2.9 s, which leaves 0.1 s of tolerance on the 3 s instrumental.
        ASSERT_GE(samples.size(), 8000u * 29 / 10) << "shorter than the instrumental";
        EXPECT_LT(Rms(samples, 300, 800), 1.0) << "the silenced instrumental is not silent";
        EXPECT_GT(Rms(samples, 1000, 1100), 10.0) << "no clap at 1000 ms";
        EXPECT_GT(Rms(samples, 1500, 1600), 10.0) << "no hit at 1500 ms";
        EXPECT_GT(Rms(samples, 2000, 2100), 10.0) << "no clap at 2000 ms";
    }
    EXPECT_TRUE(FolderContents(folder / "tmp").empty()) << "the filter script was left behind";
}

TEST(FfmpegAudioMixer, RealFfmpegMixesALargeMapInParts) {
    auto ffmpeg = RealFfmpeg();
    if (!ffmpeg) GTEST_SKIP() << "no ffmpeg on PATH (the dependency installer brings Debian's)";
    test::TempFolder folder;
    ScopedEnv tmp("TMPDIR", (folder / "tmp").string());
    fs::create_directories(folder / "tmp");
    test::WriteFile(folder / "soft-hitclap.wav", test::WavBytes(0.03, 880, 0.9));
    test::WriteFile(folder / "normal-hitnormal.wav", test::WavBytes(0.03, 440, 0.9));
    test::WriteFile(folder / "Inst.ogg", test::WavBytes(9, 0, 0));
    // Two runs of sounds 20 ms apart with a silent gap, more than one part holds.
    HitSoundMap sounds;
    // The runs start sounds from 500 to 3480 ms and from 5000 to 7980 ms. The first part holds 256
    // sounds, up to 7100 ms, and so spans the gap; the other 44 start at 7120 ms. The window from
    // 7800 ms therefore hears the second part alone, provided it was placed at its own start time.
    for (int32_t i = 0; i < 300; ++i) sounds.push_back({(i < 150 ? 500 : 5000) + (i % 150) * 20, i % 2 ? "soft-hitclap.wav" : "normal-hitnormal.wav"});
    ASSERT_GT(sounds.size(), FfmpegAudioMixer::SoundsPerPart);
    FfmpegAudioMixer(*ffmpeg, {"soft-hitclap.wav", "normal-hitnormal.wav"}).MixHitSounds(folder / "Inst.ogg", sounds, folder / "Voices.ogg", folder.path, 90);
    auto samples = Decode(*ffmpeg, folder / "Voices.ogg", folder.path);
    ASSERT_GE(samples.size(), 8000u * 89 / 10) << "shorter than the instrumental";
    EXPECT_GT(Rms(samples, 500, 600), 10.0) << "the first part is missing";
    EXPECT_LT(Rms(samples, 4000, 4900), 1.0) << "the gap is not silent";
    EXPECT_GT(Rms(samples, 7800, 7950), 10.0) << "the second part is missing";
    EXPECT_LT(Rms(samples, 8200, 8900), 1.0) << "sound after the last one";
    EXPECT_TRUE(FolderContents(folder / "tmp").empty()) << "the parts were left behind";
}

}  // namespace
}  // namespace starcue

#pragma once
// Test videos made with the ffmpeg command, run with an argument vector (never a shell). Tests
// skip themselves when the command is missing.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace engine::testing {

// Runs a program; true when it exits with 0.
inline bool RunProgram(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The sound track of a test video. Position: mono 48 kHz whose sample n is (n + 1) / (frames + 1)
// (see engine/audio/ClockProbe.h), as 32-bit float PCM, so the audio heard tells exactly where
// in the track it is; it needs a Matroska file (".mkv"). Tone: a 440 Hz sine at 44.1 kHz,
// amplitude 1/8, as AAC. (Position packets are 20 ms long, so their time stamps are exact.)
enum class TestSound { None, Position, Tone };

// A test pattern of `seconds` at `fps` frames a second, `size` pixels square, as MPEG-4.
inline bool MakeTestVideo(const std::filesystem::path& file, int seconds, int size, int fps, TestSound sound = TestSound::None) {
    const std::string duration = std::to_string(seconds);
    const std::string source = "testsrc=duration=" + duration + ":size=" + std::to_string(size) + "x" + std::to_string(size) +
                               ":rate=" + std::to_string(fps);
    std::vector<std::string> args = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i", source};
    if (sound == TestSound::Position) {
        const std::string frames = std::to_string(static_cast<long long>(seconds) * 48000 + 1);
        args.insert(args.end(), {"-f", "lavfi", "-i", "aevalsrc=exprs=(n+1)/" + frames + ":s=48000:nb_samples=960:d=" + duration, "-c:a", "pcm_f32le"});
    } else if (sound == TestSound::Tone) {
        args.insert(args.end(), {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=" + duration, "-c:a", "aac"});
    }
    args.insert(args.end(), {"-c:v", "mpeg4", "-q:v", "2", "-pix_fmt", "yuv420p", "-t", duration, file.string()});
    return RunProgram(std::move(args));
}

// A test video made once for the whole test program, in a temporary folder of its own:
//     testing::SuiteVideo& clip = testing::SuiteVideo::Add("clip", 2, 32, 10);
class SuiteVideo : public ::testing::Environment {
public:
    SuiteVideo(std::string name, int seconds, int size, int fps, TestSound sound = TestSound::None)
        : name(std::move(name)), seconds(seconds), size(size), fps(fps), sound(sound) {}

    template <class T = SuiteVideo, class... A>
    static T& Add(A&&... args) {
        return *static_cast<T*>(::testing::AddGlobalTestEnvironment(new T(std::forward<A>(args)...)));
    }

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("starcue-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        video = dir / (name + (sound == TestSound::Position ? ".mkv" : ".mp4"));
        ready = MakeTestVideo(video, seconds, size, fps, sound);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    std::filesystem::path video;
    bool ready = false;

private:
    std::string name;
    int seconds, size, fps;
    TestSound sound;
};

}  // namespace engine::testing

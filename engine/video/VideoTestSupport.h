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

// A test pattern of `seconds` at `fps` frames a second, `size` pixels square, as MPEG-4.
inline bool MakeTestVideo(const std::filesystem::path& file, int seconds, int size, int fps) {
    const std::string source = "testsrc=duration=" + std::to_string(seconds) + ":size=" + std::to_string(size) + "x" +
                               std::to_string(size) + ":rate=" + std::to_string(fps);
    return RunProgram({"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i", source, "-c:v",
                       "mpeg4", "-q:v", "2", "-pix_fmt", "yuv420p", file.string()});
}

// A test video made once for the whole test program, in a temporary folder of its own:
//     testing::SuiteVideo& clip = testing::SuiteVideo::Add("clip", 2, 32, 10);
class SuiteVideo : public ::testing::Environment {
public:
    SuiteVideo(std::string name, int seconds, int size, int fps) : name(std::move(name)), seconds(seconds), size(size), fps(fps) {}

    template <class T = SuiteVideo, class... A>
    static T& Add(A&&... args) {
        return *static_cast<T*>(::testing::AddGlobalTestEnvironment(new T(std::forward<A>(args)...)));
    }

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("starcue-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        video = dir / (name + ".mp4");
        ready = MakeTestVideo(video, seconds, size, fps);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    std::filesystem::path video;
    bool ready = false;

private:
    std::string name;
    int seconds, size, fps;
};

}  // namespace engine::testing

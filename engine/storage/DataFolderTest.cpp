/*
 * Checks the order in which the data folder is chosen and the cleanup when it is first opened,
 * using the real environment, file system and child processes. A global test environment redirects
 * the folder before any test runs, and scoped objects change variables within a test and restore
 * them. SetPath and SetRoot change state for the whole process, so the tests that call them reset
 * it with an empty path.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// No test of this binary may reach the user's real data folder: point it at a temporary one
// before any test runs.
class TemporaryDataFolder : public ::testing::Environment {
public:
    void SetUp() override { setenv("STARCUE_DATA_DIR", (folder / "data").c_str(), 1); }

private:
    TemporaryFolder folder;
};
// The initializer runs before main and so registers the environment in time. GoogleTest owns the
// object and deletes it; the pointer is there only to give the call a place.
[[maybe_unused]] auto* const kDataFolder = ::testing::AddGlobalTestEnvironment(new TemporaryDataFolder);

// Sets environment variables for one scope and puts the old values back.
class ScopedEnv {
public:
    // A null `value` removes the variable for the scope. The old value is copied first, because
    // setenv may invalidate the pointer from getenv.
    ScopedEnv(const char* name, const char* value) : key(name) {
        if (const char* old = std::getenv(name)) previous = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous) setenv(key, previous->c_str(), 1);
        else unsetenv(key);
    }

private:
    // Not copied, so the name must outlive this object; the tests pass string literals.
    const char* key;
    // Empty when the variable was not set before, which differs from being set to "".
    std::optional<std::string> previous;
};

TEST(DataFolder, OverridesApplyInOrderAndTheFolderIsCreated) {
    TemporaryFolder dir;
    const std::string flag = (dir / "flag").string(), env = (dir / "env").string(), xdg = (dir / "xdg").string(),
                      home = (dir / "home").string();
    struct Case {
        const char* what;
        const char* setter;
        const char* starcueEnv;
        const char* xdgEnv;
        fs::path expected;
    };
    // Each row takes away the strongest setting of the row before. The fourth keeps XDG_DATA_HOME
    // but makes it relative, so the result falls through to the home folder.
    const Case cases[] = {
        {"--data-dir wins", flag.c_str(), env.c_str(), xdg.c_str(), flag},
        {"STARCUE_DATA_DIR next", nullptr, env.c_str(), xdg.c_str(), env},
        {"XDG data dir", nullptr, nullptr, xdg.c_str(), fs::path(xdg) / "starcue"},
        {"relative XDG is ignored", nullptr, nullptr, "relative/dir", fs::path(home) / ".local/share/starcue"},
        {"home fallback", nullptr, nullptr, nullptr, fs::path(home) / ".local/share/starcue"},
    };
    ScopedEnv homeEnv("HOME", home.c_str());
    for (const auto& c : cases) {
        ScopedEnv starcue("STARCUE_DATA_DIR", c.starcueEnv);
        ScopedEnv xdgHome("XDG_DATA_HOME", c.xdgEnv);
        // A null setter becomes an empty path, which clears what the first row set.
        DataFolder::SetPath(c.setter ? fs::path(c.setter) : fs::path());
        EXPECT_EQ(DataFolder::Path(), c.expected) << c.what;
        EXPECT_TRUE(fs::is_directory(c.expected)) << c.what;
    }
    DataFolder::SetPath({});
}

std::vector<std::string> TemporaryNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) names.push_back(entry.path().string());
    }
    return names;
}

// A folder is swept only the first time the process opens it, so this needs a fresh one that
// Path() has not yet returned.
TEST(DataFolder, OpeningItSweepsAwayWritesKilledMidway) {
    TemporaryFolder dir;
    const fs::path data = dir / "data";
    ASSERT_TRUE(File::WriteText(data / "gamedata.dat", "saved"));
    ASSERT_TRUE(File::WriteText(data / "MusicData" / "song.mp3", "music"));
    // Writers killed in the middle of their write: a file-size limit stops each one there.
    for (int i = 0; i < 6; ++i) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Writing past 1024 bytes raises SIGXFSZ, which kills the child by default, so its 64
            // KiB write stops partway and leaves a temporary file.
            rlimit limit{1024, 1024};
            setrlimit(RLIMIT_FSIZE, &limit);
            // Odd rounds hit the file at the top and even ones the file in the subfolder, three
            // each, so the sweep has to go into subfolders too.
            File::WriteText(data / (i % 2 ? "gamedata.dat" : "MusicData/song.mp3"), std::string(64 * 1024, 'x'));
            _exit(0);  // not reached: the limit kills the writer
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer must die mid-write";
    }
    ASSERT_EQ(TemporaryNames(data).size(), 6u);
    // A writer that still runs keeps its temporary file.
    pid_t running = fork();
    ASSERT_GE(running, 0);
    if (running == 0) {
        // Does nothing but keep its process id alive while the parent checks the sweep.
        pause();
        _exit(0);
    }
    // Carries the id of the paused child, which marks its writer as still running.
    const fs::path live = data / (".gamedata.dat.tmp-" + std::to_string(running) + "-0");
    ASSERT_TRUE(File::WriteText(live, "in progress"));

    DataFolder::SetPath(data);
    EXPECT_EQ(DataFolder::Path(), data);
    // The six files of the dead writers are gone and only the live one is left.
    EXPECT_EQ(TemporaryNames(data), std::vector<std::string>{live.string()});
    EXPECT_EQ(File::ReadText(data / "gamedata.dat"), "saved") << "the last complete write survives";
    EXPECT_EQ(File::ReadText(data / "MusicData" / "song.mp3"), "music");
    kill(running, SIGKILL);
    // Reaps the child so that no zombie stays behind.
    waitpid(running, nullptr, 0);
    DataFolder::SetPath({});
}

TEST(DataFolder, StreamingAssetsAreInTheResourcesFolder) {
    TemporaryFolder dir;
    Resources::SetRoot(dir.path());
    EXPECT_EQ(DataFolder::StreamingAssetsPath(), dir / "StreamingAssets");
    // Clears the explicit root; with it still set, the environment variable below would not be
    // what decides.
    Resources::SetRoot({});
    ScopedEnv env("STARCUE_RESOURCES_DIR", (dir / "res").c_str());
    EXPECT_EQ(Resources::Root(), dir / "res");
}

}  // namespace
}  // namespace engine

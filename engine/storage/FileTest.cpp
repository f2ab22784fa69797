/*
 * Exercises File on real files inside a temporary folder. The tests cover round trips, logged
 * failures that leave old contents alone, and a table of accepted and rejected paths. One test
 * forks a child that rewrites a file without pause and kills it at varying moments, to show that a
 * reader finds one complete version.
 */
#include "engine/storage/File.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/core/Log.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(File, WritesReplaceWholeFilesAndReadBack) {
    TemporaryFolder dir;
    const fs::path file = dir / "Cached" / "SongData" / "cachedSongData";
    ASSERT_TRUE(File::WriteText(file, "first version, longer than the second"));
    // The second text is shorter, so leftover bytes of the first would show up in the read below.
    ASSERT_TRUE(File::WriteText(file, "second"));
    EXPECT_EQ(File::ReadText(file), "second");

    const std::vector<std::uint8_t> bytes{0, 1, 2, 255, 0};
    ASSERT_TRUE(File::WriteBytes(dir / "b.bin", bytes));
    EXPECT_EQ(File::ReadBytes(dir / "b.bin"), bytes);
    ASSERT_TRUE(File::WriteText(dir / "empty", ""));
    EXPECT_EQ(File::ReadText(dir / "empty"), "");

    // No temporary files are left behind.
    size_t entries = 0;
    // Each regular file adds 1: cachedSongData, b.bin and empty make the 3 expected below.
    for (const auto& e : fs::recursive_directory_iterator(dir.path())) entries += e.is_regular_file();
    EXPECT_EQ(entries, 3u);
    EXPECT_TRUE(File::Delete(file));
    EXPECT_FALSE(File::Exists(file));
    EXPECT_TRUE(File::Delete(file));
}

TEST(File, FailuresAreLoggedAndLeaveTheOldFile) {
    TemporaryFolder dir;
    const fs::path file = dir / "gamedata.dat";
    ASSERT_TRUE(File::WriteText(file, "old"));
    {
        LogCapture log;
        EXPECT_FALSE(File::WriteText(dir / "gamedata.dat" / "x", "new"));  // parent is a file
        EXPECT_FALSE(File::WriteText(dir.path(), "new"));                  // target is a folder
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
    }
    EXPECT_EQ(File::ReadText(file), "old");
    EXPECT_TRUE(fs::is_directory(dir.path()));

    LogCapture log;
    EXPECT_EQ(File::ReadText(dir / "missing.json"), std::nullopt);
    // Opening a folder read-only succeeds, so this read is turned down by the regular-file check
    // rather than by open.
    EXPECT_EQ(File::ReadBytes(dir.path()), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(File, KilledWriterLeavesTheOldOrTheNewFileWhole) {
    TemporaryFolder dir;
    const fs::path file = dir / "big.dat";
    constexpr size_t kSize = 512 * 1024;
    ASSERT_TRUE(File::WriteText(file, std::string(kSize, 'a')));
    // The fixed seed repeats the same series of delays in each run, from 2000 to 21999
    // microseconds.
    std::mt19937 rng(99);
    for (int round = 0; round < 10; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Has the kernel kill the child if the test process dies first, so no writer is left
            // running.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Each version is a single repeated letter of equal length, so a mix of two versions
            // would show as a second letter.
            for (int i = 0; i < 2000; ++i) File::WriteText(file, std::string(kSize, static_cast<char>('a' + i % 26)));
            // _exit skips exit handlers and destructors, which in the child would act on copies of
            // the parent's objects.
            _exit(0);
        }
        usleep(static_cast<useconds_t>(2000 + rng() % 20000));
        kill(pid, SIGKILL);
        // The child must be gone before the read, so that no further rename can come in between.
        waitpid(pid, nullptr, 0);
        auto text = File::ReadText(file);
        ASSERT_TRUE(text) << "round " << round;
        ASSERT_EQ(text->size(), kSize) << "round " << round;
        EXPECT_EQ(text->find_first_not_of(text->front()), std::string::npos) << "round " << round;
    }
}

TEST(File, SafeRelativePaths) {
    struct Case {
        const char* path;
        bool safe;
    };
    const Case cases[] = {
        {"SongData", true},        {"Level/tutorial", true},   {"maps/week1.json", true},
        {"a/./b", true},           {"..hidden/x", true},       {"", false},
        {"/etc/passwd", false},    {"../secret", false},       {"Level/../../x", false},
        {"Level/..", false},       {"..\\x", false},           {"\\abs", false},
        {"C:/x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(File::IsSafeRelativePath(c.path), c.safe) << c.path;
    // The explicit length keeps the NUL inside the view; built from a plain literal it would end
    // after "a".
    EXPECT_FALSE(File::IsSafeRelativePath(std::string_view("a\0b", 3)));
}

}  // namespace
}  // namespace engine

/*
 * Checks the store against real files in temporary folders. Most tests write through one store,
 * let its scope end so that closing commits, then open the same path again and read back what
 * reached the disk. LogCapture makes the store's messages part of the contract, so rewording one
 * of them can fail a test here. The last test forks a writer, kills it at random moments and
 * compares the file with a model built by replaying the same numbered cycles.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <variant>

#include "engine/core/Log.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte, so a damaged file can be compared exactly. A file that cannot be
// opened reads as an empty string.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and a store
// may open it right after.
void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// Looks only at the folder's own entries, and matches ".corrupt-" anywhere in the name, so the
// rest of the naming scheme can change freely.
std::vector<fs::path> SetAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(e.path());
    }
    return found;
}

TEST(KeyValueStore, AWriteReplacesAnyTypeUnderTheKey) {
    struct Case {
        const char* what;
        void (*first)(KeyValueStore&);
        void (*second)(KeyValueStore&);
        // A getter asked for another type than the stored one gives back its default, so these
        // values in a row mean "not held as this type".
        int asInt;  // defaults: -1, -1.f, "d"
        float asFloat;
        const char* asString;
    };
    // Each row leaves exactly one getter with a real value. In "whole float stays a float", 3.f
    // must not turn up as the int 3, and in "numeric text stays text", "12" must not be readable
    // as a number.
    const Case cases[] = {
        {"int then text", [](KeyValueStore& s) { s.SetInt("k", 5); }, [](KeyValueStore& s) { s.SetString("k", "five"); }, -1, -1.f, "five"},
        {"text then float", [](KeyValueStore& s) { s.SetString("k", "x"); }, [](KeyValueStore& s) { s.SetFloat("k", 2.5f); }, -1, 2.5f, "d"},
        {"float then int", [](KeyValueStore& s) { s.SetFloat("k", 1.5f); }, [](KeyValueStore& s) { s.SetInt("k", 7); }, 7, -1.f, "d"},
        {"int then int", [](KeyValueStore& s) { s.SetInt("k", 1); }, [](KeyValueStore& s) { s.SetInt("k", 2); }, 2, -1.f, "d"},
        {"whole float stays a float", [](KeyValueStore& s) { s.SetString("k", "3"); }, [](KeyValueStore& s) { s.SetFloat("k", 3.f); }, -1, 3.f, "d"},
        {"numeric text stays text", [](KeyValueStore& s) { s.SetInt("k", 3); }, [](KeyValueStore& s) { s.SetString("k", "12"); }, -1, -1.f, "12"},
    };
    for (const auto& c : cases) {
        TemporaryFolder dir;
        auto check = [&](const KeyValueStore& s, const char* when) {
            EXPECT_TRUE(s.HasKey("k")) << c.what << when;
            EXPECT_EQ(s.GetInt("k", -1), c.asInt) << c.what << when;
            EXPECT_EQ(s.GetFloat("k", -1.f), c.asFloat) << c.what << when;
            EXPECT_EQ(s.GetString("k", "d"), c.asString) << c.what << when;
        };
        {
            KeyValueStore store(dir / "prefs.db");
            c.first(store);
            store.Save();  // the first type is on disk, so the replacement must reach the file too
            c.second(store);
            check(store, " (in memory)");
            store.Save();
        }
        // The store above has closed by now. This unnamed one lives until the whole statement
        // ends, long enough for the reference that check takes.
        check(KeyValueStore(dir / "prefs.db"), " (after reopening)");
    }
}

TEST(KeyValueStore, ValuesSurviveReopeningAndDeletesToo) {
    TemporaryFolder dir;
    // Nothing here creates "sub", so opening the store has to make the missing folder.
    const fs::path file = dir / "sub" / "prefs.db";
    // The length is passed because the string holds a null byte; built from the bare literal it
    // would stop after 5 bytes. The value also covers a two-byte UTF-8 letter.
    const std::string odd("caf\xC3\xA9\0tail", 9);
    {
        KeyValueStore store(file);
        store.SetInt("score_Normal_3", 120);
        store.SetFloat("volume", 0.35f);
        store.SetString("name", odd);
        store.SetString("gone", "x");
        store.Save();
        store.SetInt("unsaved", 9);  // committed when the store closes
        // Like "unsaved", this delete comes after the last Save, so only closing the store can
        // carry it to disk.
        store.DeleteKey("gone");
    }
    {
        KeyValueStore store(file);
        EXPECT_EQ(store.GetInt("score_Normal_3"), 120);
        EXPECT_EQ(store.GetFloat("volume"), 0.35f);
        EXPECT_EQ(store.GetString("name"), odd);
        EXPECT_EQ(store.GetInt("unsaved"), 9);
        EXPECT_FALSE(store.HasKey("gone"));
        EXPECT_EQ(store.GetString("gone", "d"), "d");
        // Clearing and then writing within one session must keep that order on disk: "after"
        // survives, everything older is gone.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("volume"));
        store.SetInt("after", 1);
    }
    KeyValueStore store(file);
    EXPECT_FALSE(store.HasKey("score_Normal_3"));
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_EQ(store.GetInt("after"), 1);
}

TEST(KeyValueStore, ResetDefaultCommitsAndRepoints) {
    TemporaryFolder dir;
    KeyValueStore::ResetDefault(dir / "a.db");
    KeyValueStore::Default().SetInt("x", 1);
    KeyValueStore::ResetDefault(dir / "b.db");
    EXPECT_EQ(KeyValueStore::Default().file(), dir / "b.db");
    EXPECT_FALSE(KeyValueStore::Default().HasKey("x"));
    // Opening a.db directly shows that moving the default store elsewhere committed "x", although
    // nobody called Save.
    EXPECT_EQ(KeyValueStore(dir / "a.db").GetInt("x"), 1);
    // The default store is shared by the whole process, so it is pointed away from this folder
    // before the test ends.
    KeyValueStore::ResetDefault({});
}

// A store file damaged in different ways; only real damage is set aside.
TEST(KeyValueStore, DamagedFileIsSetAsideAndAFreshStoreWorks) {
    std::string garbage(8192, '\0');
    // A fixed seed yields the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (auto& b : garbage) b = static_cast<char>(rng());

    std::string damagedPages;
    {
        TemporaryFolder scratch;
        {
            KeyValueStore store(scratch / "p.db");
            // 2000 values of 40 characters come to 80,000 bytes before keys, so the file reaches
            // far past its first 4096 bytes. The scope then closes the store before the file is
            // copied.
            for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'v'));
        }
        damagedPages = ReadFile(scratch / "p.db");
        // Starts at byte 4296 and overwrites every seventh byte. The first 4096 bytes, with the
        // SQLite header, stay intact, so the damage lies only in what comes after them.
        for (size_t i = 4096 + 200; i < damagedPages.size(); i += 7) damagedPages[i] = static_cast<char>(rng());
    }
    struct Case {
        const char* what;
        std::string bytes;
        bool setAside;
    };
    // An empty file counts as a new database to SQLite, which is why the last row expects nothing
    // to be set aside.
    const Case cases[] = {
        {"random bytes", garbage, true},
        {"text file", "not a database, just some text\n", true},
        {"damaged pages after a sound header", damagedPages, true},
        {"empty file", "", false},
    };
    for (const auto& c : cases) {
        TemporaryFolder dir;
        const fs::path file = dir / "prefs.db";
        WriteFile(file, c.bytes);
        {
            LogCapture log;
            KeyValueStore store(file);
            EXPECT_EQ(log.Contains(LogLevel::Error, "damaged"), c.setAside) << c.what;
            // "key1" was in the store behind the damaged pages, so this also shows that nothing is
            // carried over from a damaged file.
            EXPECT_FALSE(store.HasKey("key1")) << c.what;
            store.SetInt("fresh", 42);
        }
        auto aside = SetAside(dir.path());
        if (c.setAside) {
            // Must be an ASSERT: the next line indexes aside[0].
            ASSERT_EQ(aside.size(), 1u) << c.what;
            EXPECT_EQ(ReadFile(aside[0]), c.bytes) << c.what << ": the damaged file is kept as it was";
        } else {
            EXPECT_TRUE(aside.empty()) << c.what;
        }
        // A new capture, so the error from the first opening does not count. The replacement store
        // has to open without any.
        LogCapture log;
        EXPECT_EQ(KeyValueStore(file).GetInt("fresh"), 42) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << c.what;
    }
}

TEST(KeyValueStore, UnreachableFileIsLeftAloneAndValuesStayInMemory) {
    TemporaryFolder dir;
    const fs::path file = dir / "prefs.db";
    // The child folder makes a removal visible: had the store deleted or replaced what stood at
    // its path, "inside" would be gone.
    fs::create_directories(file / "inside");  // a folder where the file should be
    LogCapture log;
    {
        KeyValueStore store(file);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot open key-value store"));
        store.SetInt("a", 3);
        EXPECT_EQ(store.GetInt("a"), 3);
        // With no file behind the store, Save and the close after it must simply pass.
        store.Save();
    }
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    EXPECT_TRUE(SetAside(dir.path()).empty());
    EXPECT_FALSE(log.Contains("damaged"));
}

TEST(KeyValueStore, NaNIsRefusedAndTheOldValueStays) {
    TemporaryFolder dir;
    LogCapture log;
    {
        KeyValueStore store(dir / "prefs.db");
        store.SetFloat("volume", 0.5f);
        // SQLite turns a NaN into NULL, so storing it would lose the number. The store has to
        // refuse it before the old 0.5 is touched.
        store.SetFloat("volume", std::nanf(""));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "NaN"));
        EXPECT_EQ(store.GetFloat("volume", -1.f), 0.5f);
        store.SetFloat("fresh", std::nanf(""));
        // Refusing must not leave an empty entry behind for a key that had none.
        EXPECT_FALSE(store.HasKey("fresh"));
        store.SetFloat("far", INFINITY);  // SQLite keeps infinities
    }
    KeyValueStore reopened(dir / "prefs.db");
    EXPECT_EQ(reopened.GetFloat("volume", -1.f), 0.5f) << "still there after a restart";
    EXPECT_EQ(reopened.GetFloat("far"), INFINITY);
}

// Runs `check` in a child process without the privilege to bypass file permissions (tests may
// run as root); the child's exit status is the number of failed expectations.
template <class Check>
int WithoutFilePrivileges(Check check) {
    pid_t child = fork();
    if (child == 0) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        // Version 3 of the call takes two of these structs, each with 32 bits of every set. All
        // zero drops every capability, after which even root is held to the mode bits of its own
        // files.
        __user_cap_data_struct none[2] = {};
        if (syscall(SYS_capset, &header, none) != 0) _exit(100);
        // Leaves without running the parent's exit handlers or flushing its copied buffers. 100
        // says the capabilities could not be dropped, 101 below that a signal ended the child;
        // neither can pass for zero failures.
        _exit(check());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

TEST(KeyValueStore, AStoreThatCannotBeWrittenSaysSoWhenOpened) {
    TemporaryFolder dir;
    const fs::path file = dir / "prefs.db";
    {
        KeyValueStore store(file);
        store.SetInt("coins", 40);
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Expectations recorded in the child would be lost with it, so each failed one adds 1 to a
    // count that travels back as the exit status.
    int failures = WithoutFilePrivileges([&] {
        int failed = 0;
        LogCapture log;
        KeyValueStore store(file);
        failed += !log.Contains(LogLevel::Error, "cannot be written");
        failed += store.GetInt("coins") != 40;  // what is there can still be read
        store.SetInt("coins", 41);
        failed += store.GetInt("coins") != 41;
        store.Save();
        // Neither the SetInt nor the Save above may add a second error.
        failed += log.Count(LogLevel::Error) != 1;  // said once, at the open
        return failed;
    });
    EXPECT_EQ(failures, 0);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    LogCapture log;
    KeyValueStore writable(file);
    EXPECT_FALSE(log.Contains("cannot be written")) << "a writable store opens quietly";
    // The 41 lived only in the child's memory; the file still has 40.
    EXPECT_EQ(writable.GetInt("coins"), 40);
}

// --- a writer killed at random moments -----------------------------------------------------------

constexpr int kKeys = 300;

// What commit number `c` writes. Parent and child both run it: the child on the store, the
// parent on a model of what must be there.
template <class Sink>
void WriteCycle(int c, Sink&& sink) {
    // The steps j * 13 run from 0 to 247, so one commit touches 20 different keys. For c = 3 they
    // go from k21 with value 300 to k268 with 319, and the value tells which commit wrote it.
    for (int j = 0; j < 20; ++j) sink.Int("k" + std::to_string((c * 7 + j * 13) % kKeys), c * 100 + j);
    // Has to follow the writes: at c = 50 the deleted k50 is the very key that j = 0 has just
    // written.
    if (c % 10 == 0) sink.Delete("k" + std::to_string(c % kKeys));
    // "t" changes type with every commit, so replacing an int by text and back is tested under
    // kills too.
    if (c % 2) sink.Int("t", c);
    else sink.Text("t", std::to_string(c));
    // Quarters are exact in a float at these sizes, so the check can ask for equality.
    sink.Float("f", static_cast<float>(c) * 0.25f);
    sink.Text("blob", std::string(2000, static_cast<char>('a' + c % 26)));
    // Names the commit. As it is saved together with the rest, the reader can tell from it alone
    // what every other key must hold.
    sink.Int("count", c);
}

struct StoreSink {
    KeyValueStore& store;
    void Int(const std::string& k, int v) { store.SetInt(k, v); }
    void Float(const std::string& k, float v) { store.SetFloat(k, v); }
    void Text(const std::string& k, const std::string& v) { store.SetString(k, v); }
    void Delete(const std::string& k) { store.DeleteKey(k); }
};

// A variant keeps one value per key whatever its type, the same replacement rule the store must
// follow.
struct ModelSink {
    std::map<std::string, std::variant<int, float, std::string>> values;
    void Int(const std::string& k, int v) { values[k] = v; }
    void Float(const std::string& k, float v) { values[k] = v; }
    void Text(const std::string& k, const std::string& v) { values[k] = v; }
    void Delete(const std::string& k) { values.erase(k); }
};

[[noreturn]] void RunWriter(const fs::path& file, int reportFd) {
    // The kernel kills the writer if the test process dies first. The deadline below is a second
    // stop, should the kill not come.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    KeyValueStore store(file);
    // Numbering goes on where the file stands, so cycles run 1, 2, 3 across all rounds and the
    // parent can replay them.
    int c = store.GetInt("count");
    StoreSink sink{store};
    while (std::chrono::steady_clock::now() < deadline) {
        WriteCycle(++c, sink);
        store.Save();
        // Reported only after Save has returned, so a number the parent reads is a commit that
        // must survive.
        if (write(reportFd, &c, sizeof c) != sizeof c) break;
    }
    _exit(0);
}

TEST(KeyValueStoreReliability, KilledWriterKeepsEveryCommittedValue) {
    TemporaryFolder dir;
    const fs::path file = dir / "prefs.db";
    std::mt19937 rng(20240611);
    int committed = 0;  // the last commit the child reported, over all rounds
    for (int round = 0; round < 20; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            RunWriter(file, fds[1]);
        }
        // While the parent held a write end, the read loop below would never see the end of the
        // pipe.
        close(fds[1]);
        // Some rounds die while opening, most in the middle of a commit or between two.
        usleep(static_cast<useconds_t>(rng() % 40000));
        kill(pid, SIGKILL);
        int status = 0;
        // Once reaped, the child is gone with its file locks, and the parent can open the store
        // alone.
        waitpid(pid, &status, 0);
        int reported = 0;
        while (read(fds[0], &reported, sizeof reported) == sizeof reported) committed = std::max(committed, reported);
        close(fds[0]);

        LogCapture log;
        KeyValueStore store(file);
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << "round " << round;
        int count = store.GetInt("count");
        // The child may have finished one more commit without getting to report it.
        ASSERT_GE(count, committed) << "round " << round;
        // Example: 57 was reported, 58 was saved, and the kill came before the report. The file
        // then says 58, which is allowed; 59 is not.
        ASSERT_LE(count, committed + 1) << "round " << round;
        // Takes over an unreported commit, or the next round could end two ahead of the bound.
        committed = count;

        ModelSink model;
        for (int c = 1; c <= count; ++c) WriteCycle(c, model);
        // Goes through all 300 keys, not just the written ones, so a deleted key that comes back
        // is noticed.
        for (int k = 0; k < kKeys; ++k) {
            std::string key = "k" + std::to_string(k);
            auto it = model.values.find(key);
            if (it == model.values.end()) EXPECT_FALSE(store.HasKey(key)) << key << " round " << round;
            else EXPECT_EQ(store.GetInt(key, -1), std::get<int>(it->second)) << key << " round " << round;
        }
        // With count 0 the writer died before its first commit. The model is empty then, and
        // std::get<float> on a newly made entry would throw.
        if (count > 0) {
            EXPECT_EQ(store.GetFloat("f"), std::get<float>(model.values["f"])) << "round " << round;
            EXPECT_EQ(store.GetString("blob"), std::get<std::string>(model.values["blob"])) << "round " << round;
            if (count % 2) EXPECT_EQ(store.GetInt("t", -1), count) << "round " << round;
            else EXPECT_EQ(store.GetString("t"), std::to_string(count)) << "round " << round;
        }
    }
    EXPECT_GT(committed, 20) << "the writer hardly ran; the kills tested little";
}

}  // namespace
}  // namespace engine

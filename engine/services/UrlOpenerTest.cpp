/*
 * Runs tables of addresses through the plain and the secure check, then starts a real child
 * process to see what it receives. The tables use RecordingUrlOpener, so the return value can be
 * compared with what reached Launch without opening anything. The last test writes a small script
 * as the opener program and reads back the arguments the script recorded.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/services/UrlOpener.h"
#include "engine/storage/File.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

TEST(UrlOpener, OpensOnlyWebAddresses) {
    struct Case { const char* url; bool opens; };
    const Case cases[] = {
        {"https://example.org/store?id=1", true},
        {"HTTP://EXAMPLE.ORG", true},
        {"http://user@example.org:8080/a#b", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"ftp://example.org/file", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.org", false},
        {"https://example.org/\nsecond line", false},
        {" https://example.org", false},
    };
    LogCapture log;
    for (const auto& c : cases) {
        RecordingUrlOpener opener;
        EXPECT_EQ(opener.OpenURL(c.url), c.opens) << c.url;
        EXPECT_EQ(opener.opened.size(), c.opens ? 1u : 0u) << c.url;
    }
    // One error for each refused row: 14 cases less the 3 that open. Adding a row that is refused
    // changes this number.
    EXPECT_EQ(log.Count(LogLevel::Error), 11);
}

TEST(UrlOpener, SecureFormOpensHttpsAndPlainHttpOnlyOnThisMachine) {
    struct Case { const char* url; bool opens; };
    const Case cases[] = {
        {"https://example.org/terms", true},
        {"HTTPS://example.org", true},
        {"http://example.org/terms", false},
        {"http://localhost:8080/support", true},
        {"http://LOCALHOST/", true},
        {"http://127.0.0.1:5000/a", true},
        {"http://127.255.3.9/", true},
        {"http://[::1]:9000/", true},
        {"http://localhost.example.org/", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://localhost@example.org/", false},  // the host is example.org
        {"http://128.0.0.1/", false},
        {"http://127.0.0.256/", false},
        {"http://[::2]/", false},
        {"javascript:alert(1)", false},
        {"https://", false},
    };
    LogCapture log;
    for (const auto& c : cases) {
        RecordingUrlOpener opener;
        EXPECT_EQ(opener.OpenSecureURL(c.url), c.opens) << c.url;
        EXPECT_EQ(opener.opened.size(), c.opens ? 1u : 0u) << c.url;
        // Called without `why`, so the check also runs with a null reason pointer.
        EXPECT_EQ(UrlOpener::IsSecurelyOpenable(c.url), c.opens) << c.url;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "only https addresses are opened"));
}

TEST(UrlOpener, HandsTheAddressOverAsOneArgumentWithoutAShell) {
    TemporaryFolder folder;
    auto program = folder / "fake-open";
    // The script writes to a .tmp file and renames it, so once args.txt exists it is complete and
    // the wait loop can't catch it half written.
    auto record = folder / "args.txt";
    // Writes each argument on its own line; a shell reading the address would run `touch`.
    ASSERT_TRUE(File::WriteText(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + record.string() + ".tmp\"\nmv \"" +
                                             record.string() + ".tmp\" \"" + record.string() + "\"\n"));
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    // A shell would split this at ';', expand ${IFS} to white space and run the id command. Passed
    // as one argument, it comes back unchanged on a single line.
    const std::string url = "https://example.org/?q=a;touch${IFS}pwned&x=$(id)";
    {
        SystemUrlOpener opener(program.string());
        ASSERT_TRUE(opener.OpenURL(url));
        // OpenURL returns as soon as the child is started, so the test polls for the record, for
        // at most 10 seconds.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!File::Exists(record) && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    auto text = File::ReadText(record);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, url + "\n");
    EXPECT_FALSE(File::Exists(folder / "pwned"));
    // The child inherits the working directory of the test, so a stray `touch` would leave its
    // file here rather than in the folder.
    EXPECT_FALSE(File::Exists("pwned"));

    LogCapture log;
    // The path contains a slash, so posix_spawnp tries that very file and does not search PATH.
    SystemUrlOpener missing((folder / "no-such-program").string());
    EXPECT_FALSE(missing.OpenURL("https://example.org"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "did not start"));
}

}  // namespace
}  // namespace engine

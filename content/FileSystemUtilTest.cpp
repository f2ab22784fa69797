/*
 * Exercises the file helpers on small trees under the fixture's folder, then the remote probe
 * against a test server and addresses that cannot answer.
 */
#include "content/FileSystemUtil.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/ContentTestSupport.h"
#include "engine/core/Log.h"
#include "engine/storage/File.h"

namespace starcue {
namespace {

namespace fs = std::filesystem;

class FileSystemUtilTest : public testing::ContentTest {
protected:
    testing::ContentServer server;  // outlives the engine, which closes curl's open connections
};

TEST_F(FileSystemUtilTest, PackPathsJoinTheApplicationPathAndTheNameAsTheyAre) {
    // The path need not exist, because the pack path is only joined as text.
    engine::Resources::SetRoot("/data/app/base.apk");
    EXPECT_EQ(FileSystemUtil::GetInstallTimePackPath("week1"), "jar:file:///data/app/base.apk!/assets/week1");
    EXPECT_EQ(FileSystemUtil::GetInstallTimePackPath(""), "jar:file:///data/app/base.apk!/assets/");
}

TEST_F(FileSystemUtilTest, TreeCopiesAndMovesSkipEveryPathHoldingAnExclusion) {
    const fs::path a = folder / "a";
    // Each file's text is its own path. "meta" occurs once in a file name and once in a folder
    // name, so both kinds of match are covered.
    for (const char* file : {"b.meta", "meta/x", "c.txt", "d/e.txt"}) engine::File::WriteText(a / file, file);
    auto copied = FileSystemUtil::CopyDirectory(a, folder / "copy", {"meta"});
    // Directory iteration has no fixed order, so the list is sorted before comparing.
    std::sort(copied.begin(), copied.end());
    EXPECT_EQ(copied, (std::vector<fs::path>{a / "c.txt", a / "d" / "e.txt"}));
    EXPECT_FALSE(fs::exists(folder / "copy" / "b.meta"));
    EXPECT_FALSE(fs::exists(folder / "copy" / "meta" / "x"));

    // The copy left the source whole, so the same tree serves for the move.
    FileSystemUtil::MoveDirectory(a, folder / "moved", {"meta"});
    EXPECT_TRUE(fs::exists(folder / "moved" / "d" / "e.txt"));
    EXPECT_FALSE(fs::exists(a / "c.txt"));
    EXPECT_TRUE(fs::exists(a / "b.meta")) << "excluded files stay";

    engine::LogCapture log;
    EXPECT_TRUE(FileSystemUtil::CopyDirectory(folder / "nowhere", folder / "x").empty());
    FileSystemUtil::CopyFile(folder / "nofile", folder / "y");
    FileSystemUtil::MoveFile(folder / "nofile", folder / "y");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing source directory: "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Source file does not exist: "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "File not found: "));
    EXPECT_EQ(FileSystemUtil::FirstExistingFile({(folder / "none").string(), (folder / "copy/c.txt").string()}),
              (folder / "copy/c.txt").string());
    EXPECT_EQ(FileSystemUtil::FirstExistingFile({}), "");
}

TEST_F(FileSystemUtilTest, ARemoteProbeAnswersWhetherAnyAnswerCame) {
    struct Case {
        std::string url;
        bool exists;
    };
    // The second address uses a loopback port where nothing is expected to listen, so the
    // connection fails.
    const Case cases[] = {{server.Url("/missing"), true},  // a 404 is still an answer
                          {"http://127.0.0.1:1/none", false},
                          {"http://cdn.example/plain-http", false}};
    for (const Case& c : cases) {
        int answers = 0;
        // Starts as the opposite of the expected answer, so the comparison passes only if the
        // callback has set it.
        bool answer = !c.exists;
        FileSystemUtil::IsRemoteFileExist(c.url, [&](bool exists) { ++answers, answer = exists; });
        EXPECT_TRUE(RunUntil([&] { return answers > 0; })) << c.url;
        EXPECT_EQ(answer, c.exists) << c.url;
    }
}

}  // namespace
}  // namespace starcue

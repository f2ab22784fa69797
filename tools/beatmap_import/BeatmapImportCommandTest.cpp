/*
 * Runs the built import tool as a child process and checks what its user gets: the exit status,
 * the error text and the files on disk. RunImport waits for the tool to finish, while StartImport
 * returns at once so that a test can send a signal in the middle of a run. Inputs and outputs live
 * in temporary folders that go away with the test. The stop test puts a shell script in FFmpeg's
 * place and learns from a file the script writes when it is running.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "tools/beatmap_import/BeatmapTestSupport.h"
#include "tools/beatmap_import/ExternalProgram.h"

namespace starcue {
namespace {

namespace fs = std::filesystem;

// The code starts at -1, which no expectation here accepts.
struct CommandResult {
    int code = -1;
    std::string errors;   // what the command wrote to its error output
};

CommandResult RunImport(const std::vector<std::string>& arguments) {
    CommandResult result;
    auto exit = RunProgram(fs::absolute(STARCUE_BEATMAP_IMPORT_EXE), arguments, {},
                           [&](std::string_view line) { result.errors.append(line).append("\n"); });
    // A death by signal becomes 128 plus its number, as shells report it. A crash with signal 11
    // gives 139 and so cannot pass for one of the expected codes 0, 1 and 2.
    result.code = exit.signal ? 128 + exit.signal : exit.code;
    return result;
}

// Both runs write to the same folder without clashing, because the first file is named after the
// title and the second by --name. The test is skipped where the shared beatmaps are not present.
TEST(BeatmapImportCommand, ConvertsARealBeatmap) {
    auto files = test::SharedBeatmaps();
    STARCUE_NEED_SHARED_BEATMAPS(files);
    fs::path input = test::SharedBeatmapFolder() / "reend-of-a-dream-another.osu";
    if (!fs::exists(input)) GTEST_SKIP() << input << " is not in the shared test data";
    test::TempFolder out;

    auto byTitle = RunImport({input.string(), out.path.string()});
    ASSERT_EQ(byTitle.code, 0) << byTitle.errors;
    auto chart = test::ReadJson(out / "re:end of a dream.json");   // named after the title, colon and all
    // The file name is in lower case, but the title inside the chart keeps its capitals.
    EXPECT_EQ(chart["song"]["song"], "Re:End of a Dream");
    EXPECT_EQ(chart["song"]["sections"], 1710);

    // Mixes both ways to give a value, as the next argument and after an equals sign. The blank in
    // "Dream Song" needs no quotes, since the arguments reach the tool as a list.
    auto named = RunImport({input.string(), out.path.string(), "--name", "dream", "--song=Dream Song", "--player-character",
                            "pico", "--opponent-character=mom", "--speed-scale", "2", "--append-to-song-list"});
    ASSERT_EQ(named.code, 0) << named.errors;
    auto renamed = test::ReadJson(out / "dream.json");
    EXPECT_EQ(renamed["song"]["song"], "Dream Song");
    EXPECT_EQ(renamed["song"]["player1"], "pico");
    EXPECT_EQ(renamed["song"]["player2"], "mom");
    // Only the second run asked for the song list, so it holds one line, with the file's name and
    // not the title.
    EXPECT_EQ(test::ReadFile(out / "freeplaySonglist.txt"), "dream\n");
}

// Status 2 stands for a command line that is refused, status 1 for an import that fails on its
// content: the broken beatmap and the unusable name. Messages are matched as parts of the error
// text, so their surroundings may change.
TEST(BeatmapImportCommand, BadInputGetsAClearErrorAndAFailingStatus) {
    test::TempFolder folder;
    // A beatmap that converts, so that the cases using it can fail only because of their other
    // arguments.
    test::WriteFile(folder / "good.osu", test::OsuText("", {"0,500,4,1,0,100,1,0"}, {"0,0,1000,1,0"}));
    test::WriteFile(folder / "broken.osu", test::OsuText("", {"0,500,4"}, {}));
    test::WriteFile(folder / "a-file", "x");
    const std::string good = (folder / "good.osu").string();
    const std::string out = (folder / "out").string();
    struct Case { std::vector<std::string> arguments; int code; const char* message; };
    const Case cases[] = {
        {{}, 2, "INPUT.osu and OUTPUT_FOLDER are both needed"},
        {{good}, 2, "INPUT.osu and OUTPUT_FOLDER are both needed"},
        {{good, out, "extra"}, 2, "unexpected argument \"extra\""},
        {{(folder / "missing.osu").string(), out}, 2, "does not exist"},
        {{folder.path.string(), out}, 2, "is not a file"},
        {{good, (folder / "a-file").string()}, 2, "exists and is not a folder"},
        {{good, out, "--bogus"}, 2, "unknown option --bogus"},
        {{good, out, "--speed-scale", "fast"}, 2, "--speed-scale needs a number above 0"},
        {{good, out, "--speed-scale=-1"}, 2, "--speed-scale needs a number above 0"},
        {{good, out, "--normalise-level", "150"}, 2, "from 0 to 100"},
        {{good, out, "--name"}, 2, "--name needs a value"},
        {{good, out, "--name="}, 2, "--name needs a name that is not empty"},
        {{good, out, "--mix-hit-sounds=yes"}, 2, "--mix-hit-sounds takes no value"},
        {{good, out, "--separate-folder", "--mix-hit-sounds"}, 2, "use them one at a time"},
        {{(folder / "broken.osu").string(), out}, 1, "a timing point with 3 fields"},
        {{good, out, "--name", "../escape"}, 1, "cannot name the chart's files"},
    };
    for (const auto& c : cases) {
        std::string label;
        for (const auto& a : c.arguments) label += a + " ";
        auto result = RunImport(c.arguments);
        EXPECT_EQ(result.code, c.code) << label << "\n" << result.errors;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << label << "\n" << result.errors;
    }
    // Even the cases that got as far as reading a beatmap must not have created the output folder.
    EXPECT_FALSE(fs::exists(folder / "out"));
    // Where "../escape" would lead from the output folder: out/../escape.json is escape.json right
    // here.
    EXPECT_FALSE(fs::exists(folder / "escape.json"));

    EXPECT_EQ(RunImport({"--help"}).code, 0);
}

// Starts the tool without waiting for it; its TMPDIR is `temporary`.
pid_t StartImport(const std::vector<std::string>& arguments, const fs::path& temporary) {
    // These strings own the text that argv points into, so the vector must be complete before the
    // pointers are taken and must stay alive until the spawn. The same holds for environment and
    // envp.
    std::vector<std::string> texts = {fs::absolute(STARCUE_BEATMAP_IMPORT_EXE).string()};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = {"TMPDIR=" + temporary.string()};
    // Copies the environment without its own TMPDIR, since with two entries it would be unclear
    // which one the child reads. The equals sign in the comparison keeps variables that merely
    // begin with the same letters.
    for (char** e = environ; *e; ++e) {
        if (std::string_view(*e).rfind("TMPDIR=", 0) != 0) environment.emplace_back(*e);
    }
    std::vector<char*> envp;
    for (auto& text : environment) envp.push_back(text.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // posix_spawn returns an error number instead of setting errno; any such failure becomes -1
    // for the caller.
    int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return started == 0 ? pid : -1;
}

TEST(BeatmapImportCommand, AStopDuringTheMixEndsFfmpegAndLeavesNothingHalfDone) {
    for (int stop : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(stop));
        test::TempFolder folder;
        test::WriteFile(folder / "beatmap" / "map.osu", test::OsuText("", {"0,500,4,1,1,100,1,0"}, {"0,0,1000,1,0", "0,0,2000,1,0"}));
        test::WriteFile(folder / "beatmap" / "normal-hitnormal.wav", "x");
        // Present before the run and the only file that may be in the music folder after it.
        test::WriteFile(folder / "out" / "music" / "Song_Inst.ogg", "x");
        fs::create_directories(folder / "tmp");
        // An FFmpeg that starts its output, says it runs, and then hangs.
        fs::path started = folder / "ffmpeg.pid";
        // The script takes the argument before -y as its output and strips a leading "file:". It
        // writes its process id under another name and then renames it, so that the test cannot
        // read a half-written number. The exec keeps that id for the sleep, so the id stays valid
        // for the check at the end.
        test::WriteFile(folder / "tools" / "ffmpeg",
                        "#!/bin/sh\nprev=; for a in \"$@\"; do [ \"$a\" = -y ] && out=$prev; prev=$a; done\n"
                        "printf partial > \"${out#file:}\"\necho $$ > " + started.string() + ".part\nmv " + started.string() +
                            ".part " + started.string() + "\nexec sleep 600\n");
        fs::permissions(folder / "tools" / "ffmpeg", fs::perms::owner_all);

        // The tool gets a temporary folder of its own, so that anything it leaves there can be
        // found afterwards.
        pid_t tool = StartImport({(folder / "beatmap" / "map.osu").string(), (folder / "out").string(), "--name", "song",
                                  "--mix-hit-sounds", "--ffmpeg", (folder / "tools" / "ffmpeg").string()}, folder / "tmp");
        // Must stop the test here: kill with an id of -1 would signal every process the user may
        // signal.
        ASSERT_GT(tool, 0);
        // Waits until the FFmpeg stand-in runs (or the tool ended without running it).
        int status = 0;
        // Set inside the loop's condition. With WNOHANG waitpid returns 0 while the tool runs and
        // its id once it has ended, so a tool that fails early ends the wait as well.
        bool ended = false;
        while (!fs::exists(started) && !(ended = ::waitpid(tool, &status, WNOHANG) == tool)) ::usleep(10'000);
        ASSERT_FALSE(ended) << "the tool ended before it ran FFmpeg, status " << status;
        pid_t ffmpeg = std::stoi(test::ReadFile(started));

        ::kill(tool, stop);
        ASSERT_EQ(::waitpid(tool, &status, 0), tool);
        // The tool must die of the signal itself and not exit with a code of its own, so that its
        // parent can tell it was stopped.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == stop) << "status " << status;
        // Signal 0 sends nothing and only asks whether the process exists; ESRCH means it does
        // not. A process that has ended but has not been waited for would still count as existing.
        EXPECT_EQ(::kill(ffmpeg, 0), -1) << "FFmpeg outlived the tool";
        EXPECT_EQ(errno, ESRCH);
        std::vector<std::string> music;
        for (const auto& entry : fs::directory_iterator(folder / "out" / "music")) music.push_back(entry.path().filename().string());
        // Comparing the whole list catches a leftover output and also the loss of the file that
        // was there before.
        EXPECT_EQ(music, std::vector<std::string>{"Song_Inst.ogg"}) << "a partial output was left";
        EXPECT_TRUE(fs::is_empty(folder / "tmp")) << "the filter script was left";
        EXPECT_TRUE(fs::exists(folder / "out" / "song.json")) << "the chart, written before the mix, is kept";
    }
}

}  // namespace
}  // namespace starcue

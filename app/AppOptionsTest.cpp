/*
 * Checks the command-line parser from both sides: one test gives it well-formed lines and compares
 * the stored options, the other feeds it a table of bad lines and looks for the expected message.
 * The parser works on plain strings, so no engine or window is started.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

namespace starcue {
namespace {

TEST(AppOptions, ParsesTheCommandLine) {
    auto r = ParseAppOptions({"--headless", "--frames", "30", "--data-dir", "/tmp/x", "--seed", "42", "--scene", "Start",
                              "--remote-config", "https://config.example.org/starcue.json"});
    // Stops the test on an error, since the options would then be filled only up to the bad word.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    // An empty optional never equals a plain value, so these comparisons also prove that the
    // option was set.
    EXPECT_EQ(r.options.frames, 30);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.scene, "Start");
    EXPECT_EQ(r.options.remoteConfig, "https://config.example.org/starcue.json");
    const AppOptions play = ParseAppOptions({"--song", "neon-ride", "--difficulty", "hell", "--bot"}).options;
    EXPECT_EQ(play.song, "neon-ride");
    EXPECT_EQ(play.difficulty, "hell");
    EXPECT_TRUE(play.bot);
    const AppOptions sized = ParseAppOptions({"--size", "1280x720"}).options;
    EXPECT_EQ(sized.width, 1280);
    EXPECT_EQ(sized.height, 720);
    EXPECT_EQ(ParseAppOptions({"--remote-config", "http://127.0.0.1:8080/c.json"}).options.remoteConfig,
              "http://127.0.0.1:8080/c.json")
        << "plain http to this machine, for local trials";
}

TEST(AppOptions, RejectsBadInput) {
    struct Case { std::vector<std::string> args; const char* error; };
    // Each text is only a part of the message, so the wording around it may change. "-3" and
    // "10x10" parse as numbers and fail on their range, while "1x" fails on the letter left over.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number"},
        {{"--frames", "-3"}, "--frames needs a whole number"},
        {{"--seed", "1x"}, "--seed needs a whole number"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--scene", ""}, "--scene needs a scene name"},
        {{"--song", ""}, "--song needs a song id"},
        {{"--size", "1280"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "10x10"}, "--size needs WIDTHxHEIGHT"},
        {{"--difficulty", "insane"}, "--difficulty needs easy, normal, hard or hell, not 'insane'"},
        {{"--remote-config", "http://config.example.org/c.json"}, "--remote-config needs an https address"},
        {{"--remote-config", "remote_config.json"}, "--remote-config needs an https address"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
    };
    for (const auto& c : cases) {
        auto r = ParseAppOptions(c.args);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.args[0] << ": " << r.error;
    }
}

}  // namespace
}  // namespace starcue

#pragma once
// The game's command line.
#include <optional>
#include <string>
#include <vector>

namespace starcue {

struct AppOptions {
    bool help = false;
    bool headless = false;          // forced headless; otherwise chosen by the display
    std::optional<int> frames;      // stop after this many frames
    std::optional<std::string> dataDir;
    std::optional<unsigned long long> seed;
    std::optional<std::string> screenshot;  // write the last frame as PNG
    std::optional<std::string> scene;       // the first scene; default home in a window, else the stage preview
    // Where the remote configuration is fetched from (https, or http to this machine); without
    // it, "remote_config.json" in the data folder when present.
    std::optional<std::string> remoteConfig;
    // The song to play in its game scene (a catalogue id); without --scene and --song the game
    // plays "tutorial", by itself when headless.
    std::optional<std::string> song;
    std::optional<std::string> difficulty;  // easy, normal, hard or hell
    bool bot = false;                       // the song plays itself
    // The window's size (headless: the screen's), in pixels; default 540 x 960 in a window.
    std::optional<int> width, height;
};

struct ParseResult {
    AppOptions options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseAppOptions(const std::vector<std::string>& args);
std::string AppUsage();

}  // namespace starcue

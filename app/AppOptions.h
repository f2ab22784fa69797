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
};

struct ParseResult {
    AppOptions options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseAppOptions(const std::vector<std::string>& args);
std::string AppUsage();

}  // namespace starcue

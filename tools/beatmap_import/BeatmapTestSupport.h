#pragma once
// Helpers shared by the import tool's tests: scratch folders, small beatmap texts, the shared
// real beatmaps, and tiny WAV files for the mixer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace starcue::test {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    explicit TempFolder(const std::string& label = "starcue-beatmap") {
        std::random_device seed;
        path = fs::temp_directory_path() / (label + "-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    fs::path operator/(const std::string& name) const { return path / name; }

    fs::path path;
};

inline void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline nlohmann::json ReadJson(const fs::path& path) { return nlohmann::json::parse(ReadFile(path)); }

// A minimal beatmap: the header, the given key:value lines under [General], the timing-point
// lines and the hit-object lines.
inline std::string OsuText(const std::string& general, const std::vector<std::string>& timingPoints,
                           const std::vector<std::string>& hitObjects) {
    std::string text = "osu file format v14\n\n[General]\n" + general + "\n[TimingPoints]\n";
    for (const auto& line : timingPoints) text += line + "\n";
    text += "\n[HitObjects]\n";
    for (const auto& line : hitObjects) text += line + "\n";
    return text;
}

// The folder of shared real beatmaps beside the repository, if it is there.
inline fs::path SharedBeatmapFolder() {
    if (const char* source = std::getenv("STARCUE_SOURCE_DIR")) return fs::path(source) / ".." / "shared" / "testdata" / "osu";
    return fs::path(__FILE__).parent_path() / ".." / ".." / ".." / "shared" / "testdata" / "osu";
}

inline std::vector<fs::path> SharedBeatmaps() {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(SharedBeatmapFolder(), error)) {
        if (entry.path().extension() == ".osu") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The tool's own test beatmaps and golden data.
inline fs::path ToolTestData() {
    if (const char* source = std::getenv("STARCUE_SOURCE_DIR")) return fs::path(source) / "tools" / "beatmap_import" / "testdata";
    return fs::path(__FILE__).parent_path() / "testdata";
}

// FNV-1a, 64 bits: enough to notice that a chart changed.
inline uint64_t Digest(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3ull;
    return hash;
}

#define STARCUE_NEED_SHARED_BEATMAPS(files)                                                                \
    if ((files).empty()) GTEST_SKIP() << "no real beatmaps in " << ::starcue::test::SharedBeatmapFolder() \
                                      << " (the shared test data sits beside the repository)"

// A mono 16-bit WAV of a sine tone (or silence with amplitude 0).
inline std::string WavBytes(double seconds, double frequency, double amplitude, int rate = 44100) {
    auto frames = static_cast<uint32_t>(seconds * rate);
    std::string bytes;
    auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    bytes += "RIFF";
    put(36 + frames * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        double v = amplitude * std::sin(2 * M_PI * frequency * i / rate);
        put(static_cast<uint16_t>(static_cast<int16_t>(v * 32000)), 2);
    }
    return bytes;
}

}  // namespace starcue::test

#pragma once
// Turns a read osu! file into the beatmap model: copies its values, maps its game mode and makes
// one note per hit object, each with a key code from a 3x3 keypad grid (maps made for this game,
// source "pulsor") or a random one, never letting three close notes in a row share a key.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "tools/beatmap_import/OsuMapFile.h"
#include "tools/beatmap_import/pulsorBeatMap.h"

namespace starcue {

class OsuMapLoader final : public pulsorBeatMap {
public:
    // Throws BeatmapError when the file cannot be read or holds no usable beatmap.
    static std::unique_ptr<OsuMapLoader> Load(const std::filesystem::path& path, bool readHitObjects);
    // The same for a file read already; `filePath` becomes the model's FilePath.
    static std::unique_ptr<OsuMapLoader> Load(OsuMapFile file, std::string filePath);

    // The last uninherited point at or before the time, else the first point of the list.
    static const OsuTimingPoint& FindUninheritedTimingPoint(int32_t time, const OsuMapFile& file);
    // An integer from [lower, upper) that differs from `previous` (when the range allows one).
    static int32_t DrawKey(int32_t lower, int32_t upper, int32_t previous);
    // Shared by every load of the process, seeded once from the clock's milliseconds.
    static std::mt19937& KeyRandom();

private:
    OsuMapLoader() = default;
    void BuildNotes();
};

}  // namespace starcue

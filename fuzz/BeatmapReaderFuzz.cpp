// Feeds arbitrary bytes to the osu! beatmap reader. A clean BeatmapError is the expected answer
// to bad input; any other exception, a crash or a sanitizer report is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/beatmap_import/OsuMapFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (bool readHitObjects : {true, false}) {
        try {
            auto file = starcue::OsuMapFile::FromText(bytes, readHitObjects);
            for (const auto& object : file.HitObjects) {
                if (!object) __builtin_trap();
            }
        } catch (const starcue::BeatmapError&) {
        }
    }
    return 0;
}

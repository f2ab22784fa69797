#pragma once
// The import tool's entry: made for one osu! beatmap file and one output folder, it turns the
// beatmap into a duel chart (one section per hit object, lanes by horizontal position), saves it
// as JSON and, when asked, renders the beatmap folder's hit sounds into a voices track beside
// the song's instrumental. Every output appears whole or not at all.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Math.h"
#include "tools/beatmap_import/FfmpegAudioMixer.h"
#include "tools/beatmap_import/OsuMapLoader.h"

namespace starcue {

struct ConvertCharacterOptions {
    std::string OpponentCharacter = "gf";   // the chart's player2
    std::string PlayerCharacter = "bf";     // the chart's player1
    float SpeedScale = 1;
    // Write into a new sub-folder "<Name>_<n>" with the plain track names Inst.ogg, Voices.ogg.
    bool SeparateFolder = false;
};

class OsuChartConverter {
public:
    // Loads the beatmap; throws BeatmapError when it cannot be read.
    OsuChartConverter(std::filesystem::path osuFile, std::filesystem::path outputFolder);

    // `song` is the chart's "song" value; `name` the base of messages and file names, which must
    // make one plain file name (std::invalid_argument otherwise, "ARGH!" when it is empty);
    // `normaliseLevel` a percentage. With `mixHitSounds` the instrumental must already lie in the
    // music folder. Returns false, with the reason logged, when no chart could be written or the
    // mix failed; a failed mix leaves the written chart in place.
    bool Convert(const std::string& song, const std::string& name, bool mixHitSounds, int32_t normaliseLevel,
                 const ConvertCharacterOptions& characterOptions);

    static std::string CapitalizeFirst(std::string_view text);   // throws std::invalid_argument("ARGH!") on ""
    int32_t LaneFor(engine::Vector2 position, int32_t hitSound);  // 1 to 4
    static void AppendToSongList(const std::filesystem::path& folder, const std::string& name);

    std::unique_ptr<OsuMapLoader> Beatmap;
    std::filesystem::path OutputFolder;     // replaced by the new sub-folder with SeparateFolder
    std::filesystem::path SourcePath;
    std::string Name;
    int32_t StepsPerSection = 16;
    int32_t LastHitSound = 0;               // memory of the Taiko lane rule
    int32_t LastLane = 0;
    std::string FfmpegProgram = "ffmpeg";   // a path, or a name looked up on PATH
    std::filesystem::path ChartPath;        // the chart written by the last successful Convert
    HitSoundMap HitSounds;                  // the sounds the last Convert recorded, in order

private:
    std::mt19937 random;
};

}  // namespace starcue

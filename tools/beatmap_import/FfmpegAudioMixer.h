#pragma once
// Renders a hit-sound map into a voices track with the FFmpeg program: every sample is laid at
// its time over a silenced copy of the instrumental, then the loudness is evened out in a second
// run. FFmpeg runs as an external process from an argument vector (no shell), every file is
// handed over as an absolute "file:" path, and only samples that the beatmap folder's bank
// listed are accepted. Outputs appear whole or not at all.
#include <cstdint>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace starcue {

struct HitSoundEntry {
    int32_t Time = 0;     // ms
    std::string Sample;   // file name in the beatmap folder
};

// In the order the converter recorded the sounds; times are unique.
using HitSoundMap = std::vector<HitSoundEntry>;

struct FilterScript {
    std::string Text;
    std::vector<std::string> Inputs;   // distinct samples, in input order (input 1 first)
};

class MixError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FfmpegAudioMixer {
public:
    // `program` is an absolute path (FindProgram); `listedSamples` the bank's sample file names.
    FfmpegAudioMixer(std::filesystem::path program, const std::vector<std::string>& listedSamples);

    // Writes voicesFile + "_low.ogg" (the mix) and then voicesFile (normalised). Throws MixError
    // when a sample was not listed or an FFmpeg run fails; what was there before stays as it was.
    void MixHitSounds(const std::filesystem::path& musicFile, const HitSoundMap& hitSounds,
                      const std::filesystem::path& voicesFile, const std::filesystem::path& beatmapFolder,
                      int32_t normaliseLevel) const;
    void Normalize(const std::filesystem::path& file, int32_t normaliseLevel) const;

    // The program to run, as an absolute path: `setting` is a path, or a bare name looked up in
    // the absolute folders of PATH. A program inside the beatmap folder is refused. Throws MixError.
    static std::filesystem::path FindProgram(std::string_view setting, const std::filesystem::path& beatmapFolder);

    // The filter that lays the sounds over the silenced music and evens out the loudness.
    static FilterScript BuildFilterScript(const HitSoundMap& hitSounds, int32_t normaliseLevel);
    // Maps of more sounds than this are mixed in parts of this many, one FFmpeg run each.
    static constexpr std::size_t SoundsPerPart = 256;
    // The filters of those parts, in time order, each over its own inputs (numbered from 0); the
    // time of each part's first sound goes to `starts`.
    static std::vector<FilterScript> BuildPartScripts(const HitSoundMap& hitSounds, std::vector<int64_t>& starts);
    static std::string LevelText(int32_t normaliseLevel);   // 90 gives "0.90"
    static void EchoErrorLine(std::string_view line);        // FFmpeg's messages, to the console

private:
    void CheckSample(const std::filesystem::path& folder, const std::string& sample) const;
    void Run(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder,
             std::string_view what) const;

    std::filesystem::path program;
    std::set<std::string> listedSamples;
};

}  // namespace starcue

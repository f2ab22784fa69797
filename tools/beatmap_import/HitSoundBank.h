#pragma once
// The hit-sound samples of one beatmap folder, recognised by the format's file names (set, dash,
// sound, optional index digits, extension: soft-hitclap2.wav is a soft clap of index 2). Each
// recognised file gets an id, 1 upwards in the order it was found; the converter asks for the
// id of a note's sample set, hit sound and sample index and turns it back into the file name.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace starcue {

class HitSoundBank {
public:
    // Lists the folder's .wav, then .mp3, then .ogg files (each kind in name order). Throws
    // std::filesystem::filesystem_error when the folder cannot be listed; a file that cannot be
    // registered is logged as a warning and skipped.
    static HitSoundBank Load(const std::filesystem::path& folder);

    HitSoundBank() { InitSampleTables(); }

    // The sample id for a timing point's sample set, a note's hit sound and the sample index;
    // 0 when the folder has no such sample. Never fails.
    int32_t GetSampleId(int32_t sampleSet, int32_t hitSound, int32_t sampleIndex) const;
    // The file name an id stands for, "" for 0 or an id the bank never gave.
    std::string SampleFile(int32_t id) const;
    // Every registered file name, id 1 first.
    const std::vector<std::string>& SampleFiles() const { return sampleFiles; }

    void InitSampleTables();

    // set name -> sound name -> sample index -> sample id
    std::map<std::string, std::map<std::string, std::map<int32_t, int32_t>>> samplesByName;

private:
    void Consider(const std::string& fileName);
    bool Register(const std::string& fileName, const std::string& set, const std::string& sound,
                  const std::string& indexDigits);

    std::vector<std::string> sampleFiles;
};

}  // namespace starcue

/*
 * Collects the hit-sound samples of a beatmap folder and finds them again by set, sound and index.
 * Load filters and orders the files, Consider splits each name into its pieces, and Register
 * enters it into a nested table that maps to an id. Ids are positions in the file list counted
 * from 1, which leaves 0 to mean "no sample" in lookups. The first file to claim a place keeps it,
 * so the order of loading decides between rivals.
 */
#include "tools/beatmap_import/HitSoundBank.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <regex>

#include "engine/core/Log.h"

namespace starcue {
namespace {

const std::array<std::string, 4> SetNames = {"default", "normal", "soft", "drum"};
const std::array<std::string, 4> SoundNames = {"hitnormal", "hitwhistle", "hitfinish", "hitclap"};

// Numbers outside 1 to 3 give "default".
const std::string& SetName(int32_t sampleSet) {
    switch (sampleSet) {
        case 1: return SetNames[1];
        case 2: return SetNames[2];
        case 3: return SetNames[3];
        default: return SetNames[0];
    }
}

// Compares whole values, not bits: 8 is hitclap, but a combination such as 2 + 8 = 10 falls back
// to hitnormal.
const std::string& SoundName(int32_t hitSound) {
    switch (hitSound) {
        case 2: return SoundNames[1];
        case 4: return SoundNames[2];
        case 8: return SoundNames[3];
        default: return SoundNames[0];
    }
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Searches anywhere in the name and returns the first group, or an empty string when nothing
// matches.
std::string Capture(const std::string& name, const std::regex& pattern) {
    std::smatch match;
    return std::regex_search(name, match, pattern) ? match[1].str() : std::string();
}

std::string LowerExtension(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace

// Indexing creates an empty table for each pair of set and sound. Register only looks pairs up and
// never adds one, so these sixteen are the only ones it can fill.
void HitSoundBank::InitSampleTables() {
    samplesByName.clear();
    for (const auto& set : SetNames) {
        for (const auto& sound : SoundNames) samplesByName[set][sound];
    }
}

HitSoundBank HitSoundBank::Load(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // Kinds are registered in this order and names sorted within each, so ids do not depend on the
    // directory's order, and soft-hitclap.wav wins over soft-hitclap.ogg.
    std::array<std::vector<std::string>, 3> byKind;   // wav, mp3, ogg
    // Resolved once, so that it can be compared with the resolved parent of each entry even if the
    // folder itself is reached through a link.
    const fs::path home = fs::weakly_canonical(fs::absolute(folder));
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string extension = LowerExtension(entry.path());
        int kind = extension == ".wav" ? 0 : extension == ".mp3" ? 1 : extension == ".ogg" ? 2 : -1;
        if (kind < 0) continue;
        std::error_code error;
        // The samples end up in the mix: a link would let a beatmap folder feed any file into it.
        if (entry.is_symlink(error)) {
            engine::Log::Warning("hit-sound sample " + entry.path().filename().string() + " is a symbolic link; not used");
            continue;
        }
        if (!entry.is_regular_file(error)) continue;
        if (fs::weakly_canonical(entry.path(), error).parent_path() != home) {
            engine::Log::Warning("hit-sound sample " + entry.path().filename().string() + " lies outside the beatmap folder; not used");
            continue;
        }
        byKind[kind].push_back(entry.path().filename().string());
    }

    HitSoundBank bank;
    for (auto& names : byKind) {
        std::sort(names.begin(), names.end());
        for (const auto& name : names) {
            // Caught per file, so one bad name costs only that sample and not the whole bank.
            try {
                bank.Consider(name);
            } catch (const std::exception& e) {
                engine::Log::Warning("cannot read sample file " + name + ": " + e.what());
            }
        }
    }
    return bank;
}

void HitSoundBank::Consider(const std::string& name) {
    // The bracket at the end is a class of single characters, so it takes any one of them after
    // the dot; the listing has already kept only .wav, .mp3 and .ogg files.
    static const std::regex numberedSet(R"(([A-Za-z]+)\-[A-Za-z]+[0-9]+\.[mp3|wav|ogg])");
    static const std::regex plainSet(R"(([A-Za-z]+)\-[A-Za-z]+\.[mp3|wav|ogg])");
    static const std::regex numberedIndex(R"([A-Za-z]+\-[A-Za-z]+([0-9]+)\.[mp3|wav|ogg])");
    static const std::regex numberedSound(R"([A-Za-z]+\-([A-Za-z]+)[0-9]+\.[mp3|wav|ogg])");
    static const std::regex plainSound(R"([A-Za-z]+\-([A-Za-z]+)\.[mp3|wav|ogg])");

    // For soft-hitclap2.wav these give "soft", "2" and "hitclap". For soft-hitclap.wav all three
    // are empty, and the plain patterns supply set and sound while the digits stay empty.
    std::string set = Capture(name, numberedSet);
    std::string digits = Capture(name, numberedIndex);
    std::string sound = Capture(name, numberedSound);
    if (IsBlank(set)) {
        set = Capture(name, plainSet);
        if (IsBlank(set)) return;   // not a sample
        sound = Capture(name, plainSound);
    }
    if (sound == "sliderslide") return;
    if (!Register(name, set, sound, digits)) engine::Log::Warning("Error loading sample: " + name);
}

bool HitSoundBank::Register(const std::string& fileName, const std::string& set, const std::string& sound,
                            const std::string& indexDigits) {
    int64_t index = 1;   // a name without digits is index 1
    if (!indexDigits.empty()) {
        // Ten digits fit in 64 bits, so stoll cannot overflow; 3000000000 gets this far and is
        // then refused by the 32-bit limit.
        if (indexDigits.size() > 10) return false;
        index = std::stoll(indexDigits);
        if (index > INT32_MAX) return false;
    }
    auto setTable = samplesByName.find(set);
    if (setTable == samplesByName.end()) return false;
    auto soundTable = setTable->second.find(sound);
    if (soundTable == setTable->second.end()) return false;
    // Taken before the file is added, so it equals the position the name will have, counted from
    // 1. A refused file leaves the list unchanged and its number goes to the next one.
    auto id = static_cast<int32_t>(sampleFiles.size() + 1);
    // A second file for the same set, sound and index (soft-hitclap.wav beside soft-hitclap1.wav)
    // would hide the first one; it is refused instead.
    if (!soundTable->second.emplace(static_cast<int32_t>(index), id).second) return false;
    sampleFiles.push_back(fileName);
    return true;
}

// Set 2, sound 8 and index 1 find soft-hitclap.wav. The index must match exactly; there is no
// fallback to another index or set. With the four sets in the table, set 4 and above return 0 at
// once instead of being read as "default".
int32_t HitSoundBank::GetSampleId(int32_t sampleSet, int32_t hitSound, int32_t sampleIndex) const {
    if (sampleSet >= static_cast<int32_t>(samplesByName.size())) return 0;
    auto setTable = samplesByName.find(SetName(sampleSet));
    if (setTable == samplesByName.end()) return 0;
    auto soundTable = setTable->second.find(SoundName(hitSound));
    if (soundTable == setTable->second.end()) return 0;
    auto id = soundTable->second.find(sampleIndex);
    return id == soundTable->second.end() ? 0 : id->second;
}

// The inverse of GetSampleId; 0 and ids beyond the list give an empty name.
std::string HitSoundBank::SampleFile(int32_t id) const {
    if (id < 1 || static_cast<std::size_t>(id) > sampleFiles.size()) return {};
    return sampleFiles[static_cast<std::size_t>(id) - 1];
}

}  // namespace starcue

#include "tools/beatmap_import/OsuChartConverter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <fstream>
#include <map>
#include <tuple>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "tools/beatmap_import/DuelChartWriter.h"
#include "tools/beatmap_import/HitSoundBank.h"
#include "tools/beatmap_import/TextCase.h"

namespace starcue {
namespace {

namespace fs = std::filesystem;

// One path component: no separator, no control character, not "." or "..".
bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || u < 0x20 || u == 0x7F;
    });
}

std::string FloatText(float value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

// The decimal texts of the local year, day of the month and second, joined.
uint32_t ClockSeed() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string digits = std::to_string(local.tm_year + 1900) + std::to_string(local.tm_mday) + std::to_string(local.tm_sec);
    return static_cast<uint32_t>(std::stoul(digits));
}

// Keys are whole milliseconds and unique: a taken key moves up to the next free one. The links
// from each taken key towards the next free one are shortened as they are followed, so that many
// sounds at one time do not cost a scan each.
class HitSoundRecorder {
public:
    explicit HitSoundRecorder(const HitSoundBank& bank_) : bank(bank_) {}

    void Record(const Decimal& time, const OsuTimingPoint& point, int32_t hitSound) {
        const std::string& sample = SampleFor(point.SampleSet, hitSound, point.SampleIndex);
        if (sample.empty()) return;   // the folder has no sample for this sound
        int64_t key = FreeKeyFrom(time.ToInt32());
        if (key > INT32_MAX) throw std::runtime_error("no free hit-sound time after " + time.ToString() + " ms");
        nextFree[key] = key + 1;
        map.push_back({static_cast<int32_t>(key), sample});
    }

    HitSoundMap map;

private:
    // A beatmap uses a handful of set, sound and index combinations, each asked for again and again.
    const std::string& SampleFor(int32_t sampleSet, int32_t hitSound, int32_t sampleIndex) {
        auto key = std::make_tuple(sampleSet, hitSound, sampleIndex);
        if (cached && cachedKey == key) return cachedSample;
        auto [it, added] = samples.try_emplace(key);
        if (added) it->second = bank.SampleFile(bank.GetSampleId(sampleSet, hitSound, sampleIndex));
        cached = true;
        cachedKey = key;
        cachedSample = it->second;
        return cachedSample;
    }

    int64_t FreeKeyFrom(int64_t key) {
        std::vector<int64_t> visited;
        for (auto it = nextFree.find(key); it != nextFree.end(); it = nextFree.find(key)) {
            visited.push_back(key);
            key = it->second;
        }
        for (int64_t taken : visited) nextFree[taken] = key;
        return key;
    }

    const HitSoundBank& bank;
    std::unordered_map<int64_t, int64_t> nextFree;
    std::map<std::tuple<int32_t, int32_t, int32_t>, std::string> samples;
    bool cached = false;
    std::tuple<int32_t, int32_t, int32_t> cachedKey;
    std::string cachedSample;
};

// A folder "<title>_<n>" that did not exist before, n from 0 to 999 starting at a random one.
fs::path CreateFreshFolder(const fs::path& parent, const std::string& title, std::mt19937& random) {
    int first = std::uniform_int_distribution<int>(0, 999)(random);
    for (int i = 0; i < 1000; ++i) {
        fs::path folder = parent / (title + "_" + std::to_string((first + i) % 1000));
        std::error_code error;
        if (fs::create_directory(folder, error)) return folder;
        if (error && error != std::errc::file_exists) throw fs::filesystem_error("cannot create folder", folder, error);
    }
    throw std::runtime_error("every folder " + (parent / (title + "_0..999")).string() + " exists already");
}

}  // namespace

OsuChartConverter::OsuChartConverter(std::filesystem::path osuFile, std::filesystem::path outputFolder)
    : Beatmap(OsuMapLoader::Load(osuFile, true)), OutputFolder(std::move(outputFolder)), SourcePath(std::move(osuFile)) {}

std::string OsuChartConverter::CapitalizeFirst(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("ARGH!");
    return UpperFirst(text);
}

int32_t OsuChartConverter::LaneFor(engine::Vector2 position, int32_t hitSound) {
    if (Beatmap && Beatmap->Osu_Gamemode == OsuGameMode::Taiko) {
        // A run of the same sound stays on one lane; a new sound draws one: claps on the right
        // pair, plain hits on the left pair, every other sound anywhere.
        if (hitSound == LastHitSound && LastLane != 0) return LastLane;
        std::uniform_int_distribution<int32_t> draw(hitSound == 8 ? 3 : 1, hitSound == 0 ? 2 : 4);
        LastLane = draw(random);
        LastHitSound = hitSound;
        return LastLane;
    }
    // Columns 96 units wide; the playfield's first two share lane 1, everything right of 384 is lane 4.
    float column = std::isfinite(position.x) ? std::floor(position.x / 96.f) : 1.f;
    return static_cast<int32_t>(std::clamp(column, 1.f, 4.f));
}

void OsuChartConverter::AppendToSongList(const std::filesystem::path& folder, const std::string& name) {
    fs::path list = folder / "freeplaySonglist.txt";
    std::ofstream out(list, std::ios::app | std::ios::binary);
    out << name << '\n';
    out.close();
    if (!out) throw std::runtime_error("cannot append to " + list.string());
}

bool OsuChartConverter::Convert(const std::string& song, const std::string& name, bool mixHitSounds,
                                int32_t normaliseLevel, const ConvertCharacterOptions& characterOptions) {
    Name = name;
    std::string title = CapitalizeFirst(name);
    if (!IsPlainFileName(title)) {
        throw std::invalid_argument("the name \"" + name + "\" cannot name the chart's files: it must be one file name, "
                                    "without separators or control characters, and not \".\" or \"..\"");
    }
    if (!Beatmap) {
        engine::Log::Error("Error while converting " + title + " : Beatmap is null");
        return false;
    }

    try {
        random.seed(ClockSeed());
        fs::path beatmapFolder = fs::absolute(SourcePath).parent_path();
        HitSoundBank bank = HitSoundBank::Load(beatmapFolder);

        DuelChartData chart;
        chart.song = song;
        chart.speed = characterOptions.SpeedScale * std::clamp(Beatmap->OverallDifficulty / 3.f, 1.f, 3.f);
        chart.player2 = characterOptions.OpponentCharacter;
        chart.player1 = characterOptions.PlayerCharacter;
        // BPM holds a beat length in ms; a beatmap whose beat length is not above 0 has no tempo.
        if (!(Beatmap->BPM > 0)) {
            throw std::runtime_error("the beatmap's beat length of " + FloatText(Beatmap->BPM) +
                                     " ms gives no tempo: it must be above 0");
        }
        // 60000 / BPM rather than 1000 / BPM x 60: dividing last keeps
        // an exact half exact, so that it goes to the even neighbour (960 ms is 62.5 bpm, so 62).
        int32_t bpm = (Decimal(60000) / Decimal::FromFloat(Beatmap->BPM)).RoundToInt32();
        auto newSection = [&] {
            Note section;
            section.lengthInSteps = StepsPerSection;
            section.bpm = bpm;
            section.mustHitSection = true;
            return section;
        };

        // An empty section first, then one section per note with the note as its one entry. The
        // sections are made as the writer asks for them: only the lanes are kept (drawn once, as
        // Taiko draws them at random).
        const std::vector<BeatmapNote>& notes = Beatmap->HitObjects;
        std::vector<int32_t> lanes;
        lanes.reserve(notes.size());
        engine::Log::Info("Converting " + title + " with " + std::to_string(notes.size()) + " hitobjects");
        HitSoundRecorder sounds(bank);
        for (const BeatmapNote& note : notes) {
            lanes.push_back(LaneFor(note.Position, note.HitSound));
            sounds.Record(note.StartTime, Beatmap->TimingPointAt(note.StartTime.ToInt64(), true), note.HitSound);
            if (note.IsHold()) sounds.Record(note.EndTime(), Beatmap->TimingPointAt(note.EndTime().ToInt64(), true), note.HitSound);
        }
        const Note blank = newSection();
        Note section = blank;
        section.sectionNotes.Add({});
        auto makeSection = [&](std::size_t index) -> const Note& {
            if (index == 0) return blank;
            const BeatmapNote& note = notes[index - 1];
            section.sectionNotes.entries[0] = {note.StartTime, lanes[index - 1], note.IsHold() ? note.Length : Decimal()};
            return section;
        };
        HitSounds = sounds.map;
        bool mixing = mixHitSounds && !sounds.map.empty();
        chart.needsVoices = mixing;

        // Everything the mix needs is checked before anything is written.
        fs::path output = fs::absolute(OutputFolder);
        fs::path ffmpeg;
        if (mixing) {
            if (characterOptions.SeparateFolder) {
                throw MixError("cannot mix the hit sounds into a new separate folder: the instrumental Inst.ogg "
                               "it needs cannot be there yet");
            }
            ffmpeg = FfmpegAudioMixer::FindProgram(FfmpegProgram, beatmapFolder);
            fs::path instrumental = output / "music" / (title + "_Inst.ogg");
            if (!fs::is_regular_file(instrumental)) {
                throw MixError("the instrumental " + instrumental.string() + " that the mix lays the hit sounds over does not exist");
            }
        }

        fs::path musicFolder = output / "music";
        std::string instrumentalName = title + "_Inst.ogg";
        std::string voicesName = title + "_Voices.ogg";
        fs::create_directories(output);
        if (characterOptions.SeparateFolder) {
            output = CreateFreshFolder(output, title, random);
            OutputFolder /= output.filename();
            musicFolder = output;
            instrumentalName = "Inst.ogg";
            voicesName = "Voices.ogg";
        }

        fs::path chartPath = output / (ToLowerText(title) + ".json");
        if (!DuelChartWriter(std::move(chart), notes.size() + 1, makeSection).Save(chartPath)) return false;
        ChartPath = chartPath;

        if (mixing) {
            FfmpegAudioMixer mixer(ffmpeg, bank.SampleFiles());
            mixer.MixHitSounds(musicFolder / instrumentalName, sounds.map, musicFolder / voicesName, beatmapFolder,
                               normaliseLevel);
        }
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("Error while converting " + title + " : " + e.what());
        return false;
    }
}

}  // namespace starcue

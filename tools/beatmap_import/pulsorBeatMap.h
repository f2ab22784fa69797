#pragma once
// The game-side beatmap model that the import tool converts from: descriptive and difficulty
// values, the timing points and one note per parsed hit object. Times are exact decimals in ms.
// The model owns its notes and the parsed file they came from; notes point into that file, so a
// model is neither copied nor moved once built.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "tools/beatmap_import/Decimal.h"
#include "tools/beatmap_import/OsuMapFile.h"

namespace starcue {

enum class OsuGameMode { Standard = 0, Mania = 1, CTB = 2, Taiko = 3 };

// The two kinds of note: a single hit, or a note with a length (sliders, spinners, hold notes).
enum class NoteKind : uint8_t { OsuHitNote, OsuHoldNote };

// A note of the model, a plain value of 88 bytes. Hits keep Length, Repeats and their end at 0.
struct BeatmapNote {
    bool IsHold() const { return Kind == NoteKind::OsuHoldNote; }
    Decimal EndTime() const { return endTime.IsZero() ? StartTime : endTime; }
    void SetEndTime(const Decimal& value) { endTime = value; }   // 0 means none

    Decimal StartTime;                           // ms
    Decimal Length;                              // ms, holds only
    int32_t Key = 0;                             // key code, 97 to 105
    engine::Vector2 Position;
    int32_t HitSound = 0;
    float BeatLength = 0;                        // ms per beat of the uninherited point in force
    int32_t Repeats = 0;                         // sliders only
    NoteKind Kind = NoteKind::OsuHitNote;
    bool NewCombo = false;
    const OsuHitObject* SourceObject = nullptr;  // owned by the model's parsed file

private:
    Decimal endTime;
};

class pulsorBeatMap {
public:
    pulsorBeatMap() = default;
    pulsorBeatMap(const pulsorBeatMap&) = delete;
    pulsorBeatMap& operator=(const pulsorBeatMap&) = delete;
    virtual ~pulsorBeatMap() = default;

    float CircleSize() const { return cs > CircleSizeBase ? cs : CircleSizeBase; }
    void SetCircleSize(float value) { cs = value; }
    int32_t Timing300() const { return 0; }
    int32_t Timing100() const { return 0; }
    int32_t Timing50() const { return 0; }

    // With `sampleLookup` the answer is the first point (or at time 0 a fresh uninherited copy
    // of it with beat length -100); without, the last point at or before the time whose beat
    // length is not negative, else the first point. An empty list gives a default point.
    OsuTimingPoint TimingPointAt(int64_t time, bool sampleLookup) const;
    std::optional<OsuTimingPoint> LatestTimingPointAt(int64_t time) const;
    std::optional<OsuTimingPoint> NextInheritedTimingPoint(int64_t time) const;
    std::optional<OsuTimingPoint> FollowingTimingPoint(int64_t time) const;

    // The parsed file the notes came from; none on a model not made by the loader.
    const OsuMapFile* SourceFile() const { return sourceFile.get(); }

    int32_t Id = 0;
    std::string Title;
    std::string Artist;
    std::string Creator;
    std::string Version;
    std::vector<std::string> Tags;
    float BPM = 0;   // a beat length in ms, not beats per minute
    int64_t MSPB = 0;
    std::vector<BeatmapNote> HitObjects;
    std::string SongPath;
    float HPDrainRate = 0;
    float OverallDifficulty = 0;
    float ApproachRate = 0;
    std::string Background;
    std::string Video;
    int64_t VideoStartUp = 0;   // ms
    int32_t SleepTime = 0;      // ms
    std::optional<std::vector<OsuBreakPeriod>> Breaks;
    std::vector<OsuTimingPoint> TimingPoints;
    int32_t osuBeatmapType = 0;
    float SliderMultiplier = 0;
    float CircleSizeBase = 3;
    float cs = 0;
    OsuGameMode Osu_Gamemode = OsuGameMode::Standard;
    std::string FilePath;

protected:
    std::unique_ptr<OsuMapFile> sourceFile;
};

}  // namespace starcue

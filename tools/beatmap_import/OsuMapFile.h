#pragma once
// One osu! beatmap file read into plain records: the key:value sections, the background, video
// and breaks of the events, the timing points and the hit objects. Nothing is interpreted beyond
// what the loader needs. Constructing the record is reading the file: it either returns a filled
// record or throws BeatmapError, never a half-read one.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace starcue {

// A beatmap that cannot be read or loaded. The message names the file and, where there is one,
// the line that stopped the read.
class BeatmapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class OsuCurveType { NONE = 0, BREZIER = 1, CATMULL = 2, LINEAR = 3, PASSTHROUGH = 4, LONGNOTE = 5 };

struct OsuTimingPoint {
    int32_t Time = 0;        // ms
    float BeatLength = 0;    // ms per beat; inherited points hold -100 / velocity multiplier
    int32_t Meter = 0;
    int32_t SampleSet = 0;
    int32_t SampleIndex = 0;
    int32_t Volume = 0;
    bool Uninherited = false;
    bool Effects = false;
};

struct OsuCurvePoint {
    engine::Vector2 Position;
};

struct OsuBreakPeriod {
    int64_t StartTime = 0;   // ms
    int64_t EndTime = 0;
};

// The kind of a parsed hit object, so that readers need no type tests.
enum class OsuHitObjectKind : uint8_t { Circle, Slider, Spinner };

class OsuHitObject {
public:
    virtual ~OsuHitObject() = default;
    OsuHitObjectKind Kind() const { return kind; }

    engine::Vector2 Position;   // playfield units
    int32_t Time = 0;           // ms
    int32_t HitSound = 0;       // the format's hit-sound bits
    bool NewCombo = false;

protected:
    explicit OsuHitObject(OsuHitObjectKind kind_) : kind(kind_) {}

private:
    OsuHitObjectKind kind;
};

class OsuHitCircle final : public OsuHitObject {
public:
    OsuHitCircle() : OsuHitObject(OsuHitObjectKind::Circle) {}
};

// A slider, or a mania hold note (curve type LONGNOTE).
class OsuSlider final : public OsuHitObject {
public:
    OsuSlider() : OsuHitObject(OsuHitObjectKind::Slider) {}
    static OsuCurveType ParseCurveType(std::string_view text);

    OsuCurveType CurveType = OsuCurveType::NONE;
    std::vector<OsuCurvePoint> CurvePoints;
    int32_t Repeats = 0;
    float PixelLength = 0;
    // A copy of the point in force when the slider was read: the list may still grow and is
    // sorted once the file is read, so a reference into it would not stay valid.
    OsuTimingPoint TimingPoint;
    int64_t EndTime = 0;        // ms, hold notes only
};

class OsuSpinner final : public OsuHitObject {
public:
    OsuSpinner() : OsuHitObject(OsuHitObjectKind::Spinner) {}
    int32_t EndTime = 0;        // ms
};

class OsuMapFile {
public:
    OsuMapFile(const std::filesystem::path& path, bool readHitObjects);
    // The same read on a file's bytes already in memory; `name` only labels error messages.
    static OsuMapFile FromText(std::string_view bytes, bool readHitObjects, std::string_view name = "beatmap");

    std::optional<std::string> FormatVersion;
    std::optional<std::string> AudioFilename;
    int32_t AudioLeadIn = 0;
    int32_t Mode = 0;           // 0 standard, 1 taiko, 2 catch, 3 mania
    std::optional<std::string> Title;
    std::optional<std::string> Artist;
    std::optional<std::string> Creator;
    std::optional<std::string> Version;   // the difficulty name
    std::optional<std::string> Source;
    std::vector<std::string> Tags;
    float HPDrainRate = 0;
    float CircleSize = 0;
    float OverallDifficulty = 0;
    float ApproachRate = 0;
    float SliderMultiplier = 0;
    float SliderTickRate = 0;
    std::optional<std::string> BackgroundFile;
    std::optional<std::string> VideoFile;
    int64_t VideoOffset = 0;    // ms
    std::vector<OsuBreakPeriod> Breaks;
    std::vector<OsuTimingPoint> TimingPoints;                // sorted by time, ties in file order
    std::vector<std::unique_ptr<OsuHitObject>> HitObjects;   // sorted by time, ties in file order
    bool ReadHitObjects = true;

private:
    explicit OsuMapFile(bool readHitObjects) : ReadHitObjects(readHitObjects) {}
};

}  // namespace starcue

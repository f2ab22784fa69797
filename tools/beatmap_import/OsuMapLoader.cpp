#include "tools/beatmap_import/OsuMapLoader.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tools/beatmap_import/OsuFileParser.h"

namespace starcue {
namespace {

constexpr int32_t FirstKey = 97;   // key codes 97 to 105 stand for the keypad digits 1 to 9
constexpr int32_t EndKey = 106;
constexpr int32_t CloseMs = 150;
constexpr int32_t CloseSpinnerMs = 2;

// The keypad digit of a playfield position: 7 8 9 on top, 1 2 3 at the bottom. The exact
// middle lines (x 426, y 320) and coordinates that are no number count as the centre, 5.
int32_t GridDigit(engine::Vector2 p) {
    int column = p.x < 213 ? 0 : p.x < 426 ? 1 : p.x > 426 ? 2 : -1;
    int row = p.y < 160 ? 0 : p.y < 320 ? 1 : p.y > 320 ? 2 : -1;
    if (column < 0 || row < 0) return 5;
    static constexpr int32_t digits[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
    return digits[row][column];
}

// Slider length in ms: pixels x repeats / (multiplier x 100 x velocity) beats of the beat length
// in force, truncated and made positive; the velocity of an inherited point b is |100 / b|.
// Divided once, last, so that a length of exactly whole milliseconds stays whole: 280 / 120 x 420
// divided first is 979.999... and would truncate to 979 instead of 980.
Decimal SliderDuration(const OsuSlider& slider, OsuMapFile& file, const OsuTimingPoint& uninherited) {
    if (file.SliderMultiplier == 0) file.SliderMultiplier = 1;
    Decimal numerator = Decimal::FromFloat(slider.PixelLength) * Decimal(slider.Repeats) *
                        Decimal::FromFloat(uninherited.BeatLength);
    Decimal denominator = Decimal::FromFloat(file.SliderMultiplier) * Decimal(100);
    if (float b = slider.TimingPoint.BeatLength; b < 0) {
        numerator = numerator * Decimal::FromFloat(b).Abs();
        denominator = denominator * Decimal(100);
    }
    return Decimal((numerator / denominator).ToInt64()).Abs();
}

// The inputs of the last slider length worked out and its result: hold notes and runs of sliders
// mostly repeat them, and the exact arithmetic is worth doing once per distinct set. The floats
// are compared by their bits, so that only the very same inputs share a result.
class SliderDurations {
public:
    Decimal For(const OsuSlider& slider, OsuMapFile& file, const OsuTimingPoint& uninherited) {
        Key key{std::bit_cast<uint32_t>(slider.PixelLength), slider.Repeats, std::bit_cast<uint32_t>(uninherited.BeatLength),
                std::bit_cast<uint32_t>(slider.TimingPoint.BeatLength), std::bit_cast<uint32_t>(file.SliderMultiplier)};
        if (!known || !(key == last)) {
            value = SliderDuration(slider, file, uninherited);
            // The multiplier may have been set to 1 just now.
            key.multiplier = std::bit_cast<uint32_t>(file.SliderMultiplier);
            last = key;
            known = true;
        }
        return value;
    }

private:
    struct Key {
        uint32_t pixelLength;
        int32_t repeats;
        uint32_t beatLength, pointBeatLength, multiplier;
        bool operator==(const Key&) const = default;
    };
    Key last{};
    Decimal value;
    bool known = false;
};

bool AreClose(const BeatmapNote& last, const BeatmapNote& next, int32_t threshold) {
    if (last.IsHold()) return next.StartTime - last.EndTime() < Decimal(threshold);
    return (next.StartTime - last.StartTime).Abs() < Decimal(threshold);
}

// The model's paths start with a slash. Built by appending: g++ 12 at -O3 warns wrongly about
// "/" + a temporary string.
std::string Rooted(const std::optional<std::string>& name) {
    std::string path(1, '/');
    if (name) path += *name;
    return path;
}

}  // namespace

std::mt19937& OsuMapLoader::KeyRandom() {
    static std::mt19937 random([] {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
    }());
    return random;
}

int32_t OsuMapLoader::DrawKey(int32_t lower, int32_t upper, int32_t previous) {
    if (upper <= lower) throw std::invalid_argument("DrawKey needs a range that is not empty");
    if (upper - lower == 1) return lower;
    std::uniform_int_distribution<int32_t> draw(lower, upper - 1);
    int32_t key;
    do {
        key = draw(KeyRandom());
    } while (key == previous);
    return key;
}

const OsuTimingPoint& OsuMapLoader::FindUninheritedTimingPoint(int32_t time, const OsuMapFile& file) {
    const auto& points = file.TimingPoints;
    if (points.empty()) throw BeatmapError("cannot look up a timing point: the beatmap has none");
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        if (it->Time <= time && it->Uninherited) return *it;
    }
    return points.front();
}

std::unique_ptr<OsuMapLoader> OsuMapLoader::Load(const std::filesystem::path& path, bool readHitObjects) {
    return Load(OsuMapFile(path, readHitObjects), path.string());
}

std::unique_ptr<OsuMapLoader> OsuMapLoader::Load(OsuMapFile parsed, std::string filePath) {
    auto fail = [&](const std::string& why) { throw BeatmapError("cannot load beatmap " + filePath + ": " + why); };
    std::unique_ptr<OsuMapLoader> map(new OsuMapLoader());
    map->sourceFile = std::make_unique<OsuMapFile>(std::move(parsed));
    OsuMapFile& file = *map->sourceFile;

    map->Title = file.Title.value_or("");
    map->Artist = file.Artist.value_or("");
    map->Creator = file.Creator.value_or("");
    map->Version = file.Version.value_or("");
    map->Tags = file.Tags;
    map->SongPath = Rooted(file.AudioFilename);
    map->HPDrainRate = file.HPDrainRate;
    map->OverallDifficulty = file.OverallDifficulty;
    map->ApproachRate = file.ApproachRate;
    map->Background = Rooted(file.BackgroundFile);
    map->Video = Rooted(file.VideoFile);
    map->VideoStartUp = file.VideoOffset;
    map->SleepTime = 0;
    map->TimingPoints = file.TimingPoints;
    map->osuBeatmapType = file.Mode;
    map->SliderMultiplier = file.SliderMultiplier;
    map->cs = file.CircleSize;
    map->Osu_Gamemode = file.Mode == 1   ? OsuGameMode::Taiko
                        : file.Mode == 2 ? OsuGameMode::CTB
                        : file.Mode == 3 ? OsuGameMode::Mania
                                         : OsuGameMode::Standard;
    map->FilePath = filePath;

    if (file.TimingPoints.empty()) fail("it has no timing point");
    map->BPM = file.TimingPoints.front().BeatLength;
    std::string version = file.FormatVersion.value_or("14");
    if (!OsuFileParser::TryParseInt(version)) fail("its format version " + version + " is not a 32-bit number");

    if (file.HitObjects.empty()) {
        auto placeholder = std::make_unique<OsuHitCircle>();
        placeholder->NewCombo = true;
        file.HitObjects.push_back(std::move(placeholder));
    }
    if (file.ReadHitObjects) {
        try {
            map->BuildNotes();
        } catch (const DecimalError& e) {
            fail(e.what());
        }
    }
    return map;
}

void OsuMapLoader::BuildNotes() {
    OsuMapFile& file = *sourceFile;
    const auto& points = file.TimingPoints;

    // The reader sorts the points by time, so the uninherited ones can be searched instead of
    // scanned for every note; an unsorted list falls back to the scan.
    std::vector<const OsuTimingPoint*> uninherited;
    for (const auto& point : points) {
        if (point.Uninherited) uninherited.push_back(&point);
    }
    bool sorted = std::is_sorted(points.begin(), points.end(),
                                 [](const OsuTimingPoint& a, const OsuTimingPoint& b) { return a.Time < b.Time; });
    // The notes come in time order, so the point in force mostly moves forward a step at a time.
    std::size_t after = 0;   // the first uninherited point after the last time asked for
    int32_t lastTime = INT32_MIN;
    auto uninheritedAt = [&](int32_t time) -> const OsuTimingPoint& {
        if (!sorted) return FindUninheritedTimingPoint(time, file);
        if (time < lastTime) {
            after = static_cast<std::size_t>(
                std::upper_bound(uninherited.begin(), uninherited.end(), time,
                                 [](int32_t t, const OsuTimingPoint* p) { return t < p->Time; }) -
                uninherited.begin());
        }
        lastTime = time;
        while (after < uninherited.size() && uninherited[after]->Time <= time) ++after;
        return after == 0 ? points.front() : *uninherited[after - 1];
    };

    std::size_t cursorIndex = 0;
    const OsuTimingPoint* cursor = &points.front();
    int32_t drawn = 0;   // the last random key drawn
    bool gridKeys = file.Source == "pulsor";
    HitObjects.reserve(file.HitObjects.size());
    SliderDurations durations;

    for (const auto& object : file.HitObjects) {
        const OsuHitObject& q = *object;
        if (cursorIndex < points.size() && q.Time < points[cursorIndex].Time) {
            ++cursorIndex;
            cursor = cursorIndex < points.size() ? &points[cursorIndex] : &points.front();
        }
        int32_t key = 96 + GridDigit(q.Position);
        if (!gridKeys) {
            key = DrawKey(FirstKey, EndKey, drawn);
            drawn = key;
        }

        // Made in its place in the list, which has room for every note.
        BeatmapNote& note = HitObjects.emplace_back();
        int32_t threshold = CloseMs;
        const OsuTimingPoint& inForce = uninheritedAt(q.Time);
        try {
            if (q.Kind() == OsuHitObjectKind::Slider) {
                const auto* slider = static_cast<const OsuSlider*>(&q);
                note.Kind = NoteKind::OsuHoldNote;
                Decimal duration = durations.For(*slider, file, inForce);
                if (slider->CurveType == OsuCurveType::LONGNOTE) {
                    note.SetEndTime(slider->EndTime);
                    note.Length = (Decimal(slider->EndTime) - Decimal(q.Time)).Abs();
                } else {
                    note.Length = duration;
                    note.SetEndTime(Decimal(q.Time) + duration);
                }
                note.Repeats = slider->Repeats;
                note.Position = q.Position;
            } else if (q.Kind() == OsuHitObjectKind::Spinner) {
                const auto* spinner = static_cast<const OsuSpinner*>(&q);
                note.Kind = NoteKind::OsuHoldNote;
                note.Length = Decimal(spinner->EndTime) - Decimal(q.Time);
                note.SetEndTime(spinner->EndTime);
                note.Position = {320, 240};
                threshold = CloseSpinnerMs;
            } else {
                note.Position = q.Position;
            }
        } catch (const DecimalError& e) {
            throw DecimalError("the slider at " + std::to_string(q.Time) + " ms: " + e.what());
        }
        note.StartTime = q.Time;
        note.Key = key;
        note.HitSound = q.HitSound;
        note.NewCombo = q.NewCombo;
        note.SourceObject = &q;
        note.BeatLength = inForce.BeatLength;

        // Three close notes in a row never share a key.
        if (HitObjects.size() >= 3) {
            const BeatmapNote& last = HitObjects[HitObjects.size() - 2];
            const BeatmapNote& beforeLast = HitObjects[HitObjects.size() - 3];
            if (last.Key == note.Key && AreClose(last, note, threshold)) {
                while (note.Key == last.Key && note.Key == beforeLast.Key) {
                    note.Key = DrawKey(FirstKey, EndKey, drawn);
                    drawn = note.Key;
                }
            }
        }
    }
    BPM = cursor->BeatLength;
}

}  // namespace starcue

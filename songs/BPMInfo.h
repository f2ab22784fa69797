#pragma once
// One tempo interval of a chart, [startTime, endTime), and the step and beat counts at both
// ends. Every reader takes `toBpm` as the tempo in force inside the interval. The static helpers
// turn play time into step and beat counts and back over a list of intervals.
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "engine/core/Reflection.h"

namespace starcue {

struct BPMInfo {
    // The end counters of an interval that has no end.
    static constexpr int32_t OPEN_END = 999999;
    // Used instead of a chart tempo of 0 or less (or none), so nothing divides by zero.
    static constexpr int32_t FALLBACK_BPM = 120;

    BPMInfo() = default;
    BPMInfo(float startTime_, float endTime_, int32_t fromBpm_, int32_t toBpm_)
        : startTime(startTime_), endTime(endTime_), fromBpm(fromBpm_), toBpm(toBpm_) {}

    float startTime = 0;
    float endTime = 0;
    int32_t fromBpm = 0;
    int32_t toBpm = 0;
    int32_t curStepAtStartTime = 0;  // steps (quarter beats) from the chart start to startTime
    int32_t curBeatAtStartTime = 0;
    int32_t curStepAtEndTime = 0;    // OPEN_END for an open end
    int32_t curBeatAtEndTime = 0;

    // "BPMInfo: startTime = 0, endTime = 4.8, fromBpm = 0, toBpm = 100, curStepAtStartTime = 0, ..."
    std::string ToString() const;

    void Reflect(engine::Reflector& r);

    // Step and beat counts at play time t: in the first interval holding t, its start count plus
    // the time since its start at `tempo`; outside every interval t at `tempo`. Truncated.
    static int32_t StepAt(std::span<const BPMInfo> intervals, float tempo, float t);
    static int32_t BeatAt(std::span<const BPMInfo> intervals, float tempo, float t);

    // Play time of a step or beat at each interval's `toBpm`: -1 without intervals (or when the
    // tempo that would apply is not above 0).
    static float TimeOfStep(std::span<const BPMInfo> intervals, int32_t step);
    static float TimeOfBeat(std::span<const BPMInfo> intervals, int32_t beat);
};

// Shared by the chart readers: a double as a float, and truncated toward zero into an int32,
// both saturating instead of overflowing on absurd chart values. Inline: a chart reads them for
// every value of every note.
inline float ChartFloat(double value) {
    if (std::isnan(value)) return 0;
    constexpr double max = std::numeric_limits<float>::max();
    if (value > max) return std::numeric_limits<float>::max();
    if (value < -max) return -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

inline int32_t ChartInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);  // truncates toward zero
}

// Shortest text that reads back as the same float ("4.8", "12", "-1").
std::string FloatText(float value);

}  // namespace starcue

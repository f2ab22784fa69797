/*
 * Converts play time to step or beat counts and back over a list of tempo intervals, and gives an
 * interval its text and field forms. The four public conversions pass a flag to CountAt or TimeOf,
 * which use the first interval holding the value, start included and end excluded. Values outside
 * them all are measured from zero. Counting uses the caller's tempo while the way back uses
 * `toBpm`, so a round trip agrees only where the two match.
 */
#include "songs/BPMInfo.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace starcue {

// Without a precision, to_chars writes the shortest text that reads back exactly, whatever the
// locale. 32 characters hold any float, and the text has no terminating zero, so the string is
// built up to result.ptr.
std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string BPMInfo::ToString() const {
    return "BPMInfo: startTime = " + FloatText(startTime) + ", endTime = " + FloatText(endTime) +
           ", fromBpm = " + std::to_string(fromBpm) + ", toBpm = " + std::to_string(toBpm) +
           ", curStepAtStartTime = " + std::to_string(curStepAtStartTime) +
           ", curBeatAtStartTime = " + std::to_string(curBeatAtStartTime) +
           ", curStepAtEndTime = " + std::to_string(curStepAtEndTime) +
           ", curBeatAtEndTime = " + std::to_string(curBeatAtEndTime);
}

void BPMInfo::Reflect(engine::Reflector& r) {
    r.Field("startTime", startTime);
    r.Field("endTime", endTime);
    r.Field("fromBpm", fromBpm);
    r.Field("toBpm", toBpm);
    r.Field("curStepAtStartTime", curStepAtStartTime);
    r.Field("curBeatAtStartTime", curBeatAtStartTime);
    r.Field("curStepAtEndTime", curStepAtEndTime);
    r.Field("curBeatAtEndTime", curBeatAtEndTime);
}

namespace {

// `unit` is 15 for steps (a quarter beat at 60 / tempo seconds) and 60 for beats.
int32_t CountAt(std::span<const BPMInfo> intervals, float tempo, float t, bool steps) {
    const double unit = steps ? 15.0 : 60.0;
    for (const BPMInfo& interval : intervals) {
        if (interval.startTime <= t && t < interval.endTime) {
            const int32_t start = steps ? interval.curStepAtStartTime : interval.curBeatAtStartTime;
            // With a start of 4 s at step 32 and tempo 120, t = 5.1 gives 1.1 * 120 / 15 = 8.8,
            // cut to 8, so step 40.
            return ChartInt(static_cast<double>(start) + std::trunc((double(t) - interval.startTime) * tempo / unit));
        }
    }
    return ChartInt(double(t) * tempo / unit);
}

float TimeOf(std::span<const BPMInfo> intervals, int32_t count, bool steps) {
    if (intervals.empty()) return -1;
    const double unit = steps ? 15.0 : 60.0;
    for (const BPMInfo& interval : intervals) {
        const int32_t from = steps ? interval.curStepAtStartTime : interval.curBeatAtStartTime;
        const int32_t to = steps ? interval.curStepAtEndTime : interval.curBeatAtEndTime;
        // An interval whose start and end counts are equal holds no count and is passed over.
        if (from <= count && count < to) {
            if (interval.toBpm <= 0) return -1;
            // The reverse of the example in CountAt: step 40 gives 4 + 8 * 15 / 120 = 5 s.
            return ChartFloat(interval.startTime + (double(count) - from) * unit / interval.toBpm);
        }
    }
    if (intervals.front().toBpm <= 0) return -1;
    // Ignores the interval starts: step 16 at 120 is 16 * 15 / 120 = 2 s.
    return ChartFloat(double(count) * unit / intervals.front().toBpm);
}

}  // namespace

int32_t BPMInfo::StepAt(std::span<const BPMInfo> intervals, float tempo, float t) { return CountAt(intervals, tempo, t, true); }
int32_t BPMInfo::BeatAt(std::span<const BPMInfo> intervals, float tempo, float t) { return CountAt(intervals, tempo, t, false); }
float BPMInfo::TimeOfStep(std::span<const BPMInfo> intervals, int32_t step) { return TimeOf(intervals, step, true); }
float BPMInfo::TimeOfBeat(std::span<const BPMInfo> intervals, int32_t beat) { return TimeOf(intervals, beat, false); }

}  // namespace starcue

/*
 * Finds the timing point that applies at a given time by scanning TimingPoints, and returns it as
 * a copy. The scans expect the points in ascending order of time. A time before the first point
 * yields the first, except in the search for inherited points, which may find none.
 */
#include "tools/beatmap_import/pulsorBeatMap.h"

namespace starcue {

OsuTimingPoint pulsorBeatMap::TimingPointAt(int64_t time, bool sampleLookup) const {
    if (TimingPoints.empty()) return {};
    const OsuTimingPoint& first = TimingPoints.front();
    if (time == 0 && sampleLookup) {
        OsuTimingPoint point = first;
        point.Time = 0;
        point.BeatLength = -100;
        point.Uninherited = true;
        point.Effects = false;
        return point;
    }
    if (time == 0 || sampleLookup) return first;
    for (auto it = TimingPoints.rbegin(); it != TimingPoints.rend(); ++it) {
        // A negative beat length marks an inherited point, which has no beat of its own and is
        // passed over.
        if (it->Time <= time && it->BeatLength >= 0) return *it;
    }
    return first;
}

std::optional<OsuTimingPoint> pulsorBeatMap::LatestTimingPointAt(int64_t time) const {
    if (TimingPoints.empty()) return std::nullopt;
    for (auto it = TimingPoints.rbegin(); it != TimingPoints.rend(); ++it) {
        if (it->Time <= time) return *it;
    }
    return TimingPoints.front();
}

std::optional<OsuTimingPoint> pulsorBeatMap::NextInheritedTimingPoint(int64_t time) const {
    for (const auto& point : TimingPoints) {
        if (point.BeatLength < 0 && point.Time >= time) return point;
    }
    return std::nullopt;
}

std::optional<OsuTimingPoint> pulsorBeatMap::FollowingTimingPoint(int64_t time) const {
    if (TimingPoints.empty()) return std::nullopt;
    // Starts at the last point but one, since the last has no successor. With points at 0, 1000
    // and 2000, time 2500 therefore gives the one at 2000. A single point skips the loop and is
    // returned below.
    for (std::size_t j = TimingPoints.size() - 1; j-- > 0;) {
        if (TimingPoints[j].Time <= time) return TimingPoints[j + 1];
    }
    return TimingPoints.front();
}

}  // namespace starcue

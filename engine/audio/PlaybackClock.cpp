#include "engine/audio/PlaybackClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PlaybackClock::Reset(double position) {
    estimate = position;
    started = false;
    lastWasResync = false;
}

double PlaybackClock::Advance(double now, double rate) {
    if (started) estimate += std::max(0.0, now - lastNow) * rate;
    lastNow = now;
    started = true;
    return estimate;
}

double PlaybackClock::Update(const Published& published, double now) {
    // A stamp may lie ahead of `now`: devices render ahead of what is heard.
    const double target = published.position + (now - published.stamp) * published.rate;
    lastWasResync = false;
    if (!started) {
        // First reading after a jump: take the device's word for it.
        started = true;
        lastNow = now;
        estimate = target;
        return estimate;
    }
    const double frame = std::max(0.0, now - lastNow);
    lastNow = now;
    const double predicted = estimate + frame * published.rate;
    const double error = target - predicted;
    const double resyncLimit = std::max(2.0 * frame, 0.005);
    if (std::abs(error) > resyncLimit) {
        estimate = target;
        lastWasResync = true;
        return estimate;
    }
    double next = std::abs(error) <= kSnap ? target : predicted + error * kPull;
    estimate = std::max(estimate, next);
    return estimate;
}

}  // namespace engine

#include "engine/audio/PlaybackClock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Audio closer than this to its end counts as heard (rounding of a lock-step device).
constexpr double kHeardEpsilon = 1e-6;

}  // namespace

void PlaybackClock::Jump(double position, uint64_t generation) {
    estimate = target = position;
    jumpPending = true;
    followOld = false;
    jumpGeneration = generation;
    lastWasResync = false;
}

void PlaybackClock::JumpWhenHeard(double position, uint64_t generation, const Published& latest, double now) {
    if (!Sounding(latest, now)) {
        Jump(position, generation);
        return;
    }
    target = position;
    jumpPending = true;
    followOld = true;
    jumpGeneration = generation;
    lastWasResync = false;
}

bool PlaybackClock::Sounding(const Published& p, double now) const {
    return p.rate > 0 && p.end - Extrapolate(p, now) > kHeardEpsilon;
}

double PlaybackClock::Extrapolate(const Published& p, double now) const {
    if (p.rate <= 0) return p.position;
    return std::min(p.end, p.position + (now - p.stamp) * p.rate * speed);
}

void PlaybackClock::Learn(const Published& p) {
    if (p.rate <= 0) {
        chain.clear();
        return;
    }
    if (!chain.empty()) {
        const Sample& last = chain.back();
        if (p.stamp == last.stamp && p.position == last.position) return;  // seen last frame
        bool sameRun = p.rate == chainRate && p.stamp > last.stamp;
        if (sameRun) {
            const double slope = (p.position - last.position) / (p.rate * (p.stamp - last.stamp));
            sameRun = slope > kDiscontinuity && slope < 1.0 / kDiscontinuity;
        }
        if (!sameRun) chain.clear();
    }
    chainRate = p.rate;
    chain.push_back({p.stamp, p.position});
    while (chain.size() > 2 && p.stamp - chain[1].stamp >= kSlopeWindow) chain.pop_front();
    if (chain.size() < 3 || p.stamp - chain.front().stamp < kSlopeMinimum) return;

    // The device's pace is that of its usual blocks: pairs of publications off the median slope
    // (a wake-up that came late, as a busy machine makes them) are left out.
    slopes.clear();
    for (size_t i = 1; i < chain.size(); ++i) {
        slopes.push_back((chain[i].position - chain[i - 1].position) / (p.rate * (chain[i].stamp - chain[i - 1].stamp)));
    }
    sorted.assign(slopes.begin(), slopes.end());
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    const double median = sorted[sorted.size() / 2];
    double moved = 0, took = 0;
    for (size_t i = 1; i < chain.size(); ++i) {
        if (std::abs(slopes[i - 1] - median) > kSlopeTolerance * median) continue;
        moved += chain[i].position - chain[i - 1].position;
        took += p.rate * (chain[i].stamp - chain[i - 1].stamp);
    }
    if (took > 0) speed = std::clamp(moved / took, kSlowest, kFastest);
}

double PlaybackClock::Update(const Published& p, double now) {
    lastWasResync = false;
    const double frame = started ? std::max(0.0, now - lastNow) : 0.0;
    started = true;
    lastNow = now;
    if (jumpPending) {
        if (p.generation < jumpGeneration) {
            // The device has not played the jump yet.
            if (followOld) {
                Learn(p);
                estimate = std::max(estimate, Extrapolate(p, now));
            }
            return estimate;
        }
        jumpPending = false;
        chain.clear();  // the position is discontinuous; the learnt speed stays
        Learn(p);
        estimate = std::max(target, Extrapolate(p, now));
        followOld = false;
        return estimate;
    }
    Learn(p);
    const double heard = Extrapolate(p, now);
    if (heard < estimate - std::max(2.0 * frame, 0.005)) {
        // Far behind what was reported (the device stalled or its timeline moved): follow it.
        estimate = heard;
        lastWasResync = true;
        return estimate;
    }
    estimate = std::max(estimate, heard);
    return estimate;
}

}  // namespace engine

#pragma once
// The position a source reports: the audio actually played, as published by the device, carried
// forward to the current frame on the main thread.
//
// The device publishes a block at a time: the position heard when the block starts, the device
// time of that start, and where the block's audio ends. Between publications the clock runs on
// at the rate the device really consumes, learnt from the slope of its publications (a device
// that plays 1 % fast is followed, not trailed), and never past the end of the audio the device
// was handed. It never steps back, except on a jump or a hard resync. A jump (play, seek) shows
// once the device plays it: until then the clock keeps following the audio still sounding, or
// holds at the jump's target when nothing sounds, so it never runs ahead of what is heard and
// moves once per jump.
#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

// What the mixer publishes for a voice after each block.
struct PlaybackPublication {
    double position = 0;      // clip seconds, not wrapped by loops, heard at `stamp`
    double stamp = 0;         // device seconds at which the block starts to sound
    double rate = 0;          // clip seconds per nominal device second from then on (0: held)
    double end = 0;           // clip seconds where the audio handed to the device ends
    uint64_t generation = 0;  // the voice's generation when this was published
};

class PlaybackClock {
public:
    using Published = PlaybackPublication;

    // Jumps to `position` at once and holds there until a publication of `generation` or later.
    void Jump(double position, uint64_t generation = 0);
    // Jumps to `position` once the device plays it: while audio published before `generation`
    // (`latest`) still sounds at `now`, the clock follows it; otherwise as Jump.
    void JumpWhenHeard(double position, uint64_t generation, const Published& latest, double now);

    // Once a frame, with the latest publication and the device time of this frame.
    double Update(const Published& published, double now);

    double position() const { return estimate; }
    // Whether audio of `published` is still to be heard at `now`.
    bool Sounding(const Published& published, double now) const;
    // How fast the device consumes against its nominal rate (1 until learnt).
    double deviceSpeed() const { return speed; }
    bool resynced() const { return lastWasResync; }  // the last Update stepped back
    // A jump the device has not played yet, and where it goes.
    bool jumpWaiting() const { return jumpPending; }
    double jumpTarget() const { return target; }

    // The slope is taken over at most this much device time, and only once it spans the minimum;
    // pairs of publications more than the tolerance off the median slope are left out.
    static constexpr double kSlopeWindow = 2.0;
    static constexpr double kSlopeMinimum = 0.2;
    static constexpr double kSlopeTolerance = 0.005;
    // The learnt speed stays within these bounds; a pair beyond kDiscontinuity (or its inverse)
    // is a jump of the position or of the device's timeline, and learning starts over.
    static constexpr double kSlowest = 0.8;
    static constexpr double kFastest = 1.25;
    static constexpr double kDiscontinuity = 0.5;

private:
    struct Sample {
        double stamp;
        double position;
    };
    double Extrapolate(const Published& p, double now) const;
    void Learn(const Published& p);

    double estimate = 0;
    double lastNow = 0;
    bool started = false;
    bool lastWasResync = false;
    bool jumpPending = false;
    bool followOld = false;         // the jump waits while the old audio sounds
    uint64_t jumpGeneration = 0;
    double target = 0;              // of the pending jump
    double speed = 1.0;
    double chainRate = 0;
    std::deque<Sample> chain;       // recent advancing publications of one run
    std::vector<double> slopes, sorted;  // scratch
};

}  // namespace engine

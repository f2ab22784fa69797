#pragma once
// The position a source reports: the audio actually played, as published by the device, carried
// forward to the current frame on the main thread. The device publishes in bursts (a block at a
// time, each with the device time at which it is heard); between bursts the clock runs on at the
// playback rate. Each frame it moves a small step towards the published position, never
// backwards, and jumps straight to it only when it is off by more than about two frames.
namespace engine {

class PlaybackClock {
public:
    struct Published {
        double position = 0;  // seconds of clip, heard at `stamp`
        double stamp = 0;     // device seconds
        double rate = 0;      // seconds of clip per device second from `stamp` on
    };

    // Jumps to `position` (play, stop, seek); the next Update starts from there.
    void Reset(double position);

    // Once a frame, with the latest publication and the device time of this frame.
    double Update(const Published& published, double now);
    // Once a frame when no publication reflects the latest jump yet: runs on at `rate`.
    double Advance(double now, double rate);

    double position() const { return estimate; }
    bool resynced() const { return lastWasResync; }  // the last Update jumped

    // Share of the remaining error corrected per frame.
    static constexpr double kPull = 0.1;
    // Errors below this are closed at once (rounding of a lock-step device).
    static constexpr double kSnap = 1e-7;

private:
    double estimate = 0;
    double lastNow = 0;
    bool started = false;
    bool lastWasResync = false;
};

}  // namespace engine

#pragma once
// Inside the tween library: the state behind a Tween handle and the loop arithmetic shared by
// value tweens and sequences. Not for use outside engine/tween.
//
// Time is kept as `elapsed` (seconds since the tween was first played, delay included) and as a
// loop pass with a position in it. Moving forward walks pass by pass so that every loop's
// callbacks run in order, also when one frame spans several loops; moving back (a sequence
// playing a child in reverse, or a rewind) jumps straight there and runs no callbacks.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    double duration = 0;  // one loop, without the delay
    double delay = 0;
    int loops = 1;        // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    EaseFunction customEase;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    TweenId id;
    Ref<Object> target;
    bool hasTarget = false;
    int targetInstanceId = 0;  // kept so that a key still finds a tween whose target is dying
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    bool playing = true;
    bool started = false;     // start values taken
    bool completed = false;
    bool killed = false;
    bool nested = false;      // owned by a sequence
    bool targetLost = false;  // a setter met a destroyed target
    int createdFrame = 0;
    double elapsed = 0;

    // Plays forward to `to` (elapsed time). `reachedStart`: a parent sequence has reached this
    // tween's place exactly, so a tween without delay starts even though no time passed in it.
    void Forward(double to, bool reachedStart = false);
    // Puts the tween at `to` without callbacks (start values once it has started).
    void Seek(double to);
    void Rewind();
    void CompleteNow();
    void Kill(bool complete);

    bool TargetAlive() const { return !hasTarget || target.object() != nullptr; }
    bool Endless() const { return loops < 0; }
    double ActiveSpan() const;  // duration x loops; a large number for endless loops
    double Span() const { return delay + ActiveSpan(); }
    int completedLoops() const { return completedPasses; }
    double ActiveElapsed() const { return started ? pass * duration + pos : 0.0; }

protected:
    // Takes the start values; false when the target is gone.
    virtual bool Capture() = 0;
    // Shows loop pass `k` at position `to` (0..duration), coming from `from`. `beginning`: the
    // pass has just begun from its start.
    virtual void RenderPass(int k, double from, double to, bool beginning, bool silent) = 0;
    // A restart loop begins: back to the start values.
    virtual void BeginRestartPass() {}
    virtual void OnKilled() {}

    // Progress 0..1 (overshooting for some eases) at position `pos` of pass `k`; exact for
    // linear tweens, so a sequence's time line does not drift.
    double Progress(int k, double pos) const;
    double LocalTime(int k, double pos) const;  // position with yoyo passes mirrored
    void Call(const std::function<void()>& callback) {
        if (callback) callback();
    }

private:
    void Start();
    int pass = 0;
    double pos = 0;
    int completedPasses = 0;
    bool beginning = false;
    bool instantAtStart = false;  // a zero-length tween sought back before its start
};

// A value of type T through a getter and a setter.
template <class T>
class ValueTween final : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T endSetting{};

protected:
    bool Capture() override;
    void RenderPass(int k, double, double to, bool, bool) override;

private:
    T start{}, end{};
};

// A value computed from the progress by a function made when the tween starts (Tween::Custom):
// rotations, shakes and punches.
class FunctionTween final : public TweenCore {
public:
    Tween::CustomStart make;

protected:
    bool Capture() override;
    void RenderPass(int k, double, double to, bool, bool) override;

private:
    std::function<void(float)> apply;
};

class SequenceCore final : public TweenCore {
public:
    struct Entry {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
    };

    SequenceCore() { ease = Ease::Linear; }
    bool CanPlace(const std::shared_ptr<TweenCore>& tween) const;  // logs why not
    bool CanGrow() const;                                          // logs why not
    bool Place(double at, std::shared_ptr<TweenCore> tween);
    void PlaceCallback(double at, std::function<void()> callback);
    void ShiftAll(double by);

    std::vector<Entry> entries;  // Append goes at `duration`
    double lastPlaced = 0;       // where Join goes

protected:
    bool Capture() override;
    void RenderPass(int k, double from, double to, bool beginning, bool silent) override;
    void BeginRestartPass() override;
    void OnKilled() override;

private:
    void MoveContent(double to, bool beginning, bool silent);
    void Grow(double end);
    double contentTime = 0;
};

}  // namespace engine::detail

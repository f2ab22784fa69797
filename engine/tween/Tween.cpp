/*
 * Runs single tweens through time and backs the handle with which callers set up and control them.
 * Tween::To and Tween::Custom build a core, which Adopt registers with TweenSystem and wraps in a
 * handle; Shake and Punch are built on Custom. Forward walks from the last position to a new time,
 * captures start values once the delay has passed, renders the passes it crosses and runs the
 * callbacks, while Seek jumps to a time and calls none itself. Both turn time into a value through
 * RenderPass and Progress. Callbacks may kill the tween in mid-step, so killed and targetLost are
 * read again after such calls.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace detail {
namespace {

// One frame never walks more loop passes than this (a tiny endless loop after a long stall).
constexpr int kMaxPassesPerStep = 100000;

// These overloads do not clamp t, so an ease curve that overshoots carries the value past its end.
float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
// Computed in double and rounded to the nearest integer, halves away from zero: 0 to 10 at t =
// 0.25 gives 2.5 and so 3. Plain truncation would reach the end value only at the very last
// moment.
int Interpolate(int a, int b, float t) { return static_cast<int>(std::lround(a + (b - a) * static_cast<double>(t))); }
Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
Vector3 Interpolate(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
Color Interpolate(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
template <class T>
T Add(T a, T b) { return a + b; }
template <>
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

}  // namespace

// --- loop arithmetic -----------------------------------------------------------------------------

double TweenCore::ActiveSpan() const {
    if (duration <= 0) return 0;
    if (Endless()) return 1e300;
    return duration * loops;
}

// Odd passes of a yoyo run backwards: with duration 2, pass 1 at p = 0.5 reads the curve at 1.5.
double TweenCore::LocalTime(int k, double p) const {
    return loopType == LoopType::Yoyo && k % 2 == 1 ? duration - p : p;
}

// The fraction is clamped before easing, not after, so the curve may still return values outside 0
// to 1. A custom curve wins over the named ease. Linear keeps the double, while the curves take a
// float.
double TweenCore::Progress(int k, double p) const {
    // With no duration there is nothing to divide by, so the flag set by Forward and Seek picks
    // the start or the end value.
    if (duration <= 0) return instantAtStart ? 0.0 : 1.0;
    double exact = std::clamp(LocalTime(k, p) / duration, 0.0, 1.0);
    float t = static_cast<float>(exact);
    if (customEase) return customEase(t);
    return ease == Ease::Linear ? exact : EaseValue(ease, t);
}

void TweenCore::Start() {
    // Start values are read here, when the delay is over, and not when the tween is made, so
    // changes made to the target during the delay are respected.
    if (!Capture()) {
        targetLost = true;
        return;
    }
    started = true;
    pass = 0;
    pos = 0;
    completedPasses = 0;
    beginning = true;
    // Called last, when the state is ready, as the callback may use or kill this tween. Forward
    // checks killed right afterwards.
    Call(onStart);
}

void TweenCore::Forward(double to, bool reachedStart) {
    if (killed || completed) return;
    // A time that lands exactly on the end of the delay starts the tween only if the caller passes
    // reachedStart.
    if (to < delay || (to == delay && !reachedStart)) {
        elapsed = to;
        return;
    }
    if (!started) {
        Start();
        if (!started || killed) return;
    }
    elapsed = to;
    if (duration <= 0) {  // instant: shows its end at once, loops ignored
        instantAtStart = false;
        RenderPass(0, 0, 0, true, false);
        if (killed || targetLost) return;
        // Set before the callbacks, so that one asking about the tween sees it as complete.
        completed = true;
        completedPasses = 1;
        Call(onStepComplete);
        Call(onUpdate);
        Call(onComplete);
        return;
    }
    double goal = to - delay;
    if (!Endless()) goal = std::min(goal, ActiveSpan());
    // Measured from the stored position rather than from the previous elapsed time, so passes left
    // over when the guard stops the loop are made up in the next call.
    double remaining = goal - (pass * duration + pos);
    int guard = 0;
    // The beginning flag allows one render with no time remaining, so a tween that starts exactly
    // now shows its start value.
    while ((remaining > 0 || beginning) && !killed && !targetLost) {
        // A finished pass rolls over only when there is more time to walk. A step that ends
        // exactly on a pass boundary thus leaves the end value showing, not the start of the next
        // pass.
        if (pos >= duration) {
            ++pass;
            pos = 0;
            if (loopType == LoopType::Restart) {
                BeginRestartPass();
                beginning = true;
            }
        }
        double room = duration - pos;
        double step = std::min(std::max(remaining, 0.0), room);
        // Landing on duration itself, not on a sum that may fall just short of it, keeps the
        // comparison below exact.
        double next = step >= room ? duration : pos + step;
        RenderPass(pass, pos, next, beginning, false);
        beginning = false;
        remaining -= step;
        pos = next;
        if (killed || targetLost) return;
        if (pos >= duration) {
            completedPasses = pass + 1;
            Call(onStepComplete);
            if (!Endless() && completedPasses >= loops) {
                completed = true;
                break;
            }
        }
        if (++guard > kMaxPassesPerStep) break;
    }
    if (killed || targetLost) return;
    Call(onUpdate);
    if (completed) Call(onComplete);
}

// Jumps to a time without walking the passes between. With delay 1, duration 2 and 3 loops, a time
// of 4 gives active = 3, so pass 1 at pos 1. Before the start values are captured there is nothing
// to render, and just the time is stored.
void TweenCore::Seek(double to) {
    elapsed = to;
    if (!started || killed) return;
    if (duration <= 0) {
        instantAtStart = to <= delay;
        completed = !instantAtStart;
        completedPasses = completed ? 1 : 0;
        RenderPass(0, 0, 0, false, true);
        return;
    }
    double active = std::clamp(to - delay, 0.0, ActiveSpan());
    // The very end belongs to the last pass at full length. The division below would give a pass
    // after the last one at position 0, which shows the wrong end.
    if (!Endless() && active >= ActiveSpan()) {
        pass = loops - 1;
        pos = duration;
        completed = true;
        completedPasses = loops;
    } else {
        pass = static_cast<int>(std::floor(active / duration));
        pos = active - pass * duration;
        completed = false;
        completedPasses = pass;
    }
    // Lets the next Forward render the first pass as a fresh beginning after a jump back to the
    // start.
    beginning = active <= 0;
    RenderPass(pass, pos, pos, false, true);
}

// Leaves started set, so the captured start values are kept and a replay neither reads them again
// nor calls onStart. The delay does count again, since elapsed goes back to 0.
void TweenCore::Rewind() {
    if (started) Seek(0);
    elapsed = 0;
    completed = false;
}

void TweenCore::CompleteNow() {
    if (killed || completed) return;
    // An endless tween has no end, so it finishes the pass it is in: duration 1, no delay and pass
    // 2 give an end of 3. Forward does not mark it complete, so that is done below.
    double end = Endless() ? delay + (started ? pass + 1 : 1) * duration : Span();
    // Passing true matters for a zero duration, where the end can equal the delay and the tween
    // would otherwise not start.
    Forward(end, true);
    if (!completed && !killed && !targetLost) {
        completed = true;
        Call(onComplete);
    }
}

void TweenCore::Kill(bool complete) {
    if (killed) return;
    if (complete) CompleteNow();
    if (killed) return;  // a completion callback killed it
    // The flags are set before the hooks run, so a Kill from inside onKill returns at once and the
    // callback runs once.
    killed = true;
    playing = false;
    OnKilled();
    Call(onKill);
}

// --- value tweens --------------------------------------------------------------------------------

template <class T>
bool ValueTween<T>::Capture() {
    if (!TargetAlive()) return false;
    // Without a getter the tween starts from the type's default value. A relative tween adds its
    // setting to the start here, once, so later passes reuse the same end.
    start = getter ? getter() : T{};
    end = relative ? Add(start, endSetting) : endSetting;
    return true;
}

template <class T>
void ValueTween<T>::RenderPass(int k, double, double to, bool, bool) {
    // Checked at every render, as the target can go away between frames and the setter may still
    // refer to it.
    if (!TargetAlive()) {
        targetLost = true;
        return;
    }
    setter(Interpolate(start, end, static_cast<float>(Progress(k, to))));
}

// The member bodies live in this source file, so a new value type needs its own line here, an
// Interpolate overload and a Tween::To instantiation below.
template class ValueTween<float>;
template class ValueTween<int>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Color>;

bool FunctionTween::Capture() {
    if (!TargetAlive() || !make) return false;
    // The start function gets the relative flag and returns the function that applies a progress
    // value. An empty result counts as a lost target in Start.
    apply = make(relative);
    return static_cast<bool>(apply);
}

void FunctionTween::RenderPass(int k, double, double to, bool, bool) {
    if (!TargetAlive()) {
        targetLost = true;
        return;
    }
    apply(static_cast<float>(Progress(k, to)));
}

// --- shakes --------------------------------------------------------------------------------------

namespace {

// Offsets of a shake: the first and last are zero, the ones between alternate in direction.
// Axes with zero strength take no part in the directions, so a flat shake keeps its strength.
std::vector<Vector3> ShakePoints(int segments, Vector3 strength, float randomness, bool fadeOut) {
    std::vector<Vector3> points(segments + 1);
    const bool axis[3] = {strength.x != 0.f, strength.y != 0.f, strength.z != 0.f};
    const int axes = axis[0] + axis[1] + axis[2];
    if (axes == 0) return points;
    auto spread = [&] { return Random::Range(-randomness, randomness) * Mathf::Deg2Rad; };
    // Fills the used axes in order: for strength on x and z, a goes to x, b to z, and y stays 0.
    auto onAxes = [&](float a, float b) {  // two coordinates onto the axes in use
        float c[3] = {0, 0, 0};
        int used = 0;
        for (int i = 0; i < 3 && used < 2; ++i) {
            if (axis[i]) c[i] = used++ == 0 ? a : b;
        }
        return Vector3{c[0], c[1], c[2]};
    };
    auto randomUnit3 = [] {
        for (int i = 0; i < 16; ++i) {
            // Points outside the unit ball are thrown away, since keeping the cube's corners would
            // favour the diagonals. Very short vectors are dropped too, as dividing by their
            // length is imprecise. The tries are limited, with a fixed direction as the last
            // resort.
            Vector3 v{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
            float m = v.magnitude();
            if (m > 0.1f && m <= 1.f) return v / m;
        }
        return Vector3{1, 0, 0};
    };
    float angle = Random::Range(0.f, 360.f) * Mathf::Deg2Rad;
    Vector3 dir = randomUnit3();
    for (int i = 1; i < segments; ++i) {
        Vector3 d;
        if (axes == 1) {
            d = onAxes(i % 2 == 1 ? 1.f : -1.f, 0.f);
        } else if (axes == 2) {
            // Half a turn plus the random spread: with randomness 90 each new direction lies 90 to
            // 270 degrees from the one before.
            if (i > 1) angle += Mathf::PI + spread();
            d = onAxes(std::cos(angle), std::sin(angle));
        } else {
            if (i > 1) {
                // Turn the reversed direction by a random angle about a random perpendicular axis.
                Vector3 back = -dir;
                Vector3 k = Vector3::Cross(back, randomUnit3()).normalized();
                float a = spread();
                // The axis k is at right angles to back, so these two terms are the whole
                // rotation. If the random vector is parallel to back, the cross product is zero
                // and no axis exists, so the plain reversal is used.
                dir = k == Vector3{} ? back : (back * std::cos(a) + Vector3::Cross(k, back) * std::sin(a)).normalized();
            }
            d = dir;
        }
        float amplitude = fadeOut ? static_cast<float>(segments - i) / segments : 1.f;
        points[i] = Vector3::Scale(d, strength) * amplitude;
    }
    return points;
}

Vector3 SamplePoints(const std::vector<Vector3>& points, float t) {
    int segments = static_cast<int>(points.size()) - 1;
    float x = std::clamp(t, 0.f, 1.f) * segments;
    // At t = 1, x equals the number of segments. Holding i one lower keeps points[i + 1] inside
    // the list and gives a fraction of 1, which is the last point. The list needs at least two
    // points.
    int i = std::min(static_cast<int>(x), segments - 1);
    return Vector3::LerpUnclamped(points[i], points[i + 1], x - i);
}

}  // namespace
}  // namespace detail

// --- handles -------------------------------------------------------------------------------------

TweenId::TweenId(const char* t) {
    if (!t) return;
    kind = Kind::Text;
    text = t;
}

// Keeps the instance id and not the pointer, so comparing keys never touches the object.
TweenId::TweenId(const Object* object) {
    if (!object) return;
    kind = Kind::Object;
    number = object->GetInstanceID();
}

// The core is registered before it is moved into the handle, because the move leaves the local
// pointer empty.
Tween Tween::Adopt(std::shared_ptr<detail::TweenCore> core) {
    if (!Engine::IsRunning()) {
        Log::Error("cannot make a tween: no world is running");
        return {};
    }
    core->createdFrame = Time::frameCount();
    detail::TweenSystem::Get().Add(core);
    return Tween(std::move(core));
}

namespace {
// Negative, infinite and NaN times become 0, so later arithmetic sees finite values; as a
// duration, 0 means an instant tween.
double SafeDuration(float seconds) { return std::isfinite(seconds) && seconds > 0.f ? seconds : 0.0; }
}  // namespace

// The type is deduced from end alone. std::type_identity_t keeps getter and setter out of
// deduction, so lambdas convert to std::function.
template <TweenValue T>
Tween Tween::To(std::function<std::type_identity_t<T>()> getter, std::function<void(std::type_identity_t<T>)> setter,
                T end, float duration) {
    if (!setter) {
        Log::Error("cannot make a tween without a setter");
        return {};
    }
    auto core = std::make_shared<detail::ValueTween<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endSetting = end;
    core->duration = SafeDuration(duration);
    return Adopt(std::move(core));
}

template Tween Tween::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::To<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween Tween::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tween::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tween::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Tween::Custom(CustomStart begin, float duration) {
    if (!begin) {
        Log::Error("cannot make a custom tween without a start function");
        return {};
    }
    auto core = std::make_shared<detail::FunctionTween>();
    core->duration = SafeDuration(duration);
    core->make = std::move(begin);
    return Adopt(std::move(core));
}

Tween Tween::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration, Vector3 strength,
                   int vibrato, float randomness, bool fadeOut) {
    if (!setter) {
        Log::Error("cannot make a shake without a setter");
        return {};
    }
    // Vibrato counts points per second: 10 over 0.25 s is 2.5, rounded to 3 segments. The minimum
    // is 2, because the first and last points are zero and a single segment would not move at all.
    int segments = std::max(2, static_cast<int>(std::lround(std::max(vibrato, 1) * SafeDuration(duration))));
    randomness = std::clamp(randomness, 0.f, 180.f);
    // Runs when the tween starts, so the start value and the random points belong to that moment.
    // The relative flag is ignored, as offsets are always added to the start.
    auto begin = [getter = std::move(getter), setter = std::move(setter), segments, strength, randomness,
                  fadeOut](bool) -> std::function<void(float)> {
        Vector3 start = getter ? getter() : Vector3{};
        auto points = detail::ShakePoints(segments, strength, randomness, fadeOut);
        return [setter, start, points = std::move(points)](float t) { setter(start + detail::SamplePoints(points, t)); };
    };
    // The points are evenly spaced in progress, so linear easing spaces them evenly in time.
    return Custom(std::move(begin), duration).SetEase(Ease::Linear);
}

Tween Tween::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, float duration,
                   int vibrato, float elasticity) {
    if (!setter) {
        Log::Error("cannot make a punch without a setter");
        return {};
    }
    // Vibrato here counts half waves over the whole tween, not per second as in a shake.
    const float swings = static_cast<float>(std::max(vibrato, 1));
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    auto begin = [getter = std::move(getter), setter = std::move(setter), punch, swings,
                  elasticity](bool) -> std::function<void(float)> {
        Vector3 start = getter ? getter() : Vector3{};
        return [setter, start, punch, swings, elasticity](float t) {
            t = std::clamp(t, 0.f, 1.f);
            float wave = std::sin(t * Mathf::PI * swings);
            // Just the backward swings are scaled: 0 removes them, 1 keeps them whole. With 6 half
            // waves and elasticity 0.5 the trough at t = 0.25 is -0.5 * 0.75 = -0.375 of the
            // punch.
            if (wave < 0.f) wave *= elasticity;
            // The factor 1 - t is exactly 0 at the end, so the value settles on the start even
            // though the sine of a multiple of PI is not exactly 0 in floats.
            setter(start + punch * (wave * (1.f - t)));
        };
    };
    return Custom(std::move(begin), duration).SetEase(Ease::Linear);
}

Tween& Tween::SetEase(Ease ease) {
    if (core) {
        core->ease = ease;
        // Cleared because Progress prefers a custom curve, which would otherwise hide the named
        // ease.
        core->customEase = nullptr;
    }
    return *this;
}
Tween& Tween::SetEase(EaseFunction curve) {
    if (core) core->customEase = std::move(curve);
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    // Ignored after the start: Forward subtracts the delay from the elapsed time, so changing it
    // then would shift the position.
    if (core && !core->started) core->delay = SafeDuration(seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core) {
        // Any negative count means endless, and 0 becomes one pass.
        core->loops = loops < 0 ? -1 : std::max(loops, 1);
        core->loopType = type;
    }
    return *this;
}
Tween& Tween::SetId(TweenId id) {
    if (core) core->id = std::move(id);
    return *this;
}
Tween& Tween::SetTarget(Object* target) {
    if (core) {
        core->target.Reset(target);
        core->hasTarget = target != nullptr;
        // The id is stored beside the reference so that Matches can find the tween by comparing
        // numbers.
        core->targetInstanceId = target ? target->GetInstanceID() : 0;
    }
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    if (core) core->unscaled = unscaledTime;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (core) core->autoKill = autoKill;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    // Capture reads the flag once at the start, so a later change could have no effect.
    if (core && !core->started) core->relative = relative;
    return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
    if (core) core->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core) core->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (core) core->onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core) core->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (core) core->onKill = std::move(callback);
    return *this;
}

namespace {
// Controls reach only tweens that play on their own.
bool Controllable(const std::shared_ptr<detail::TweenCore>& core) { return core && !core->killed && !core->nested; }
}  // namespace

void Tween::Pause() {
    if (Controllable(core)) core->playing = false;
}
void Tween::Play() {
    if (Controllable(core)) core->playing = true;
}
void Tween::TogglePause() {
    if (Controllable(core)) core->playing = !core->playing;
}
void Tween::Restart() {
    if (!Controllable(core)) return;
    core->Rewind();
    core->playing = true;
}
void Tween::Rewind() {
    if (!Controllable(core)) return;
    core->Rewind();
    core->playing = false;
}
void Tween::Complete() {
    if (!Controllable(core)) return;
    core->CompleteNow();
    // Without auto kill the completed tween stays alive and can be rewound or restarted.
    if (core->autoKill) core->Kill(false);
}
void Tween::Kill(bool complete) {
    if (Controllable(core)) core->Kill(complete);
}

bool Tween::IsActive() const { return core && !core->killed; }
bool Tween::IsPlaying() const { return IsActive() && core->playing && !core->completed; }
bool Tween::IsComplete() const { return core && core->completed; }
float Tween::Duration(bool includeLoops) const {
    if (!core) return 0.f;
    if (!includeLoops) return static_cast<float>(core->duration);
    return core->Endless() ? -1.f : static_cast<float>(core->ActiveSpan());
}
float Tween::Elapsed(bool includeLoops) const {
    if (!core) return 0.f;
    double active = core->ActiveElapsed();
    if (includeLoops || core->duration <= 0) return static_cast<float>(active);
    return static_cast<float>(active - core->completedLoops() * core->duration);
}
int Tween::CompletedLoops() const { return core ? core->completedLoops() : 0; }

// --- every tween ---------------------------------------------------------------------------------

namespace {
// An object key finds tweens that carry it as their id and also those that target the object. A
// text key can match by id alone.
bool Matches(const detail::TweenCore& t, const TweenId& key) {
    if (key.IsNone()) return false;
    if (t.id == key) return true;
    return key.IsObject() && t.hasTarget && t.targetInstanceId == key.objectInstanceId();
}

// Returns how many tweens matched, whether or not the action changed them: pausing a paused tween
// still counts.
template <class F>
int ForMatching(const TweenId& key, F&& f) {
    if (!Engine::IsRunning() || key.IsNone()) return 0;
    int count = 0;
    detail::TweenSystem::Get().ForEachLive([&](detail::TweenCore& t) {
        if (Matches(t, key)) {
            ++count;
            f(t);
        }
    });
    return count;
}
}  // namespace

int Tween::KillMatching(const TweenId& key, bool complete) {
    return ForMatching(key, [complete](detail::TweenCore& t) { t.Kill(complete); });
}
int Tween::Complete(const TweenId& key) {
    return ForMatching(key, [](detail::TweenCore& t) {
        t.CompleteNow();
        if (t.autoKill) t.Kill(false);
    });
}
int Tween::Pause(const TweenId& key) {
    return ForMatching(key, [](detail::TweenCore& t) { t.playing = false; });
}
int Tween::Play(const TweenId& key) {
    return ForMatching(key, [](detail::TweenCore& t) { t.playing = true; });
}
// Paused and completed tweens do not count, even though they are still alive.
bool Tween::IsTweening(const TweenId& key) {
    bool any = false;
    ForMatching(key, [&any](detail::TweenCore& t) { any |= t.playing && !t.completed; });
    return any;
}
int Tween::KillAll(bool complete) {
    if (!Engine::IsRunning()) return 0;
    int count = 0;
    detail::TweenSystem::Get().ForEachLive([&](detail::TweenCore& t) {
        ++count;
        t.Kill(complete);
    });
    return count;
}
int Tween::ActiveCount() { return Engine::IsRunning() ? detail::TweenSystem::Get().LiveCount() : 0; }

// Takes a bare pointer, so the check is for null alone.
bool TweenTargetPresent(const void* target, const char* shortcut) {
    if (target) return true;
    Log::Error(std::string(shortcut) + ": no target");
    return false;
}

}  // namespace engine

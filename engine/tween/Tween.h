#pragma once
// Value tweens and sequences. A tween drives a value from where it is when the tween starts to
// an end value over a duration, through a getter and a setter. Tweens advance once a frame after
// LateUpdate, in game time (scaled by the time scale) unless SetUpdate(true) asks for real time.
//
// The one thing not to miss: a `Tween` is a handle. Copies refer to the same tween, and a handle
// to a killed or finished tween stays valid and simply does nothing. Give a tween the object it
// animates with SetTarget: it is then killed when that object is destroyed, its setter is never
// called on a dead object, and `Tween::Kill(object)` finds it. A new tween starts moving on the
// frame after the one it was made in, and takes its start value at that moment (after its delay).
//
// Adding a shortcut for another type takes one line:
//   inline Tween TweenAlpha(SpriteRenderer* r, float a, float d) {
//       return Tween::To([r] { return r->color.a; }, [r](float v) { r->color.a = v; }, a, d).SetTarget(r); }
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;

namespace detail {
class TweenCore;
class SequenceCore;
}  // namespace detail

// What a loop does at its end: start over, or play back the other way.
enum class LoopType { Restart, Yoyo };

// A key to find tweens by: a number, a text or an object (compared by identity). Tweens are found
// by their id, and for an object key also by their target.
class TweenId {
public:
    TweenId() = default;
    TweenId(std::nullptr_t) {}  // NOLINT: none
    TweenId(int number) : kind(Kind::Number), number(number) {}  // NOLINT
    TweenId(const char* text);                                   // NOLINT
    TweenId(std::string text) : kind(Kind::Text), text(std::move(text)) {}  // NOLINT
    TweenId(const Object* object);                               // NOLINT

    bool IsNone() const { return kind == Kind::None; }
    bool IsObject() const { return kind == Kind::Object; }
    int objectInstanceId() const { return kind == Kind::Object ? static_cast<int>(number) : 0; }
    friend bool operator==(const TweenId& a, const TweenId& b) {
        return a.kind == b.kind && a.number == b.number && a.text == b.text;
    }

private:
    enum class Kind : std::uint8_t { None, Number, Text, Object };
    Kind kind = Kind::None;
    std::int64_t number = 0;  // the number, or the object's instance id
    std::string text;
};

template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                     std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

class Tween {
public:
    Tween() = default;  // none: every call does nothing

    // --- making tweens ---------------------------------------------------------------------
    // From the getter's value at start to `end` over `duration` seconds (float, int, Vector2,
    // Vector3, Color; ints are rounded).
    template <TweenValue T>
    static Tween To(std::function<std::type_identity_t<T>()> getter, std::function<void(std::type_identity_t<T>)> setter,
                    T end, float duration);
    // A tween of anything: `begin` runs when the tween starts (after its delay) and returns the
    // function that shows a progress (0..1; Back and Elastic eases overshoot). `relative` says
    // whether SetRelative was asked for. A none function from `begin` kills the tween.
    using CustomStart = std::function<std::function<void(float progress)>(bool relative)>;
    static Tween Custom(CustomStart begin, float duration);
    // Random shake around the start value, returning to it at the end. `vibrato` is shakes per
    // second, `randomness` (0..180 degrees) how far each shake's direction strays from the
    // opposite of the previous one; with fadeOut the strength falls linearly to 0.
    static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                       Vector3 strength, int vibrato = 10, float randomness = 90.f, bool fadeOut = true);
    // A push towards start + punch that swings back and settles on the start value. `vibrato` is
    // the number of swings, `elasticity` (0..1) how far each swing goes past the start.
    static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                       float duration, int vibrato = 10, float elasticity = 1.f);

    // --- settings (before the tween starts; chainable) ---------------------------------------
    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseFunction curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: for ever
    Tween& SetId(TweenId id);
    Tween& SetTarget(Object* target);
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetAutoKill(bool autoKill);  // false: a finished tween stays for Restart
    Tween& SetRelative(bool relative = true);  // end is an offset from the start value

    // --- callbacks ---------------------------------------------------------------------------
    Tween& OnStart(std::function<void()> callback);         // once, when it starts moving
    Tween& OnUpdate(std::function<void()> callback);        // every step it moves
    Tween& OnStepComplete(std::function<void()> callback);  // at the end of every loop
    Tween& OnComplete(std::function<void()> callback);      // once, at the end of the last loop
    Tween& OnKill(std::function<void()> callback);          // once, when it is killed

    // --- control -----------------------------------------------------------------------------
    void Pause();
    void Play();
    void TogglePause();
    void Restart();   // back to the start value (delay included) and playing
    void Rewind();    // back to the start value, paused
    void Complete();  // jump to the end; an endless tween ends its current loop
    void Kill(bool complete = false);

    bool IsActive() const;  // made and not killed
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration(bool includeLoops = true) const;  // without the delay; -1 for endless loops
    float Elapsed(bool includeLoops = true) const;   // without the delay
    int CompletedLoops() const;

    // --- every tween of the world ------------------------------------------------------------
    // Kill, complete, pause or play the tweens whose id is `targetOrId` or, for an object, whose
    // target it is. Returns how many were found. Tweens inside sequences are not reached: give
    // the sequence the id or target to find it by.
    template <class Key>
        requires(std::is_convertible_v<const Key&, TweenId> && !std::is_same_v<Key, bool>)
    static int Kill(const Key& targetOrId, bool complete = false) {
        return KillMatching(TweenId(targetOrId), complete);
    }
    static int Complete(const TweenId& targetOrId);
    static int Pause(const TweenId& targetOrId);
    static int Play(const TweenId& targetOrId);
    static bool IsTweening(const TweenId& targetOrId);  // a matching tween is playing
    static int KillAll(bool complete = false);
    static int ActiveCount();  // tweens alive in the world, sequences counted once

protected:
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core(std::move(core)) {}
    static int KillMatching(const TweenId& key, bool complete);
    static Tween Adopt(std::shared_ptr<detail::TweenCore> core);  // registers with the world
    friend class Sequence;

    std::shared_ptr<detail::TweenCore> core;
};

// Tweens and callbacks placed on one time line, played as one tween (loops, ease, callbacks).
// The tweens put in a sequence belong to it: they are no longer played, paused or killed on
// their own. Build a sequence before it starts (the frame after it was made).
class Sequence : public Tween {
public:
    Sequence() = default;  // none
    static Sequence Create();

    Sequence& Append(Tween tween);               // after everything appended so far
    Sequence& Prepend(Tween tween);              // at the start, shifting the rest
    Sequence& Join(Tween tween);                 // at the start time of the last one added
    Sequence& Insert(float atTime, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

private:
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
    detail::SequenceCore* sequence() const;
};

// For shortcuts that tween a field of an object: false, with an error naming the shortcut, when
// there is no object to tween.
bool TweenTargetPresent(const void* target, const char* shortcut);

}  // namespace engine

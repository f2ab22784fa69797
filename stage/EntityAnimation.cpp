/*
 * Turns a text from a scene event into a rotation tween on the entity. Both public methods lead to
 * Rotate, which parses the text, replaces any tween under way on the transform and starts the new
 * one. A text that does not parse is logged and leaves the running tween alone. The optional
 * trigger fires at the end of each loop, not just the last.
 */
#include "stage/EntityAnimation.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace starcue {

namespace {

struct RotationText {
    engine::Vector3 angles;
    float duration = 0;
    int loops = 1;
};

// Reads one number whatever the system locale is. Outer spaces are allowed, but the rest has to be
// used up completely: " 1.5 " gives 1.5, while "1.5x", an empty text and "inf" give none.
std::optional<double> Number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars accepts a leading minus but no plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// "x,y,z:duration:loops" in the invariant culture; none when it is not of that form.
std::optional<RotationText> Parse(std::string_view text) {
    // For "0,0,90:0.5:-1" the two colons split off the angles "0,0,90", the duration 0.5 and the
    // loop count -1. The second search runs only if the first found something, because npos + 1
    // would wrap round to 0.
    size_t first = text.find(':'), second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    std::string_view angles = text.substr(0, first);
    size_t c1 = angles.find(','), c2 = c1 == std::string_view::npos ? c1 : angles.find(',', c1 + 1);
    if (c2 == std::string_view::npos) return std::nullopt;
    auto x = Number(angles.substr(0, c1)), y = Number(angles.substr(c1 + 1, c2 - c1 - 1)), z = Number(angles.substr(c2 + 1));
    auto duration = Number(text.substr(first + 1, second - first - 1));
    auto loops = Number(text.substr(second + 1));
    // Loops are read as a number like the rest and must be whole: "2" passes, "2.5" rejects the
    // entire text.
    if (!x || !y || !z || !duration || !loops || *loops != std::floor(*loops)) return std::nullopt;
    return RotationText{{static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*z)}, static_cast<float>(*duration),
                        static_cast<int>(*loops)};
}

// std::fmod keeps the sign of its input, so negative angles need a full turn added: -90 stays -90
// and becomes 270, while 450 becomes 90.
float Wrapped360(float degrees) {
    float wrapped = std::fmod(degrees, 360.f);
    return wrapped < 0.f ? wrapped + 360.f : wrapped;
}

}  // namespace

void EntityAnimation::RotateObject(std::string text) { Rotate(text, false); }
void EntityAnimation::RotateObjectByValue(std::string text) { Rotate(text, true); }

void EntityAnimation::Rotate(const std::string& text, bool byValue) {
    std::optional<RotationText> rotation = Parse(text);
    if (!rotation) {
        engine::Log::Error("EntityAnimation " + gameObject()->name + ": \"" + text + "\" is not x,y,z:duration:loops");
        return;
    }
    engine::Transform* t = transform();
    // The new tween gets this transform as its id below, so the next call finds and ends it here.
    // Otherwise two tweens would pull at the same rotation.
    engine::Tween::Kill(t);
    engine::Tween turn;
    if (byValue) {
        engine::Vector3 now = t->eulerAngles();
        // The sum is not wrapped again: 270 turned by 180 ends at 450, which keeps the full turn
        // asked for instead of folding it back to 90.
        engine::Vector3 end{Wrapped360(now.x) + rotation->angles.x, Wrapped360(now.y) + rotation->angles.y,
                            Wrapped360(now.z) + rotation->angles.z};
        turn = engine::TweenLocalRotation(t, end, rotation->duration, engine::RotateMode::FastBeyond360);
    } else {
        turn = engine::TweenRotation(t, rotation->angles, rotation->duration, engine::RotateMode::FastBeyond360);
    }
    // The callback keeps its own reference and checks it each time, so a trigger destroyed during
    // an endless rotation is skipped. A trigger set later counts from the next rotation on.
    engine::Ref<LogicTrigger> trigger = logicTrigger;
    turn.SetLoops(rotation->loops).SetId(engine::TweenId(t)).OnStepComplete([trigger] {
        if (trigger) trigger->Trigger();
    });
}

void EntityAnimation::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("logicTrigger", logicTrigger);
    r.Method("RotateObject", &EntityAnimation::RotateObject, this);
    r.Method("RotateObjectByValue", &EntityAnimation::RotateObjectByValue, this);
}

}  // namespace starcue

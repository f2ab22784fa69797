#include "engine/anim/ClipPlayback.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {
// A frame that spans more passes of a looping clip than this fires the events of the last ones.
constexpr long kMaxEventPasses = 16;
}  // namespace

double ClipTime(const AnimationClip& clip, double stateTime) {
    double length = clip.length();
    if (length <= 0) return 0;
    if (!clip.loop) return std::clamp(stateTime, 0.0, length);
    double t = std::fmod(stateTime, length);
    return t < 0 ? t + length : t;
}

ClipBinder::Binding& ClipBinder::Bind(const void* key, const std::string& path, const std::string& property,
                                      GameObject& root) {
    Binding& b = bindings[key];
    if (b.path != path || b.property != property) {  // another clip at a reused address
        b = Binding{};
        b.path = path;
        b.property = property;
        b.setter = property.empty() ? nullptr : AnimatedProperties::Find(property);
    }
    if (!b.object) {
        Transform* t = path.empty() ? root.transform() : root.transform()->Find(path);
        b.object = t ? t->gameObject() : nullptr;
        b.lastKey = nullptr;
    }
    return b;
}

void ClipBinder::Apply(const AnimationClip& clip, double clipTime, GameObject& root, bool newState) {
    const float time = static_cast<float>(clipTime);
    Ref<GameObject> keep(&root);  // a property ("active") may take the root out of play
    for (const auto& curve : clip.curves) {
        if (!keep) return;
        Binding& b = Bind(&curve, curve.path, curve.property, root);
        if (!b.setter) b.setter = AnimatedProperties::Find(curve.property);  // registered late
        if (GameObject* g = b.object.get(); g && b.setter) (*b.setter)(*g, curve.Evaluate(time));
    }
    for (const auto& track : clip.spriteTracks) {
        if (!keep) return;
        Binding& b = Bind(&track, track.path, {}, root);
        GameObject* g = b.object.get();
        const SpriteKey* key = track.KeyAt(time);
        if (!g || !key || (key == b.lastKey && !newState)) continue;
        b.lastKey = key;
        for (const auto& c : g->components()) {
            if (auto* receiver = dynamic_cast<SpriteFrameReceiver*>(c.get()); receiver && c->IsAlive()) {
                receiver->ShowSpriteFrame(key->frame);
            }
        }
    }
}

void FireEvents(const AnimationClip& clip, double from, double to, bool includeStart, GameObject& root,
                const std::function<bool()>& keepGoing) {
    if (clip.events.empty() || to < from) return;
    auto send = [&](const AnimationEvent& e) {
        MethodArg arg = e.argument;
        if (Object* o = e.objectArgument.object()) arg = o;
        root.SendMessage(e.functionName, arg, /*requireReceiver=*/true);
        return keepGoing();
    };
    auto passed = [&](double t) { return (t > from || (includeStart && t == from)) && t <= to; };
    const double length = clip.length();
    if (!clip.loop || length <= 0) {
        for (const auto& e : clip.events) {
            if (passed(e.time) && !send(e)) return;
        }
        return;
    }
    long first = static_cast<long>(std::floor(from / length));
    long last = static_cast<long>(std::floor(to / length));
    first = std::max(first, last - kMaxEventPasses);
    for (long p = first; p <= last; ++p) {
        for (const auto& e : clip.events) {
            if (passed(p * length + e.time) && !send(e)) return;
        }
    }
}

}  // namespace engine::detail

/*
 * Turns a state's running time into what is seen and called: curve values and sprite frames on an
 * object tree, and animation events on the root's components. ClipTime maps state time into the
 * clip, and ClipBinder::Apply shows the clip there through cached bindings. FireEvents instead
 * takes unwrapped state times, so it can tell the passes of a loop apart, and hands each event it
 * meets to Send. Setters and event methods can destroy the objects being worked on, so the code
 * holds them by Ref and checks again between steps.
 */
#include "engine/anim/ClipPlayback.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/AnimationEventPolicy.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/AssetLoaders.h"

namespace engine::detail {
namespace {
// A frame that spans more passes of a looping clip than this fires the events of the last ones.
constexpr long kMaxEventPasses = 16;

// What the events of this world were refused, so that a looping clip reports it once.
struct RefusedEvents final : FrameSystem {
    std::set<std::string, std::less<>> reported;
    // True only the first time a key is seen. The key is component type and method, so a second
    // clip or object with the same pair is not reported again.
    bool First(const std::string& key) { return reported.insert(key).second; }
};

// The object an event names by path, as the type the receiving method takes.
Object* ResolveObject(const AnimationClip& clip, const AnimationEvent& e, GameObject& root, const MethodInfo& method) {
    const std::string& path = e.objectPath;
    GameObject* found = nullptr;
    // Needs a non-empty path, which Send checks before calling. A leading slash searches the whole
    // scene, otherwise the search starts at the root. This is repeated on every call, so an object
    // created later is still found.
    if (path.front() == '/') found = GameObject::Find(path);
    else if (Transform* t = root.transform()->Find(path)) found = t->gameObject();
    if (found && method.accepts) {
        // The object itself is offered first, then its live components in order, so a method that
        // takes a component gets the first one that fits.
        if (method.accepts(found)) return found;
        for (const auto& c : found->components()) {
            if (c->IsAlive() && method.accepts(c.get())) return c.get();
        }
    }
    // The event remembers the asset result for one type, a miss included, so a looping clip does
    // not load again on each pass. A method that wants another type starts a new lookup.
    bool looked = e.resolvedType == method.objectType;  // found or missed before: once is enough
    if (looked && e.resolvedAsset) return e.resolvedAsset.get();
    if (!looked && method.objectType && AssetLoaders::Find(std::type_index(*method.objectType))) {
        e.resolvedType = method.objectType;
        e.resolvedAsset = clip.origin.Load(path, std::type_index(*method.objectType));
        if (e.resolvedAsset) return e.resolvedAsset.get();
    }
    if (!e.reportedMissing) {
        e.reportedMissing = true;
        Log::Warning("animation event " + e.functionName + " in clip " + clip.name + " on " + root.ToString() +
                     ": nothing at \"" + path + "\" for its argument; it gets none");
    }
    return nullptr;
}

// Calls the event's method on every component of the object that declares it and may take it.
void Send(const AnimationClip& clip, const AnimationEvent& e, GameObject& root) {
    MethodArg given = e.argument;
    if (Object* o = e.objectArgument.object()) given = o;
    // A path counts as an object argument only when no other value is given: with the int 7 and a
    // path, the method is looked up by the int.
    MethodArgKind kind = !e.objectPath.empty() && KindOf(given) == MethodArgKind::None ? MethodArgKind::Object : KindOf(given);
    std::vector<Ref<engine::Component>> targets;  // components added or removed by a receiver do not join
    for (const auto& c : root.components()) targets.emplace_back(c.get());
    bool received = false, refused = false;
    for (auto& ref : targets) {
        engine::Component* c = ref.get();
        if (!c) continue;
        auto method = FindMethod(c, e.functionName, kind);
        if (!method) continue;
        if (!AnimationEventPolicy::Allows(*c, e.functionName)) {
            refused = true;
            std::string key = std::string(c->TypeName()) + "." + e.functionName;
            if (Engine::System<RefusedEvents>().First(key)) {
                Log::Error("animation event " + e.functionName + " in clip " + clip.name + " on " + root.ToString() +
                           ": " + c->TypeName() + " does not allow it from animations; ignored");
            }
            continue;
        }
        MethodArg arg = given;
        if (!e.objectArgument && !e.objectPath.empty() && method->argKind == MethodArgKind::Object) {
            // Resolved per receiver, because each method may accept a different type. If nothing
            // fits, the method is still called, with a null object.
            arg = ResolveObject(clip, e, root, *method);
        }
        CallMethod(*method, *c, arg);
        received = true;
    }
    // A refusal has its own message, so it is not also reported as a missing receiver.
    if (!received && !refused) Log::Error("animation event " + e.functionName + " has no receiver on " + root.ToString());
}

}  // namespace

double ClipTime(const AnimationClip& clip, double stateTime) {
    double length = clip.length();
    // Also keeps a zero length out of fmod, which would give NaN.
    if (length <= 0) return 0;
    if (!clip.loop) return std::clamp(stateTime, 0.0, length);
    // For a length of 1, 2.3 gives 0.3 and -0.25 gives 0.75; exactly 1 gives 0, so a looping clip
    // shows its start there and not its end.
    double t = std::fmod(stateTime, length);
    return t < 0 ? t + length : t;
}

ClipBinder::Binding& ClipBinder::Bind(const void* key, const std::string& path, const std::string& property,
                                      GameObject& root) {
    // Other entries may be added while this reference is in use: unordered_map keeps references to
    // its elements valid when it grows.
    Binding& b = bindings[key];
    if (b.path != path || b.property != property) {  // another clip at a reused address
        b = Binding{};
        b.path = path;
        b.property = property;
        b.setter = property.empty() ? nullptr : AnimatedProperties::Find(property);
    }
    // Covers a path not found so far as well as an object destroyed since, so the search repeats
    // until it succeeds. Forgetting the last key makes a replacement object get the current sprite
    // frame.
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
        // Skipping an unchanged key leaves a sprite set by other code alone until the track
        // reaches its next key or a state is entered.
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
    // A play head that moved backwards fires nothing.
    if (clip.events.empty() || to < from) return;
    auto send = [&](const AnimationEvent& e) {
        Send(clip, e, root);
        return keepGoing();
    };
    // The start is left out and the end included, so consecutive ranges share no event: one at 0.5
    // fires for 0.4 to 0.5 and not again for 0.5 to 0.6.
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
    // With a length of 1, going from 0 to 100.5 gives last = 100 and first = 84; earlier passes
    // are skipped.
    first = std::max(first, last - kMaxEventPasses);
    for (long p = first; p <= last; ++p) {
        for (const auto& e : clip.events) {
            // The event time is moved into pass p: going from 0.9 to 1.1 in a one-second loop, an
            // event at 0 is missed as 0 but met as 1. Within a pass, events fire in list order,
            // and a refusal by keepGoing ends all remaining passes.
            if (passed(p * length + e.time) && !send(e)) return;
        }
    }
}

}  // namespace engine::detail

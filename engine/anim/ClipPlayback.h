#pragma once
// Inside the animation library: showing a clip on an object tree and firing its events, shared
// by the animator and the simple clip player.
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace engine::detail {

// Where a clip plays: seconds since its state began, wrapped for a looping clip, held at the
// end for one that does not loop.
double ClipTime(const AnimationClip& clip, double stateTime);

// Applies clips to the tree under a root, remembering which object each curve or track reaches
// and which sprite frame each track showed last.
class ClipBinder {
public:
    void Reset() { bindings.clear(); }
    // `newState`: show sprite frames even when they did not change.
    void Apply(const AnimationClip& clip, double clipTime, GameObject& root, bool newState);

private:
    struct Binding {
        std::string path;
        std::string property;
        Ref<GameObject> object;
        const AnimatedProperties::Setter* setter = nullptr;
        const SpriteKey* lastKey = nullptr;
    };
    Binding& Bind(const void* key, const std::string& path, const std::string& property, GameObject& root);
    std::unordered_map<const void*, Binding> bindings;  // by curve or track
};

// Fires the events the play head passes going from `from` to `to` (seconds since the state
// began); with `includeStart` also those exactly at `from`. Stops early when `keepGoing` says so
// (an event may destroy the object or change its state).
void FireEvents(const AnimationClip& clip, double from, double to, bool includeStart, GameObject& root,
                const std::function<bool()>& keepGoing);

}  // namespace engine::detail

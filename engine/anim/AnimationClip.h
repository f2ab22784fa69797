#pragma once
// An animation clip: sprite frames and float curves over time, plus events that call a method by
// name. Clips are assets: animator controllers own theirs, and components hold Ref<AnimationClip>.
//
// Sprite frames are kept abstract (a name, an index, or a sprite object) because the sprite type
// belongs to the renderer: a component that can show a frame implements SpriteFrameReceiver, and
// the clip players hand it each new frame. Curves drive float properties found by name in
// AnimatedProperties (transform values built in; other libraries register theirs).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/storage/AssetOrigin.h"

namespace engine {

class JsonNode;

// One picture of a sprite animation. The renderer decides how to find it: by `sprite` when set,
// else by `name` (an atlas or resource name), else by `index` into its own list.
struct SpriteFrame {
    std::string name;
    int index = -1;
    Ref<Object> sprite;

    bool SameAs(const SpriteFrame& other) const {
        return name == other.name && index == other.index && sprite.object() == other.sprite.object();
    }
};

// Implemented by components that show sprite frames (the sprite renderer, the UI image).
class SpriteFrameReceiver {
public:
    virtual ~SpriteFrameReceiver() = default;
    // Called when the frame a clip shows on this object changes, and when a state is entered.
    virtual void ShowSpriteFrame(const SpriteFrame& frame) = 0;
};

struct SpriteKey {
    float time = 0;
    SpriteFrame frame;
};

// Frames shown on the object at `path` (a child path such as "body/sprite"; "" for the animated
// object itself). Each key holds until the next one.
struct SpriteTrack {
    std::string path;
    std::vector<SpriteKey> keys;

    const SpriteKey* KeyAt(float time) const;  // none for an empty track
};

enum class KeyInterpolation {
    Linear,    // straight to the next key
    Constant,  // holds until the next key
    Smooth,    // cubic through the keys' tangents (value change per second)
};

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    KeyInterpolation interpolation = KeyInterpolation::Linear;  // of the span that starts here
};

// A float property of the object at `path`, by its name in AnimatedProperties
// ("localPosition.x", "localEulerAngles.z", "active", ...).
struct FloatCurve {
    std::string path;
    std::string property;
    std::vector<Keyframe> keys;  // by time

    // Before the first key the first value, after the last the last.
    float Evaluate(float time) const;
};

// Calls `functionName` on every component of the animated object that declares it and may take
// it from animation events (AnimationEventPolicy), with at most one argument: `argument` (none,
// int, float or text), or `objectArgument` when that is set, or the object at `objectPath`.
// An object path is resolved when the event fires, for the type the receiving method takes: a
// scene path below the animated object ("props/mic", or "/Stage/mic" from a root) first, else an
// asset of that type looked up where the clip came from (its bundle first, then the packaged
// resources). An asset found once is kept for the next passes.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    MethodArg argument;
    Ref<Object> objectArgument;
    std::string objectPath;

    // Engine side: the asset the path named (none: missing), by the type it was looked up for.
    mutable Ref<Object> resolvedAsset;
    mutable const std::type_info* resolvedType = nullptr;
    mutable bool reportedMissing = false;
};

class AnimationClip final : public Object {
public:
    const char* TypeName() const override { return "AnimationClip"; }

    // Seconds of one pass: the length set, else the time of the latest key or event.
    float length() const;
    void SetLength(float seconds) { explicitLength = seconds; }

    bool loop = false;
    float frameRate = 60.f;
    std::vector<SpriteTrack> spriteTracks;
    std::vector<FloatCurve> curves;
    std::vector<AnimationEvent> events;  // kept in time order by AddEvent

    void AddEvent(AnimationEvent event);
    bool empty() const { return spriteTracks.empty() && curves.empty() && events.empty(); }

    // Where the clip was read from: event objects named by path are looked up there.
    AssetOrigin origin;

    // A clip from its JSON form (see the controller's format); none, with a logged error naming
    // `source`, when the node is not a clip. Sprite frames named by path ({"sprite":
    // "chars/bf#idle0"}) are loaded from `origin` as the sprite asset type.
    static std::unique_ptr<AnimationClip> FromJson(const JsonNode& node, std::string_view source,
                                                   const AssetOrigin& origin = {});

    // The asset type of sprite frames named by path. The renderer sets its sprite type when it
    // registers its assets; until then such frames read as none (warned).
    static void SetSpriteAssetType(std::type_index type);

private:
    float explicitLength = -1.f;
};

}  // namespace engine

/*
 * Evaluates sprite tracks and float curves at a given time, and builds clips from JSON. FromJson
 * checks the header fields, then one ClipReader fills tracks, curves and events in turn, dropping
 * malformed entries and counting them for a single warning. The lookups are binary searches, so
 * they rely on keys in ascending time: the reader sorts what it loads and AddEvent inserts in
 * order, but code that fills the key vectors directly has to keep that order itself.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"

namespace engine {

// Finds the last key at or before `time`: with keys at 0, 0.2, 0.4 and 0.6, a time of 0.45 makes
// upper_bound stop at 0.6 and the step back gives 0.4. A time before the first key gives the first
// key. The pointer goes into `keys`, so it does not survive a change to that vector.
const SpriteKey* SpriteTrack::KeyAt(float time) const {
    if (keys.empty()) return nullptr;
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const SpriteKey& k) { return t < k.time; });
    return after == keys.begin() ? &keys.front() : &*(after - 1);
}

float FloatCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.f;
    // These two clamps also keep the search below in range: for a time strictly between the first
    // and last key, upper_bound finds neither begin nor end, so both `next - 1` and `next` exist.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.time - a.time;
    // The span test keeps the division below from dividing by zero. The mode is read from `a`
    // because a key governs the span that starts at it.
    if (span <= 0.f || a.interpolation == KeyInterpolation::Constant) return a.value;
    float t = (time - a.time) / span;
    if (a.interpolation == KeyInterpolation::Linear) return a.value + (b.value - a.value) * t;
    // Cubic Hermite; tangents are per second, so they scale with the span.
    float t2 = t * t, t3 = t2 * t;
    // Example: values 0 and 1, a span of 0.5 s and both tangents 2 give, at t = 0.5, 0 + 0.125 *
    // 0.5 * 2 + 0.5 * 1 - 0.125 * 0.5 * 2 = 0.5, the midpoint of a straight line.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * span * b.inTangent;
}

// A negative explicitLength means no length was set, so an explicit 0 counts as set. The fallback
// looks just at the last entry of each list, which is the latest because the lists are in time
// order; a clip without keys or events has length 0.
float AnimationClip::length() const {
    if (explicitLength >= 0.f) return explicitLength;
    float end = 0.f;
    for (const auto& track : spriteTracks) {
        if (!track.keys.empty()) end = std::max(end, track.keys.back().time);
    }
    for (const auto& curve : curves) {
        if (!curve.keys.empty()) end = std::max(end, curve.keys.back().time);
    }
    if (!events.empty()) end = std::max(end, events.back().time);
    return end;
}

// upper_bound places the new event after those with an equal time, so events at the same moment
// keep the order in which they were added.
void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
}

// --- JSON ----------------------------------------------------------------------------------------

namespace {

// Reads a key time; false (the key is skipped) when it is not a finite number of 0 or more.
bool ReadTime(const JsonNode& node, float& out) {
    if (!node["time"].IsNumber()) return false;
    float t = node["time"].AsFloat();
    if (!std::isfinite(t) || t < 0.f) return false;
    out = t;
    return true;
}

// Text other than "constant" or "smooth", misspellings included, reads as linear without a warning
// or a skipped key.
KeyInterpolation ReadInterpolation(const JsonNode& node) {
    std::string mode = node["interpolation"].AsString("linear");
    if (mode == "constant") return KeyInterpolation::Constant;
    if (mode == "smooth") return KeyInterpolation::Smooth;
    return KeyInterpolation::Linear;
}

// One setting for the whole process. As a function-local static it is built on first use, so it
// can be set during static initialisation in any order.
std::optional<std::type_index>& SpriteAssetType() {
    static std::optional<std::type_index> type;
    return type;
}

// Lives for one FromJson call: it holds a view and a reference to the caller's arguments, and
// `skipped` adds up over its three list readers.
struct ClipReader {
    std::string_view source;
    const AssetOrigin& origin;
    int skipped = 0;

    // A failed lookup warns but does not drop the key: the frame keeps its time, name and index
    // with a null sprite, and `skipped` is not raised.
    Ref<Object> Sprite(const std::string& path) {
        const auto& type = SpriteAssetType();
        Object* found = type ? origin.Load(path, *type) : nullptr;
        if (!found) Log::Warning("animation clip in " + std::string(source) + ": no sprite found at \"" + path + "\"");
        return found;
    }

    void Sprites(const JsonNode& list, AnimationClip& clip) {
        for (JsonNode track : list) {
            SpriteTrack out;
            out.path = track["path"].AsString();
            for (JsonNode key : track["keys"]) {
                SpriteKey k;
                if (!ReadTime(key, k.time)) {
                    ++skipped;
                    continue;
                }
                k.frame.name = key["name"].AsString();
                k.frame.index = key["index"].AsInt(-1);
                if (key["sprite"].IsString()) k.frame.sprite = Sprite(key["sprite"].AsString());
                out.keys.push_back(std::move(k));
            }
            // The sort is stable so that keys with equal times stay in file order; KeyAt then
            // settles on the last of them.
            std::stable_sort(out.keys.begin(), out.keys.end(), [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
            // A track whose keys were all dropped is still added, so AnimationClip::empty() is
            // false for such a clip.
            clip.spriteTracks.push_back(std::move(out));
        }
    }

    void Curves(const JsonNode& list, AnimationClip& clip) {
        for (JsonNode curve : list) {
            FloatCurve out;
            out.path = curve["path"].AsString();
            out.property = curve["property"].AsString();
            // Without a property there is nothing to drive, so the whole curve goes and counts as
            // one skipped entry however many keys it has.
            if (out.property.empty()) {
                ++skipped;
                continue;
            }
            for (JsonNode key : curve["keys"]) {
                Keyframe k;
                if (!ReadTime(key, k.time) || !key["value"].IsNumber()) {
                    ++skipped;
                    continue;
                }
                k.value = key["value"].AsFloat();
                // Tangents take effect next to Smooth spans: Evaluate uses `out` of the key that
                // starts the span and `in` of the key that ends it.
                k.inTangent = key["in"].AsFloat();
                k.outTangent = key["out"].AsFloat();
                k.interpolation = ReadInterpolation(key);
                out.keys.push_back(k);
            }
            std::stable_sort(out.keys.begin(), out.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
            clip.curves.push_back(std::move(out));
        }
    }

    void Events(const JsonNode& list, AnimationClip& clip) {
        for (JsonNode event : list) {
            AnimationEvent out;
            out.functionName = event["function"].AsString();
            if (!ReadTime(event, out.time) || out.functionName.empty()) {
                ++skipped;
                continue;
            }
            // The first kind that matches wins, in the order int, float, text, object, so an event
            // with both "int" and "float" passes the int. With none of them the argument stays as
            // constructed.
            if (event["int"].IsNumber()) out.argument = event["int"].AsInt();
            else if (event["float"].IsNumber()) out.argument = event["float"].AsFloat();
            else if (event["text"].IsString()) out.argument = event["text"].AsString();
            else if (event["object"].IsString()) out.objectPath = event["object"].AsString();
            clip.AddEvent(std::move(out));
        }
    }
};

}  // namespace

// Affects sprites read after this call; clips already read keep the frames they got.
void AnimationClip::SetSpriteAssetType(std::type_index type) { SpriteAssetType() = type; }

std::unique_ptr<AnimationClip> AnimationClip::FromJson(const JsonNode& node, std::string_view source,
                                                       const AssetOrigin& origin) {
    if (!node.IsObject() || !node["name"].IsString() || node["name"].AsString().empty()) {
        Log::Error("cannot read an animation clip in " + std::string(source) + ": it needs an object with a \"name\"");
        return nullptr;
    }
    auto clip = std::make_unique<AnimationClip>();
    clip->name = node["name"].AsString();
    clip->loop = node["loop"].AsBool(false);
    float rate = node["frameRate"].AsFloat(60.f);
    // Zero, negative and non-finite rates all fall back to 60.
    clip->frameRate = std::isfinite(rate) && rate > 0.f ? rate : 60.f;
    // An invalid length is ignored rather than stored, which leaves length() to work it out from
    // the keys and events.
    if (node["length"].IsNumber()) {
        float length = node["length"].AsFloat();
        if (std::isfinite(length) && length >= 0.f) clip->SetLength(length);
    }
    clip->origin = origin;
    ClipReader reader{source, origin};
    reader.Sprites(node["sprites"], *clip);
    reader.Curves(node["curves"], *clip);
    reader.Events(node["events"], *clip);
    if (reader.skipped > 0) {
        Log::Warning("animation clip " + clip->name + " in " + std::string(source) + ": " + std::to_string(reader.skipped) +
                     " malformed keys or events skipped (each needs a time of 0 or more, curves a property and values, "
                     "events a function)");
    }
    return clip;
}

}  // namespace engine

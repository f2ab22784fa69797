#pragma once
// A small skeletal rig: bones are the child transforms of the rig's object, parts are sprite
// renderers on those bones. The rig draws its parts as one figure: tinted by one colour, at one
// sorting order (each part keeps its order offset within the figure), hidden together, measured
// together. Clips key bone positions, rotations and scales by bone path; the animator drives
// them through Apply (or any code can pose bones through their transforms).
#include <map>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer;
class Transform;

struct BoneKey {
    float time = 0;
    Vector3 position;
    float rotation = 0;  // degrees about z
    Vector3 scale = Vector3::one();
    void Reflect(Reflector& r);
};

// Keyframes of one bone, linearly interpolated between keys.
struct BoneTrack {
    std::string bone;  // path below the rig's object, "hip/arm"
    std::vector<BoneKey> keys;
    void Reflect(Reflector& r);
};

struct RigClip {
    std::string name;
    float length = 1.f;
    bool loop = true;
    std::vector<BoneTrack> tracks;
    void Reflect(Reflector& r);
};

class SkeletonRig final : public Renderer {
    ENGINE_COMPONENT(SkeletonRig)

    Color color = Color::white();  // multiplies every part's own colour
    std::vector<RigClip> clips;

    // The bone transform at a path below the rig; none when absent.
    Transform* FindBone(const std::string& path) const;
    // Poses every keyed bone for the clip at `time` seconds (looped or clamped).
    void Apply(const RigClip& clip, float time);
    bool Apply(const std::string& clipName, float time);  // false when no clip has that name
    const RigClip* FindClip(const std::string& clipName) const;

    // Parts: every sprite renderer below the rig (its own drawing is taken over by the rig).
    std::vector<SpriteRenderer*> parts() const;

    float GetAlpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    Bounds bounds() const override;
    void Draw(RenderContext& context) override;
    void Reflect(Reflector& r) override;

    // Engine side: marks the parts as drawn by this rig (done before each frame is built).
    void ClaimParts();
};

}  // namespace engine

/*
 * Poses a hierarchy of bones from keyframed clips and draws the sprites on it as one figure. Apply
 * writes local transforms straight into the bones and keeps no playback state, so the caller
 * supplies the time on each call. Draw and bounds read the resulting transforms, so a pose must be
 * applied before the frame that should show it. ClaimParts sets the link by which a part knows
 * that the rig draws it.
 */
#include "engine/render/SkeletonRig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void BoneKey::Reflect(Reflector& r) {
    r.Field("time", time);
    r.Field("position", position);
    r.Field("rotation", rotation);
    r.Field("scale", scale);
}

void BoneTrack::Reflect(Reflector& r) {
    r.Field("bone", bone);
    r.Field("keys", keys);
}

void RigClip::Reflect(Reflector& r) {
    r.Field("name", name);
    r.Field("length", length);
    r.Field("loop", loop);
    r.Field("tracks", tracks);
}

Transform* SkeletonRig::FindBone(const std::string& path) const { return transform()->Find(path); }

// Returns a pointer into `clips`, which adding or removing clips can invalidate. Of clips sharing
// a name, the first wins.
const RigClip* SkeletonRig::FindClip(const std::string& clipName) const {
    for (auto& c : clips) {
        if (c.name == clipName) return &c;
    }
    return nullptr;
}

bool SkeletonRig::Apply(const std::string& clipName, float time) {
    const RigClip* clip = FindClip(clipName);
    if (!clip) return false;
    Apply(*clip, time);
    return true;
}

void SkeletonRig::Apply(const RigClip& clip, float time) {
    float t = time;
    // A clip of zero length uses the time as given. For a length of 1, time 1.25 becomes 0.25 when
    // looped and 1 when clamped.
    if (clip.length > 0) t = clip.loop ? Mathf::Repeat(time, clip.length) : Mathf::Clamp(time, 0.f, clip.length);
    for (auto& track : clip.tracks) {
        if (track.keys.empty()) continue;
        Transform* bone = FindBone(track.bone);
        // Tracks whose bone is absent are skipped, and the rest of the clip still applies.
        if (!bone) continue;
        // The last key at or before t, blended towards the next.
        auto next = std::upper_bound(track.keys.begin(), track.keys.end(), t, [](float v, const BoneKey& k) { return v < k.time; });
        const BoneKey& b = next == track.keys.end() ? track.keys.back() : *next;
        const BoneKey& a = next == track.keys.begin() ? track.keys.front() : *(next - 1);
        float span = b.time - a.time;
        float f = span > 0 ? Mathf::Clamp01((t - a.time) / span) : 0.f;
        bone->SetLocalPosition(Vector3::Lerp(a.position, b.position, f));
        // Degrees are blended as plain numbers, not by the shortest way: 350 to 10 turns back
        // through 180. Rotation about x and y is reset to 0.
        bone->SetLocalEulerAngles({0, 0, Mathf::LerpUnclamped(a.rotation, b.rotation, f)});
        bone->SetLocalScale(Vector3::Lerp(a.scale, b.scale, f));
    }
}

std::vector<SpriteRenderer*> SkeletonRig::parts() const {
    return gameObject()->GetComponentsInChildren<SpriteRenderer>(false);
}

void SkeletonRig::ClaimParts() {
    for (auto* part : gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) {
        if (part->drawnBy.get() != this) part->drawnBy.Reset(this);
    }
}

Bounds SkeletonRig::bounds() const {
    auto list = parts();
    if (list.empty()) return Bounds(transform()->position(), {});
    // Starts from a real part's box; an empty starting box would pull its own position into the
    // result.
    Bounds b = list.front()->bounds();
    for (size_t i = 1; i < list.size(); ++i) Encapsulate(b, list[i]->bounds());
    return b;
}

void SkeletonRig::Draw(RenderContext& ctx) {
    // Parts in their own order within the figure; the figure sits at the rig's order.
    auto list = parts();
    // A stable sort keeps parts of equal order in the sequence parts() gave them.
    std::stable_sort(list.begin(), list.end(), [](SpriteRenderer* a, SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });
    Affine rigToScreen = ctx.toScreen;
    Affine rigWorldInverse = WorldAffine(*transform()).Inverse();
    int baseOrder = ctx.sortingOrder;
    const GameObject* rigObject = ctx.object;
    for (SpriteRenderer* part : list) {
        if (!part->enabled() || !part->sprite) continue;
        Color own = part->color;
        Color saved = own;
        // The part's Draw reads its own colour, so the tint is written there for the call and
        // undone afterwards; otherwise it would multiply again on each frame.
        part->color = {own.r * color.r, own.g * color.g, own.b * color.b, own.a * color.a};
        // Read from the right: part space to world, world to rig space, rig space to screen.
        ctx.toScreen = rigToScreen * rigWorldInverse * WorldAffine(*part->transform());
        ctx.sortingOrder = baseOrder + part->sortingOrder;
        ctx.object = part->gameObject();
        part->Draw(ctx);
        part->color = saved;
    }
    // The context goes back to the caller as it came, apart from what was drawn.
    ctx.toScreen = rigToScreen;
    ctx.sortingOrder = baseOrder;
    ctx.object = rigObject;
}

void SkeletonRig::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("color", color);
    r.Field("clips", clips);
}

}  // namespace engine

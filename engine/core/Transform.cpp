/*
 * Turns local position, rotation and scale into world values and back by recursing through the
 * parent chain; nothing is cached, so a read reflects the current state of the ancestors. The
 * hierarchy itself lives in the game objects, and the child queries and path lookup here walk
 * their lists, skipping children that are no longer alive. RectTransform derives its local
 * position and size from anchors and the parent's rect instead of storing them. ConvertToRect
 * swaps a plain transform for one in place.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform* Transform::parent() const {
    // A transform without a game object counts as a root.
    GameObject* p = gameObject() ? gameObject()->parent : nullptr;
    return p ? p->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale comes first, then rotation, then translation: with scale 2 and local position 3 on x
    // and no rotation, x = 1 becomes 5 in the parent's space.
    Vector3 p = localRot * Vector3::Scale(local, scale) + localPosition();
    const Transform* t = parent();
    return t ? t->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* t = parent();
    // Undoes TransformPoint in reverse, outermost ancestor first: x = 5 less position 3, divided
    // by scale 2, is 1 again.
    Vector3 inParent = t ? t->InverseTransformPoint(world) : world;
    Vector3 v = localRot.Inverse() * (inParent - localPosition());
    // An axis scaled to 0 has no inverse; it yields 0 rather than infinity or NaN.
    auto div = [](float a, float b) { return b != 0.f ? a / b : 0.f; };
    return {div(v.x, scale.x), div(v.y, scale.y), div(v.z, scale.z)};
}

Vector3 Transform::position() const {
    const Transform* t = parent();
    return t ? t->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 world) {
    const Transform* t = parent();
    SetLocalPosition(t ? t->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    const Transform* t = parent();
    return t ? t->rotation() * localRot : localRot;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* t = parent();
    // Solves parent * local = world for local. The inverse must stand on the left, since
    // quaternion products do not commute.
    localRot = t ? t->rotation().Inverse() * world : world;
}

Vector3 Transform::lossyScale() const {
    const Transform* t = parent();
    // A product per axis that ignores rotation: a parent of (2, 2, 2) over (0.5, 1, 1) gives (1,
    // 2, 2).
    return t ? Vector3::Scale(t->lossyScale(), scale) : scale;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    World::Get().Reparent(gameObject(), newParent ? newParent->gameObject() : nullptr, worldPositionStays);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

int Transform::childCount() const {
    int n = 0;
    for (auto& c : gameObject()->children) n += c->IsAlive() ? 1 : 0;
    return n;
}

Transform* Transform::GetChild(int index) const {
    int i = 0;
    for (auto& c : gameObject()->children) {
        if (!c->IsAlive()) continue;
        // Only living children advance i, so in [A, dead, B] index 1 is B. A negative or too large
        // index ends in null.
        if (i++ == index) return c->transform();
    }
    return nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    size_t start = 0;
    while (t && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        // Moves on before the empty-part check, or "a//b" would loop forever. Empty parts are
        // skipped, so a leading slash does not mean the root and an empty path returns this
        // transform.
        start = end + 1;
        if (part.empty()) continue;
        const Transform* next = nullptr;
        // The first living child of that name wins; there is no backtracking to a later namesake
        // if the rest of the path fails.
        for (auto& c : t->gameObject()->children) {
            if (c->IsAlive() && c->name == part) {
                next = c->transform();
                break;
            }
        }
        t = next;
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this transform, so it counts as a child of itself; a null ancestor gives false.
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    GameObject* g = gameObject();
    Transform* p = parent();
    if (!p) {
        Scene* s = g->scene();
        if (!s) return 0;
        auto roots = s->GetRootGameObjects();
        return static_cast<int>(std::find(roots.begin(), roots.end(), g) - roots.begin());
    }
    // Counts living children only, which matches the indices GetChild takes.
    for (int i = 0; i < p->childCount(); ++i) {
        if (p->GetChild(i) == this) return i;
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* g = gameObject();
    GameObject* p = g->parent;
    if (!p) return;  // root order is not significant here
    auto& list = p->children;
    auto it = std::find_if(list.begin(), list.end(), [g](const auto& c) { return c.get() == g; });
    if (it == list.end()) return;
    // The list owns the child, so the pointer is moved out first; erasing it in place would
    // destroy the object.
    auto owned = std::move(*it);
    list.erase(it);
    // Clamped against the shortened list: moving A to 2 in [A, B, C] leaves [B, C] and inserts at
    // its end. SetAsLastSibling relies on this when it passes the full count.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
    GameObject* p = gameObject()->parent;
    if (p) SetSiblingIndex(static_cast<int>(p->children.size()));
}

void Transform::Reflect(Reflector& r) {
    // The names are the keys used in saved data; after a rename, old data no longer matches and
    // the field keeps its value.
    r.Field("localPosition", localPos);
    r.Field("localRotation", localRot);
    r.Field("localScale", scale);
}

// --- rect transform ------------------------------------------------------------------------------

Rect RectTransform::ParentRect() const {
    Transform* p = parent();
    // The cast gives null both for no parent and for a plain Transform parent, so either way the
    // default Rect is used.
    auto* rp = dynamic_cast<RectTransform*>(p);
    return rp ? rp->rect() : Rect{};
}

Rect RectTransform::rect() const {
    Rect pr = ParentRect();
    // With a parent 100 wide, anchors 0 and 1 and a sizeDelta of -20, the width is 80; equal
    // anchors leave sizeDelta alone as the width.
    float w = pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float h = pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    // The origin is the pivot: a width of 80 with pivot 0.5 puts the left edge at -40.
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vector3 RectTransform::localPosition() const {
    Rect pr = ParentRect();
    // The reference point lies between the anchors at the pivot's fraction. For a parent rect from
    // -50 to 50, anchors 0 and 1 and pivot 0.5, it is 0.
    float ax = pr.x + pr.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x);
    float ay = pr.y + pr.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y);
    return {ax + anchoredPosition.x, ay + anchoredPosition.y, localZ};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Vector3 current = localPosition();
    // Shifts by the difference so that anchors and size stay as they are: from 10 to 25 adds 15.
    anchoredPosition += Vector2{p.x - current.x, p.y - current.y};
    localZ = p.z;
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    Rect pr = ParentRect();
    // The width formula of rect() solved for sizeDelta: 80 wanted over a stretched 100 gives -20.
    if (horizontal) sizeDelta.x = size - pr.width * (anchorMax.x - anchorMin.x);
    else sizeDelta.y = size - pr.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::Reflect(Reflector& r) {
    r.Field("anchorMin", anchorMin);
    r.Field("anchorMax", anchorMax);
    r.Field("pivot", pivot);
    r.Field("anchoredPosition", anchoredPosition);
    r.Field("sizeDelta", sizeDelta);
    r.Field("localZ", localZ);
    r.Field("localRotation", localRot);
    r.Field("localScale", scale);
}

RectTransform* ConvertToRect(GameObject* g) {
    if (auto* existing = g->rectTransform()) return existing;
    Transform* old = g->transform();
    auto rt = std::make_unique<RectTransform>();
    rt->owner = g;
    rt->anchoredPosition = {old->localPosition().x, old->localPosition().y};
    rt->localZ = old->localPosition().z;
    rt->SetLocalRotation(old->localRotation());
    rt->SetLocalScale(old->localScale());
    RectTransform* raw = rt.get();
    std::unique_ptr<Component> previous = std::move(g->componentList[0]);
    // The transform sits in slot 0 of the component list, so the new one must take that same slot.
    g->componentList[0] = std::move(rt);
    // The old transform is destroyed on return, so its handles are invalidated here; a raw
    // Transform pointer taken before the call must not be used afterwards.
    previous->InvalidateHandles();
    return raw;
}

}  // namespace engine

/*
 * Moves the bodies and then looks for trigger contacts, once per fixed step. Components enter and
 * leave four lists through OnEnable and OnDisable; the lists hold Ref handles, which are tested
 * before use because the component behind one may be gone. Each pass works on a snapshot of the
 * enabled entries. The contact sets carry the overlapping pairs from one step to the next, which
 * is how a new contact is told from a lasting one, and only a new one is delivered, to both
 * objects.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Shapes.h"

namespace engine {
namespace {

template <class T>
void AddTo(std::vector<Ref<T>>& list, T* item) {
    // Adding an item twice leaves one entry, so a collider is never paired with itself and a body
    // is not integrated twice in a step.
    if (std::none_of(list.begin(), list.end(), [item](const Ref<T>& r) { return r.get() == item; })) list.emplace_back(item);
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T* item) {
    // Entries whose object is already gone are dropped in the same sweep, so dead handles don't
    // pile up.
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.get() == item; });
}

// Raw pointers to the entries that exist and are enabled, in list order. The result is a separate
// vector, so later changes to the list don't disturb a loop over it, but the pointers don't keep
// their components alive.
template <class T>
std::vector<T*> Live(std::vector<Ref<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (auto& r : list) {
        if (T* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    }
    return out;
}

// The z of the shapes plays no part in the 2D test: colliders at different depths can still touch.
bool Overlaps(Collider2D* a, Collider2D* b) { return shapes::Overlap(shapes::WorldShape(*a), shapes::WorldShape(*b)); }
bool Overlaps(Collider* a, Collider* b) { return shapes::Overlap(shapes::WorldShape(*a), shapes::WorldShape(*b)); }

// OnTriggerEnter on every enabled component of the collider's object.
void Deliver(Component* collider, Component* other) {
    // The components are copied into handles first, because a handler may add or destroy
    // components of this object while the loop runs.
    std::vector<Ref<Component>> targets;
    for (auto& c : collider->gameObject()->components()) targets.emplace_back(c.get());
    Ref<Component> otherRef(other);
    for (auto& ref : targets) {
        Component* c = ref.get();
        // Checked before each call, since an earlier handler may have destroyed or disabled this
        // component, or destroyed the other collider.
        if (!c || !c->isActiveAndEnabled() || !otherRef) continue;
        // Caught per component, so one failing handler doesn't keep the rest from hearing of the
        // contact.
        try {
            c->OnTriggerEnter(otherRef.get());
        } catch (const std::exception& e) {
            Log::Error("OnTriggerEnter of " + c->ToString() + " failed: " + e.what());
        }
    }
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() { return Engine::System<PhysicsWorld>(); }

void PhysicsWorld::Add(Collider2D* c) { AddTo(Get().colliders2D, c); }
void PhysicsWorld::Add(Collider* c) { AddTo(Get().colliders3D, c); }
void PhysicsWorld::Add(Rigidbody* b) { AddTo(Get().bodies, b); }
void PhysicsWorld::Add(Rigidbody2D* b) { AddTo(Get().bodies2D, b); }
// While the world is torn down, Engine::System would make a new one: leave the list alone.
void PhysicsWorld::Remove(Collider2D* c) { if (Engine::IsRunning()) RemoveFrom(Get().colliders2D, c); }
void PhysicsWorld::Remove(Collider* c) { if (Engine::IsRunning()) RemoveFrom(Get().colliders3D, c); }
void PhysicsWorld::Remove(Rigidbody* b) { if (Engine::IsRunning()) RemoveFrom(Get().bodies, b); }
void PhysicsWorld::Remove(Rigidbody2D* b) { if (Engine::IsRunning()) RemoveFrom(Get().bodies2D, b); }

std::vector<Collider2D*> PhysicsWorld::Colliders2D() { return Live(colliders2D); }
std::vector<Collider*> PhysicsWorld::Colliders3D() { return Live(colliders3D); }

void PhysicsWorld::OnPhase(FramePhase phase) {
    if (phase != FramePhase::FixedStep) return;
    // Bodies move first, so the contacts are found at the positions this step ends with.
    Integrate(Time::fixedDeltaTime());
    DetectTriggers();
}

void PhysicsWorld::Integrate(float dt) {
    for (Rigidbody* b : Live(bodies)) {
        if (b->isKinematic) continue;
        // Velocity changes before it is used for the move. From rest with dt 0.02 and the default
        // gravity, velocity.y becomes -0.1962 and the object drops 0.003924 in that same step.
        if (b->useGravity) b->velocity += gravity * dt;
        Transform* t = b->transform();
        t->SetPosition(t->position() + b->velocity * dt);
    }
    for (Rigidbody2D* b : Live(bodies2D)) {
        if (b->isKinematic) continue;
        // A scale of 0 switches gravity off for this body, and a negative one makes it rise.
        b->velocity += gravity2D * (b->gravityScale * dt);
        Transform* t = b->transform();
        Vector3 p = t->position();
        t->SetPosition({p.x + b->velocity.x * dt, p.y + b->velocity.y * dt, p.z});
    }
}

void PhysicsWorld::DetectTriggers() {
    DetectTriggers(colliders2D, contacts2D);
    DetectTriggers(colliders3D, contacts3D);
}

// Compares each pair of live colliders once, so the cost grows with the square of their number.
// Pairs are collected first and delivered only after the scan, which keeps handlers from moving or
// destroying colliders halfway through it.
template <class C>
void PhysicsWorld::DetectTriggers(std::vector<Ref<C>>& list, std::set<std::pair<int, int>>& contacts) {
    std::vector<C*> live = Live(list);
    std::set<std::pair<int, int>> now;
    std::vector<std::pair<Ref<C>, Ref<C>>> entered;
    for (size_t i = 0; i < live.size(); ++i) {
        for (size_t j = i + 1; j < live.size(); ++j) {
            C* a = live[i];
            C* b = live[j];
            // One trigger of the two is enough; two solid colliders are never reported.
            if (!a->isTrigger && !b->isTrigger) continue;
            if (a->gameObject() == b->gameObject()) continue;
            if (!Overlaps(a, b)) continue;
            // Ordering the ids gives a pair the same key whatever the list order, which changes
            // when a collider is disabled and enabled again: ids 7 and 3 give {3, 7} both ways.
            std::pair<int, int> key{std::min(a->GetInstanceID(), b->GetInstanceID()), std::max(a->GetInstanceID(), b->GetInstanceID())};
            now.insert(key);
            if (!contacts.count(key)) entered.emplace_back(a, b);
        }
    }
    // Replacing the whole set forgets pairs that parted or had a collider disabled, so they are
    // reported again when they next overlap.
    contacts = std::move(now);
    for (auto& [a, b] : entered) {
        if (a && b) Deliver(a.get(), b.get());
        // Tested again because the handlers of the first delivery may have destroyed either
        // collider.
        if (a && b) Deliver(b.get(), a.get());
    }
}

// --- components ----------------------------------------------------------------------------------

void Collider2D::OnEnable() { PhysicsWorld::Add(this); }
void Collider2D::OnDisable() { PhysicsWorld::Remove(this); }
Rigidbody2D* Collider2D::attachedRigidbody() const { return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr; }
void Collider2D::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("offset", offset);
    r.Field("isTrigger", isTrigger);
}

// Smallest axis-aligned box around the four transformed corners, flat at the shape's z. A 1 x 1
// box turned by 45 degrees reaches about 0.707 to each side of its centre.
Bounds BoxCollider2D::bounds() const {
    auto s = shapes::WorldShape(*this);
    Vector2 lo = s.corners[0], hi = s.corners[0];
    for (auto p : s.corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Bounds::FromMinMax({lo.x, lo.y, s.z}, {hi.x, hi.y, s.z});
}
bool BoxCollider2D::OverlapPoint(Vector2 point) const { return shapes::Contains(shapes::WorldShape(*this), point); }
void BoxCollider2D::Reflect(Reflector& r) {
    Collider2D::Reflect(r);
    r.Field("size", size);
}

Bounds CircleCollider2D::bounds() const {
    auto s = shapes::WorldShape(*this);
    // The second argument is the full size, hence the diameter.
    return Bounds({s.centre.x, s.centre.y, s.z}, {2 * s.radius, 2 * s.radius, 0.f});
}
bool CircleCollider2D::OverlapPoint(Vector2 point) const { return shapes::Contains(shapes::WorldShape(*this), point); }
void CircleCollider2D::Reflect(Reflector& r) {
    Collider2D::Reflect(r);
    r.Field("radius", radius);
}

void Collider::OnEnable() { PhysicsWorld::Add(this); }
void Collider::OnDisable() { PhysicsWorld::Remove(this); }
Rigidbody* Collider::attachedRigidbody() const { return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr; }
void Collider::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("center", center);
    r.Field("isTrigger", isTrigger);
}

Bounds SphereCollider::bounds() const { return shapes::BoundsOf(shapes::WorldShape(*this)); }
void SphereCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("radius", radius);
}

Bounds BoxCollider::bounds() const { return shapes::BoundsOf(shapes::WorldShape(*this)); }
void BoxCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("size", size);
}

void Rigidbody::OnEnable() { PhysicsWorld::Add(this); }
void Rigidbody::OnDisable() { PhysicsWorld::Remove(this); }
void Rigidbody::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("isKinematic", isKinematic);
    r.Field("useGravity", useGravity);
    r.Field("velocity", velocity);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Add(this); }
void Rigidbody2D::OnDisable() { PhysicsWorld::Remove(this); }
void Rigidbody2D::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("isKinematic", isKinematic);
    r.Field("gravityScale", gravityScale);
    r.Field("velocity", velocity);
}

}  // namespace engine

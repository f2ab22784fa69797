/*
 * Owns and drives the single game world: scenes hold root objects, objects own their components
 * and children, and RunFrame steps them all. Activation changes go through Wake and
 * DeactivateTree, which call the lifecycle hooks and maintain the list of enabled components that
 * a frame walks. Destroying runs the hooks and invalidates handles at once, but the memory waits
 * in a graveyard while a frame or a wake loop may still hold raw pointers. Scene loads are queued
 * and carried out at the end of a frame. The facades at the bottom forward to the world in the
 * slot.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::unique_ptr<World>& WorldSlot() {
    static std::unique_ptr<World> world;
    return world;
}

// A scene is made either straight by its builder or from data decoded first.
struct SceneEntry {
    // One of the two is set: Register fills the builder, RegisterPrepared the preparer.
    // SwitchScene looks at the preparer first.
    SceneManager::Builder builder;
    SceneManager::Preparer prepare;
};

// Lives outside the world, so registrations survive World::Reset. The transparent comparison lets
// find take a string_view without building a string.
std::map<std::string, SceneEntry, std::less<>>& Builders() {
    static std::map<std::string, SceneEntry, std::less<>> builders;
    return builders;
}

// The first component of an object is its transform. It gets no lifecycle hooks, is not in the
// enabled list and cannot be destroyed on its own; CloneTree relies on the same position when it
// copies components from index 1.
bool IsTransformSlot(const Component* c) {
    return c->gameObject() && !c->gameObject()->components().empty() && c->gameObject()->components()[0].get() == c;
}

}  // namespace

// --- world lifetime ------------------------------------------------------------------------------

World& World::Get() {
    // Creates a world on the system clock at first use, so callers need no setup. Code that only
    // wants to know whether there is one uses Exists.
    auto& slot = WorldSlot();
    if (!slot) slot = std::make_unique<World>(nullptr);
    return *slot;
}

bool World::Exists() { return WorldSlot() != nullptr; }

void World::Reset(std::shared_ptr<Clock> clock) {
    TearDown();
    WorldSlot() = std::make_unique<World>(std::move(clock));
}

void World::TearDown() {
    auto& slot = WorldSlot();
    if (!slot) return;
    // Objects die while the world is still reachable: OnDisable / OnDestroy may ask for it.
    slot->DestroyEverything();
    // reset empties the slot before it deletes the world, so a hook run from the destructor would
    // make Get create a second one. That is why everything was destroyed above.
    slot.reset();
    MainThread::Discard();  // work posted for this world must not run in the next one
}

// Starts with one empty scene, so there is an active scene before any load. Both time marks begin
// at the current clock value, which keeps the clock's earlier running time out of the first delta.
World::World(std::shared_ptr<Clock> c) : clock(c ? std::move(c) : std::make_shared<SystemClock>()) {
    auto scene = std::make_unique<Scene>();
    scene->sceneName = "Untitled";
    active = scene.get();
    scenes.push_back(std::move(scene));
    time.lastNow = time.startNow = clock->Now();
}

// Covers a world that goes away without TearDown, as at program exit. When the roots are already
// gone the walk finds nothing to do.
World::~World() { DestroyEverything(); }

// Freeing an object may destroy others (a bundle destroys what it loaded), which frees again:
// each round takes the graveyard out first, so a nested free never clears the vector in use.
void World::FreeGraveyard() {
    while (!graveyard.empty()) {
        std::vector<std::unique_ptr<Object>> dead = std::move(graveyard);
        graveyard.clear();
        dead.clear();
    }
}

void World::DestroyEverything() {
    // Every live object gets its OnDisable / OnDestroy before memory goes.
    for (auto& scene : scenes) {
        // The last root is read anew each round, because hooks may add or remove roots. DestroyNow
        // normally detaches it; a root that is already dead makes it return early, and the pop
        // below then keeps the loop from running forever.
        while (!scene->roots.empty()) {
            GameObject* root = scene->roots.back().get();
            DestroyNow(root);
            if (!scene->roots.empty() && scene->roots.back().get() == root) scene->roots.pop_back();
        }
    }
    FreeGraveyard();
}

// --- lifecycle -----------------------------------------------------------------------------------

template <class F>
void World::Guarded(Component* c, const char* what, F&& f) {
    // An exception ends only the hook that threw it: it is logged with the component's name, and
    // the caller goes on with the next one.
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + c->ToString() + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of " + c->ToString() + " failed with an unknown exception");
    }
}

// updateSlot is the component's index in enabledList, or negative when it is not listed. New
// entries go to the end, past the count that a running update loop took beforehand.
void World::RegisterEnabled(Component* c) {
    if (c->updateSlot >= 0) return;
    c->updateSlot = static_cast<int>(enabledList.size());
    enabledList.push_back(c);
}

void World::UnregisterEnabled(Component* c) {
    if (c->updateSlot < 0) return;
    // Leaves a hole instead of erasing, since a frame loop may be walking the list by index. The
    // loops skip null entries and CompactEnabled closes them at the end of the frame.
    enabledList[static_cast<size_t>(c->updateSlot)] = nullptr;
    c->updateSlot = -1;
    enabledDirty = true;
}

// Closes the holes and keeps the order: [A, null, C] becomes [A, C], and C's updateSlot goes from
// 2 to 1. The slots must be rewritten here, or a later UnregisterEnabled would clear another
// component's entry.
void World::CompactEnabled() {
    if (!enabledDirty) return;
    size_t out = 0;
    for (size_t i = 0; i < enabledList.size(); ++i) {
        if (Component* c = enabledList[i]) {
            c->updateSlot = static_cast<int>(out);
            enabledList[out++] = c;
        }
    }
    enabledList.resize(out);
    enabledDirty = false;
}

// Brings a component to life as far as its state allows: Awake once in its lifetime, then OnEnable
// if it is enabled. While wakes are suspended it is only queued, and the conditions are tested
// when ResumeWakes calls again.
void World::Wake(Component* c) {
    if (IsTransformSlot(c)) return;
    if (wakeSuspension > 0) {
        pendingWakes.push_back(c);
        return;
    }
    if (!c->IsAlive() || !c->owner->activeInTree) return;
    if (!c->awoken) {
        c->awoken = true;
        Guarded(c, "Awake", [c] { c->Awake(); });
        // Awake may have destroyed the component or deactivated its object, and then OnEnable must
        // not follow.
        if (!c->IsAlive() || !c->owner->activeInTree) return;
    }
    if (c->enabledFlag && !c->onEnableRan) {
        // onEnableRan pairs each OnEnable with one OnDisable. It is set before the hook, so a
        // component that disables itself inside OnEnable still gets its OnDisable.
        c->onEnableRan = true;
        RegisterEnabled(c);
        Guarded(c, "OnEnable", [c] { c->OnEnable(); });
    }
}

void World::ResumeWakes() {
    // Suspensions nest: a clone made while a scene is being built only lowers the count, and the
    // outermost resume wakes everything.
    if (--wakeSuspension > 0) return;
    // Wakes queued inside may queue more (a component adding one in Awake runs it at once now).
    // An Awake may destroy a component still queued: its memory is held until the loop ends,
    // and the alive check skips it.
    // The lists swap places so that both keep their memory from one clone to the next.
    std::vector<Component*> pending;
    // After the two swaps, pending holds the queue and pendingWakes holds the empty scratch
    // memory, so wakes queued during the loop do not alter the vector being walked.
    pending.swap(wakeScratch);
    pending.swap(pendingWakes);
    ++holdFrees;
    for (Component* c : pending) {
        if (c->IsAlive()) Wake(c);
    }
    if (--holdFrees == 0 && !inFrame) FreeGraveyard();
    pending.clear();
    // Hands the larger buffer back to the scratch; a nested resume may already have put one there.
    if (wakeScratch.capacity() < pending.capacity()) wakeScratch.swap(pending);
}

// The flag comes first because Wake refuses components of inactive objects. An object's own
// components wake before its children. Both loops go by index and recheck the flag, since a hook
// may add components or children or deactivate this object again.
void World::ActivateTree(GameObject* g) {
    g->activeInTree = true;
    for (size_t i = 0; i < g->componentList.size() && g->activeInTree; ++i) {
        Component* c = g->componentList[i].get();
        if (c->IsAlive()) Wake(c);
    }
    for (size_t i = 0; i < g->children.size() && g->activeInTree; ++i) {
        GameObject* child = g->children[i].get();
        // A child that a hook attached in the meantime was already activated by Attach and is
        // skipped here.
        if (child->IsAlive() && child->activeFlag && !child->activeInTree) ActivateTree(child);
    }
}

// Tells the systems that a component stopped because its object was deactivated or because it is
// being destroyed. Clearing only the enabled flag does not come through here.
void World::NotifyHalted(Component* c) {
    for (auto* s : systems) s->OnHostHalted(c);
}

// The flag is cleared before the hooks run, so a Wake made from an OnDisable is refused for this
// object. Children that are already inactive are left out, because their hooks have run.
void World::DeactivateTree(GameObject* g) {
    g->activeInTree = false;
    for (size_t i = 0; i < g->componentList.size(); ++i) {
        Component* c = g->componentList[i].get();
        if (c->onEnableRan) {
            // Cleared before the hook, so that destroying or disabling the component from inside
            // OnDisable does not run it a second time.
            c->onEnableRan = false;
            UnregisterEnabled(c);
            Guarded(c, "OnDisable", [c] { c->OnDisable(); });
        }
        NotifyHalted(c);
    }
    for (size_t i = 0; i < g->children.size(); ++i) {
        GameObject* child = g->children[i].get();
        if (child->activeInTree) DeactivateTree(child);
    }
}

void World::SetComponentEnabled(Component* c, bool enabled) {
    if (c->enabledFlag == enabled) return;
    c->enabledFlag = enabled;
    // On an inactive object only the flag changes. Wake reads it when the object becomes active.
    if (!c->owner || !c->owner->activeInTree || IsTransformSlot(c)) return;
    if (enabled) {
        Wake(c);
    } else if (c->onEnableRan) {
        c->onEnableRan = false;
        UnregisterEnabled(c);
        Guarded(c, "OnDisable", [c] { c->OnDisable(); });
    }
}

Component* World::AddComponent(GameObject* g, std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Owner and list entry must be in place before Wake, which reads the owner and may run Awake
    // at once. On an inactive object Awake waits for ActivateTree.
    raw->owner = g;
    g->componentList.push_back(std::move(c));
    if (g->activeInTree) Wake(raw);
    return raw;
}

// Runs OnDestroy from the top down, after DeactivateTree has run the OnDisable hooks. A component
// that never woke gets no OnDestroy. Handles are invalidated after the hook, so the component
// still counts as alive inside it.
void World::CallOnDestroyTree(GameObject* g) {
    for (auto& c : g->componentList) {
        if (!c->IsAlive()) continue;
        NotifyHalted(c.get());
        if (c->awoken) {
            Component* raw = c.get();
            Guarded(raw, "OnDestroy", [raw] { raw->OnDestroy(); });
        }
        c->InvalidateHandles();
    }
    for (auto& child : g->children) {
        if (child->IsAlive()) CallOnDestroyTree(child.get());
    }
    g->InvalidateHandles();
}

// Handles three kinds of object. A game object takes its whole tree with it, a component leaves
// its owner's list, and an asset only loses its handles. A null or already dead object is ignored,
// so destroying twice does no harm.
void World::DestroyNow(Object* o) {
    if (!o || !o->IsAlive()) return;
    if (auto* g = dynamic_cast<GameObject*>(o)) {
        if (g->activeInTree) DeactivateTree(g);
        CallOnDestroyTree(g);
        // The tree leaves its parent or scene only after all its hooks have run, so they still see
        // it in place.
        if (g->parent || g->ownScene) {
            graveyard.push_back(Detach(g));
        }
        // A template root stays with its owner, which frees it.
        if (!inFrame && holdFrees == 0) FreeGraveyard();
        return;
    }
    auto* c = dynamic_cast<Component*>(o);
    if (!c) {
        o->InvalidateHandles();  // an asset: its owner frees it
        return;
    }
    GameObject* g = c->owner;
    if (!g || IsTransformSlot(c)) {
        Log::Error("cannot destroy the transform of " + (g ? g->ToString() : std::string("an object")) + "; destroy the object instead");
        return;
    }
    if (c->onEnableRan) {
        c->onEnableRan = false;
        UnregisterEnabled(c);
        Guarded(c, "OnDisable", [c] { c->OnDisable(); });
    }
    NotifyHalted(c);
    if (c->awoken) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    c->InvalidateHandles();
    auto& list = g->componentList;
    // Looked up only now, because the hooks above may have added or removed components and shifted
    // the positions.
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        graveyard.push_back(std::move(*it));
        list.erase(it);
    }
    if (!inFrame && holdFrees == 0) FreeGraveyard();
}

void World::DestroyLater(Object* o, float delay) {
    if (!o || !o->IsAlive()) return;
    // Keeps a handle rather than a pointer, since the object may die earlier by other means. The
    // due time is in scaled game time: a delay of 0.5 asked for at 2.0 falls due at the end of the
    // first frame whose time reaches 2.5, and a time scale of zero holds it back. A negative delay
    // counts as zero.
    pendingDestroys.push_back({o->handle(), time.time + std::max(0.f, delay)});
}

void World::ProcessDestroys() {
    if (pendingDestroys.empty()) return;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& p : pendingDestroys) {
        (p.at <= time.time ? due : later).push_back(std::move(p));
    }
    // The list is replaced before anything is destroyed, so a DestroyLater called from a hook goes
    // into it and is looked at in the next frame.
    pendingDestroys = std::move(later);
    for (auto& p : due) {
        // An earlier entry may have taken this object along, for instance when a parent and its
        // child fall due together.
        if (p.handle->object) DestroyNow(p.handle->object);
    }
}

// --- hierarchy -----------------------------------------------------------------------------------

GameObject* World::CreateObject(std::string name, Transform* parent, TransformKind kind) {
    std::unique_ptr<GameObject> g(new GameObject(std::move(name), kind));
    GameObject* raw = g.get();
    // Without a parent the object becomes a root of the active scene. Attach also activates it, so
    // its components can wake before this returns.
    Attach(std::move(g), parent ? parent->gameObject() : nullptr, parent ? nullptr : active);
    return raw;
}

// Takes the object out of its parent's or scene's list and returns the ownership, keeping the
// order of the remaining siblings. Runs no hooks and leaves activeInTree alone, so the caller
// settles activation. A template root is in no list and yields null.
std::unique_ptr<GameObject> World::Detach(GameObject* g) {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (g->parent) list = &g->parent->children;
    else if (g->ownScene) list = &g->ownScene->roots;
    std::unique_ptr<GameObject> owned;
    if (list) {
        auto it = std::find_if(list->begin(), list->end(), [g](const auto& p) { return p.get() == g; });
        if (it != list->end()) {
            owned = std::move(*it);
            list->erase(it);
        }
    }
    g->parent = nullptr;
    g->ownScene = nullptr;
    return owned;
}

void World::Attach(std::unique_ptr<GameObject> g, GameObject* parent, Scene* scene) {
    GameObject* raw = g.get();
    if (parent) {
        raw->parent = parent;
        raw->ownScene = nullptr;
        parent->children.push_back(std::move(g));
    } else {
        raw->parent = nullptr;
        raw->ownScene = scene ? scene : active;
        raw->ownScene->roots.push_back(std::move(g));
    }
    // An object is active in the tree when its own flag is set and its parent is active; a root
    // counts as having an active parent. Hooks run only if that result differs from the present
    // state.
    bool parentActive = parent ? parent->activeInTree : true;
    bool shouldBeActive = raw->activeFlag && parentActive;
    if (shouldBeActive && !raw->activeInTree) ActivateTree(raw);
    else if (!shouldBeActive && raw->activeInTree) DeactivateTree(raw);
}

void World::Reparent(GameObject* g, GameObject* newParent, bool worldPositionStays) {
    if (newParent == g->parent && (newParent || g->ownScene)) return;
    // Walks up from the new parent. If g turned up there, the move would close a cycle cut off
    // from every scene.
    for (GameObject* p = newParent; p; p = p->parent) {
        if (p == g) {
            Log::Error("cannot parent " + g->ToString() + " under its own descendant");
            return;
        }
    }
    Transform* t = g->transform();
    // World values and scene must be read before Detach, which clears the links they are derived
    // from.
    Vector3 worldPos = t->position();
    Quaternion worldRot = t->rotation();
    Vector3 worldScale = t->lossyScale();
    Scene* scene = g->scene();
    if (!scene) scene = active;  // a template part moved out becomes a live object
    std::unique_ptr<GameObject> owned = Detach(g);
    // A template root has no list to come from, so Detach hands nothing back and the object stays
    // with its owner.
    if (!owned) return;
    // Attach without activation changes first, then fix the transform, then (de)activate.
    bool wasActive = g->activeInTree;
    if (newParent) {
        g->parent = newParent;
        newParent->children.push_back(std::move(owned));
    } else {
        g->ownScene = scene;
        scene->roots.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        t->SetPosition(worldPos);
        t->SetRotation(worldRot);
        Vector3 parentScale = newParent ? newParent->transform()->lossyScale() : Vector3::one();
        // Divides per axis: a world scale of 2 under a parent scale of 4 gives a local 0.5. Where
        // the parent's scale is zero no local value could restore the world scale, so the world
        // number itself is stored.
        auto div = [](float a, float b) { return b != 0.f ? a / b : a; };
        t->SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y), div(worldScale.z, parentScale.z)});
    }
    bool parentActive = newParent ? newParent->activeInTree : true;
    bool shouldBeActive = g->activeFlag && parentActive;
    if (shouldBeActive && !wasActive) ActivateTree(g);
    else if (!shouldBeActive && wasActive) DeactivateTree(g);
}

// Copies the reflected fields from src into dst and notes those that hold references. A field 24
// bytes into src is written 24 bytes into dst.
void World::CopyForClone(Component& dst, Component& src, std::vector<PendingRemap>& remaps) {
    // dst is a fresh instance of src's own type, so a field that lies inside src lies at the same
    // offset inside dst: one walk over src's fields serves both.
    FieldCollector from;
    src.Reflect(from);
    const auto* srcBase = reinterpret_cast<const char*>(&src);
    auto* dstBase = reinterpret_cast<char*>(&dst);
    const size_t size = src.InstanceSize();
    for (size_t i = 0; i < from.size(); ++i) {
        const char* field = static_cast<const char*>(from[i].value);
        // The first field outside the instance ends the offset method. The fields before it are
        // already copied, so the other walk takes over at index i.
        if (field < srcBase || field >= srcBase + size) return CopyFieldsKeptOutside(dst, from, i, remaps);
        void* target = dstBase + (field - srcBase);
        from[i].type->copy(target, from[i].value);
        // References are remapped once the whole tree exists.
        if (from[i].type->remap) remaps.push_back({target, from[i].type});
    }
}

// The rare component with a field outside itself: the copy's own walk finds where it goes.
void World::CopyFieldsKeptOutside(Component& dst, const FieldCollector& from, size_t first, std::vector<PendingRemap>& remaps) {
    FieldCollector to;
    dst.Reflect(to);
    // Fields are matched by index, so Reflect has to list the same fields in the same order for
    // both instances. The shorter list sets the limit.
    for (size_t i = first; i < from.size() && i < to.size(); ++i) {
        from[i].type->copy(to[i].value, from[i].value);
        if (from[i].type->remap) remaps.push_back({to[i].value, from[i].type});
    }
}

// Builds a detached copy without running hooks; the children are linked directly, not through
// Attach. Each source object notes its copy together with the clone's epoch, which lets references
// be remapped without a lookup table. Marks from earlier clones carry another number, so they need
// no clearing.
std::unique_ptr<GameObject> World::CloneTree(const GameObject& src, unsigned epoch, std::vector<PendingRemap>& remaps) {
    bool rect = src.transform()->IsRect();
    std::unique_ptr<GameObject> g(new GameObject(src.name, rect ? TransformKind::Rect : TransformKind::Plain));
    g->tag = src.tag;
    g->layer = src.layer;
    g->activeFlag = src.activeFlag;
    src.cloneEpoch = epoch;
    src.cloneTarget = g.get();
    Transform* srcT = src.transform();
    Transform* dstT = g->transform();
    srcT->cloneEpoch = epoch;
    srcT->cloneTarget = dstT;
    CopyForClone(*dstT, *srcT, remaps);
    g->componentList.reserve(src.componentList.size());
    // Index 0 is the transform, which the new object already has and which was copied above.
    for (size_t i = 1; i < src.componentList.size(); ++i) {
        Component* from = src.componentList[i].get();
        // A destroyed component can still be in the list while its hooks or those of its object
        // are running.
        if (!from->IsAlive()) continue;
        std::unique_ptr<Component> to = from->NewInstance();
        CopyForClone(*to, *from, remaps);
        to->name = from->name;
        to->enabledFlag = from->enabledFlag;
        to->owner = g.get();
        from->cloneEpoch = epoch;
        from->cloneTarget = to.get();
        g->componentList.push_back(std::move(to));
    }
    g->children.reserve(src.children.size());
    for (auto& child : src.children) {
        if (!child->IsAlive()) continue;
        auto c = CloneTree(*child, epoch, remaps);
        c->parent = g.get();
        g->children.push_back(std::move(c));
    }
    return g;
}

// Copies the tree, remaps its references, attaches and places it, and only then lets it wake, so
// that Awake sees a complete object at its final position. When called inside another suspension,
// such as a scene build, the wakes wait for the outer one.
GameObject* World::Clone(const GameObject& original, Transform* parent, bool worldPositionStays, const Placement* placement) {
    if (!original.IsAlive()) {
        Log::Error("cannot clone a destroyed object");
        return nullptr;
    }
    unsigned epoch = ++cloneEpoch;
    std::vector<PendingRemap> remaps;
    remaps.swap(remapScratch);  // keeps its memory across clones; a clone made meanwhile starts empty
    remaps.clear();
    SuspendWakes();
    std::unique_ptr<GameObject> root = CloneTree(original, epoch, remaps);
    root->name += " (Clone)";
    // A reference into the source tree goes to the matching copy, and one to an outside object
    // stays as it is. If the root refers to its own child, the cloned root refers to the cloned
    // child.
    RefRemap remap = [epoch](Object* o) -> Object* { return o->cloneEpoch == epoch ? o->cloneTarget : o; };
    for (auto& r : remaps) r.type->remap(r.value, remap);
    if (remapScratch.capacity() < remaps.capacity()) remapScratch.swap(remaps);
    GameObject* raw = root.get();
    Vector3 worldPos = original.transform()->position();
    Quaternion worldRot = original.transform()->rotation();
    raw->activeInTree = false;
    // With wakes suspended, Attach marks the active part of the tree and queues its components; no
    // hook runs yet.
    Attach(std::move(root), parent ? parent->gameObject() : nullptr, parent ? nullptr : active);
    // An explicit placement wins over worldPositionStays and is in world space even under a
    // parent. With neither, the copied local values apply relative to the new parent. The local
    // scale is kept in every case.
    if (placement) {
        raw->transform()->SetPosition(placement->position);
        raw->transform()->SetRotation(placement->rotation);
    } else if (worldPositionStays) {
        raw->transform()->SetPosition(worldPos);
        raw->transform()->SetRotation(worldRot);
    }
    ResumeWakes();
    return raw;
}

// --- scenes --------------------------------------------------------------------------------------

Scene* World::PersistentScene() {
    // Made at first need. SwitchScene passes over this scene, so its objects live on across loads.
    if (!persistent) {
        auto scene = std::make_unique<Scene>();
        scene->sceneName = "DontDestroyOnLoad";
        persistent = scene.get();
        scenes.push_back(std::move(scene));
    }
    return persistent;
}

void World::MakePersistent(GameObject* g) {
    if (!g || !g->IsAlive()) return;
    if (g->parent) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + g->ToString());
        return;
    }
    // Template roots belong to no scene and are left alone, as are objects that are already
    // persistent.
    if (!g->ownScene || g->ownScene == persistent) return;
    Scene* target = PersistentScene();
    auto& roots = g->ownScene->roots;
    auto it = std::find_if(roots.begin(), roots.end(), [g](const auto& p) { return p.get() == g; });
    if (it == roots.end()) return;
    // Only the ownership moves between the two root lists. The object stays active and no hook
    // runs.
    auto owned = std::move(*it);
    roots.erase(it);
    g->ownScene = target;
    target->roots.push_back(std::move(owned));
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes) out.push_back(s.get());
    return out;
}

void World::QueueLoad(std::string name, AsyncOperation op, bool async) {
    PendingLoad load;
    load.name = std::move(name);
    load.op = std::move(op);
    load.async = async;
    loads.push_back(std::move(load));
}

// Works through the queue strictly in order: a front entry that is still decoding or not yet
// allowed in holds back those behind it. Across frames an entry goes from decoding to decoded, is
// reported at 0.9, and is then switched to.
void World::ProcessLoads() {
    while (!loads.empty()) {
        PendingLoad& front = loads.front();
        // Only asynchronous loads of prepared scenes go to the worker, and a set decoded pointer
        // shows that this one was already started. The others get their builder in SwitchScene.
        if (!front.decoding && !front.decoded && front.async) {
            auto it = Builders().find(front.name);
            if (it != Builders().end() && it->second.prepare) {
                // Read and decoded on the worker; the frames go on until it is ready. Its progress
                // stays below the 0.9 that means "ready to be let in".
                SceneManager::DecodeStep step = it->second.prepare();
                // Shared by the queue entry and both callbacks, so the result stays valid even if
                // the queue goes away while the worker is busy.
                auto decoded = std::make_shared<PendingLoad::Decoded>();
                front.decoded = decoded;
                front.decoding = true;
                AsyncOperation op = front.op;
                BackgroundWork::Run(
                    [step, decoded, op]() mutable {
                        // Maps the decoder's 0 to 1 onto 0 to 0.8, so half decoded shows as 0.4.
                        if (step) decoded->builder = step([&op](float p) { op.SetProgress(0.8f * std::clamp(p, 0.f, 1.f)); });
                    },
                    [decoded] { decoded->ready = true; });
            }
        }
        if (front.decoding) {
            if (!front.decoded->ready) return;
            front.decoding = false;
        }
        if (!front.reported) {
            // What remains is the activation.
            front.reported = true;
            front.op.SetProgress(0.9f);
        }
        if (!front.op.allowSceneActivation()) return;
        // Taken off the queue before the switch, because hooks and events run by it may queue
        // further loads. The loop then looks at those in the same frame.
        PendingLoad load = std::move(front);
        loads.pop_front();
        SwitchScene(load.name, load.decoded ? &load.decoded->builder : nullptr);
        // Completes even if SwitchScene refused the load, so whoever waits on the operation is
        // released.
        load.op.Complete();
    }
}

// Replaces every scene but the persistent one. The builder is obtained before anything is
// destroyed, so an unknown name or unreadable data leaves the current scene as it was.
void World::SwitchScene(const std::string& name, SceneManager::Builder* prepared) {
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        Log::Error("cannot load scene " + name + ": no such scene");
        return;
    }
    SceneManager::Builder build;
    if (prepared) {
        build = std::move(*prepared);
    } else if (it->second.prepare) {
        SceneManager::DecodeStep step = it->second.prepare();
        // An empty step or an empty builder is how a preparer reports failure; both end at the
        // check below.
        if (step) build = step([](float) {});
    } else {
        build = it->second.builder;
    }
    if (!build) {
        Log::Error("cannot load scene " + name + ": its data could not be read; the current scene stays");
        return;
    }
    // Single mode: everything not persistent dies.
    std::vector<std::string> unloaded;
    for (auto& scene : scenes) {
        if (scene.get() == persistent) continue;
        while (!scene->roots.empty()) {
            GameObject* root = scene->roots.back().get();
            DestroyNow(root);
            if (!scene->roots.empty() && scene->roots.back().get() == root) scene->roots.pop_back();
        }
        scene->loaded = false;
        // The name is copied because the scene is freed before the event goes out.
        unloaded.push_back(scene->sceneName);
    }
    // The scenes move to deadScenes rather than being freed here, so a Scene pointer held by an
    // object in the graveyard stays valid until that object is gone.
    std::erase_if(scenes, [this](auto& s) {
        if (s.get() == persistent) return false;
        deadScenes.push_back(std::move(s));
        return true;
    });
    FreeGraveyard();
    deadScenes.clear();
    for (const auto& old : unloaded) sceneUnloaded.Invoke(old);
    auto scene = std::make_unique<Scene>();
    scene->sceneName = name;
    active = scene.get();
    // The new scene goes to the front, so LoadedScenes lists it before the persistent one.
    scenes.insert(scenes.begin(), std::move(scene));
    time.levelLoadTime = time.time;
    // No Awake runs until the whole scene is built, so hooks can find objects that were created
    // after their own. If the builder throws, what it made up to then stays and is woken.
    SuspendWakes();
    try {
        build();
    } catch (const std::exception& e) {
        Log::Error("building scene " + name + " failed: " + e.what());
    }
    ResumeWakes();
    // By now Awake and OnEnable have run, while Start follows in the next frame.
    sceneLoaded.Invoke(name);
}

// --- frame ---------------------------------------------------------------------------------------

void World::RunPhase(FramePhase phase) {
    auto list = systems;  // a system may remove itself
    for (auto* s : list) s->OnPhase(phase);
}

// Runs one frame in a fixed order: clock, posted work and input, fixed steps, Start, Update,
// LateUpdate, the late phases, and then the cleanup. While inFrame is set, DestroyNow leaves
// memory in the graveyard, so the loops can hold raw component pointers.
void World::RunFrame() {
    inFrame = true;
    double now = clock->Now();
    // A clock that jumps back counts as no time passed.
    double unscaled = std::max(0.0, now - time.lastNow);
    time.lastNow = now;
    time.unscaledDelta = static_cast<float>(unscaled);
    // The cap applies before the scale: with 0.5 s elapsed, a maximum of 0.1 and a time scale of
    // 2, delta is 0.2.
    time.delta = static_cast<float>(std::min<double>(unscaled, time.maxDelta)) * time.timeScale;
    // A running average that weights the new frame by a fifth: 0.02 followed by a frame of 0.04
    // gives 0.024. The first frame has no past and takes its delta as it is.
    time.smoothDelta = time.frameCount == 0 ? time.delta : time.smoothDelta * 0.8f + time.delta * 0.2f;
    time.time += time.delta;
    time.unscaledTime += unscaled;
    ++time.frameCount;

    // Headless runs do not depend on how fast the machine decodes: the worker catches up first.
    if (dynamic_cast<ManualClock*>(clock.get())) BackgroundWork::Settle();
    MainThread::RunPending();
    RunPhase(FramePhase::Input);

    // Unused time carries over to the next frame: with a fixed step of 0.02, a delta of 0.05 runs
    // two steps and leaves 0.01.
    time.fixedAccumulator += time.delta;
    // Bounds the catch-up work: a maximum delta of 0.5 with a step of 0.25 allows three steps. A
    // high time scale can ask for more, and once the budget is used up the rest is dropped below.
    int maxSteps = std::max(1, static_cast<int>(time.maxDelta / time.fixedDelta) + 1);
    while (time.fixedDelta > 0 && time.fixedAccumulator >= time.fixedDelta && maxSteps-- > 0) {
        time.fixedAccumulator -= time.fixedDelta;
        time.fixedTime += time.fixedDelta;
        time.inFixedStep = true;
        // The count is taken once, so components enabled during the pass are not visited by it.
        // Those that have not had their Start are skipped.
        size_t n = enabledList.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = enabledList[i];
            if (c && c->started) Guarded(c, "FixedUpdate", [c] { c->FixedUpdate(); });
        }
        RunPhase(FramePhase::FixedStep);
        time.inFixedStep = false;
    }
    if (maxSteps <= 0) time.fixedAccumulator = 0;

    // Start for everything enabled since the last frame, including what a Start enables.
    for (size_t i = 0; i < enabledList.size(); ++i) {
        Component* c = enabledList[i];
        if (c && !c->started) {
            c->started = true;
            Guarded(c, "Start", [c] { c->Start(); });
        }
    }
    // Counted after the Start loop, so a component started in this frame also gets its first
    // Update in it.
    size_t n = enabledList.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = enabledList[i];
        if (c && c->started) Guarded(c, "Update", [c] { c->Update(); });
    }
    RunPhase(FramePhase::AfterUpdate);
    // The new count may take in components enabled during Update, but they have not started yet
    // and so wait for the next frame.
    n = enabledList.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = enabledList[i];
        if (c && c->started) Guarded(c, "LateUpdate", [c] { c->LateUpdate(); });
    }
    RunPhase(FramePhase::AfterLateUpdate);
    RunPhase(FramePhase::EndOfFrame);
    RunPhase(FramePhase::Render);

    // Due destroys come before the graveyard is emptied, so their memory goes in this frame.
    // Compacting comes last, since a scene switch leaves many holes in the enabled list.
    ProcessDestroys();
    FreeGraveyard();
    ProcessLoads();
    CompactEnabled();
    inFrame = false;
}

// --- facades -------------------------------------------------------------------------------------

void ForEachLoadedObject(const std::function<void(GameObject*)>& f, bool includeInactive) {
    // The scene list and each root list are copies, so f may add or remove roots without
    // disturbing the iteration.
    for (Scene* scene : World::Get().LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) root->ForEachInTree(f, includeInactive);
    }
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    return World::Get().Clone(original, parent, worldPositionStays);
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    const World::Placement placement{position, rotation};
    return World::Get().Clone(original, parent, false, &placement);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots) {
        // A root being destroyed stays in the list until its hooks have finished, though its
        // handles are already invalid.
        if (r->IsAlive()) out.push_back(r.get());
    }
    return out;
}

// Registering a name again replaces the earlier entry, whichever of the two kinds it was.
void SceneManager::Register(std::string name, Builder builder) { Builders()[std::move(name)] = {std::move(builder), {}}; }
void SceneManager::RegisterPrepared(std::string name, Preparer prepare) {
    Builders()[std::move(name)] = {{}, std::move(prepare)};
}

bool SceneManager::IsRegistered(std::string_view name) { return Builders().find(name) != Builders().end(); }

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Builders()) names.push_back(name);
    return names;
}

void SceneManager::LoadScene(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("cannot load scene " + std::string(name) + ": no such scene");
        return;
    }
    // Only queues the load. The caller goes on in the current scene, and the switch comes at the
    // end of a frame.
    World::Get().QueueLoad(std::string(name), AsyncOperation(), false);
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name) {
    AsyncOperation op;
    if (!IsRegistered(name)) {
        Log::Error("cannot load scene " + std::string(name) + ": no such scene");
        op.Complete();  // nothing to wait for; the current scene stays
        return op;
    }
    // The queue gets its own copy of the operation, through which ProcessLoads reports progress
    // and completion.
    World::Get().QueueLoad(std::string(name), op, true);
    return op;
}

Scene* SceneManager::GetActiveScene() { return World::Get().activeScene(); }
std::string SceneManager::ActiveSceneName() { return World::Get().activeScene()->name(); }
Event<const std::string&>& SceneManager::sceneLoaded() { return World::Get().sceneLoaded; }
Event<const std::string&>& SceneManager::sceneUnloaded() { return World::Get().sceneUnloaded; }

void DontDestroyOnLoad(GameObject* object) { World::Get().MakePersistent(object); }

// Time and application.
float Time::deltaTime() { return World::Get().time.delta; }
float Time::unscaledDeltaTime() { return World::Get().time.unscaledDelta; }
float Time::smoothDeltaTime() { return World::Get().time.smoothDelta; }
float Time::time() { return static_cast<float>(World::Get().time.time); }
float Time::unscaledTime() { return static_cast<float>(World::Get().time.unscaledTime); }
// Read straight from the clock, so neither the time scale nor the delta cap affects it, and it
// moves on within a frame.
double Time::realtimeSinceStartup() {
    auto& w = World::Get();
    return w.clock->Now() - w.time.startNow;
}
float Time::fixedDeltaTime() { return World::Get().time.fixedDelta; }
// The lower bound keeps the step positive; RunFrame divides by it and subtracts it in a loop.
void Time::SetFixedDeltaTime(float seconds) { World::Get().time.fixedDelta = std::max(0.0001f, seconds); }
float Time::maximumDeltaTime() { return World::Get().time.maxDelta; }
void Time::SetMaximumDeltaTime(float seconds) { World::Get().time.maxDelta = std::max(0.001f, seconds); }
int Time::frameCount() { return World::Get().time.frameCount; }
float Time::timeScale() { return World::Get().time.timeScale; }
// Zero pauses the game: delta becomes 0, so fixed steps and delayed destroys stand still while
// Update goes on being called. Negative values are raised to zero.
void Time::SetTimeScale(float scale) { World::Get().time.timeScale = std::max(0.f, scale); }
float Time::timeSinceLevelLoad() {
    auto& t = World::Get().time;
    return static_cast<float>(t.time - t.levelLoadTime);
}
bool Time::inFixedTimeStep() { return World::Get().time.inFixedStep; }
int Application::targetFrameRate() { return World::Get().time.targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { World::Get().time.targetFrameRate = fps; }
// Asks Exists rather than Get, so the question does not create a world.
bool Application::isPlaying() { return World::Exists(); }

}  // namespace engine

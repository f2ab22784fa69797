/*
 * Hands out scene objects by moving references between a free list and a used list, cloning the
 * recorded template when the free list runs dry. Each change of list first removes or looks up the
 * object, which keeps it from being listed twice. Clones and waiting routines reach the cache
 * through a shared cell holding its address, which is rewritten when the cache moves and cleared
 * when it dies. Routines must therefore go through that handle, not through this, once they have
 * waited.
 */
#include "foundation/ObjectCache.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "foundation/Logger.h"
#include "foundation/PoolItemComponent.h"
#include "foundation/RoutineFunction.h"

namespace starcue {

namespace {

template <class List>
bool Contains(const List& list, const engine::GameObject* object) {
    return std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.get() == object; });
}

template <class List>
void Remove(List& list, const engine::GameObject* object) {
    std::erase_if(list, [&](const auto& ref) { return ref.get() == object; });
}

}  // namespace

// The cell is shared with every handle SelfRef gives out, so a single write to it redirects or
// clears them all.
ObjectCache::ObjectCache() : self(std::make_shared<ObjectCache*>(this)) {}

ObjectCache::ObjectCache(CreatedCallback created) : onCreated(std::move(created)), self(std::make_shared<ObjectCache*>(this)) {}

ObjectCache::ObjectCache(ObjectCache&& other) noexcept
    : onCreated(std::move(other.onCreated)),
      templateRef(std::move(other.templateRef)),
      templateRecorded(other.templateRecorded),
      freeList(std::move(other.freeList)),
      usedList(std::move(other.usedList)),
      self(std::move(other.self)) {
    *self = this;  // clones and routines follow the cache to its new place
    // The moved-from cache gets a cell of its own, so it can be used, assigned to or destroyed
    // without touching the handles that now belong to this one.
    other.self = std::make_shared<ObjectCache*>(&other);
    other.templateRecorded = false;
}

ObjectCache& ObjectCache::operator=(ObjectCache&& other) noexcept {
    // Assigning to itself would clear the handles and move the lists onto themselves. Otherwise
    // the previous contents are let go, not destroyed: handles to the old cache read none from
    // here on.
    if (this == &other) return *this;
    *self = nullptr;
    onCreated = std::move(other.onCreated);
    templateRef = std::move(other.templateRef);
    templateRecorded = std::exchange(other.templateRecorded, false);
    freeList = std::move(other.freeList);
    usedList = std::move(other.usedList);
    self = std::move(other.self);
    *self = this;
    other.self = std::make_shared<ObjectCache*>(&other);
    return *this;
}

ObjectCache::~ObjectCache() {
    if (self) *self = nullptr;
}

engine::GameObject* ObjectCache::Get(bool grow) {
    while (!freeList.empty()) {
        engine::Ref<engine::GameObject> object = std::move(freeList.front());
        freeList.pop_front();
        if (!object) continue;  // destroyed behind the cache's back
        // Listed as in use before it is activated, so anything the activation sets off finds it in
        // the right list.
        usedList.push_back(object);
        object->SetActive(true);
        return object.get();
    }
    if (!grow) return nullptr;

    engine::GameObject* firstUsed = usedList.empty() ? nullptr : usedList.front().get();
    // A recorded template that has since been destroyed gives no source, and growth then fails; it
    // does not fall back to cloning a used object, which may have been changed in play.
    engine::GameObject* source = templateRecorded ? templateRef.get() : firstUsed;
    engine::Transform* parent = nullptr;
    // A live first used object decides alone: if it has no parent, the template's parent is not
    // tried and nothing is made.
    if (firstUsed) parent = firstUsed->transform()->parent();
    else if (templateRef) parent = templateRef->transform()->parent();
    if (!source || !parent) return nullptr;

    Logger::Log("getInCache overloaded : " + source->name + " : " + std::to_string(usedList.size()));
    CreateInstance(source, parent);
    // Not Get(true): an onCreated that destroys its clone must not make this recurse forever.
    return Get(false);
}

void ObjectCache::AddInUse(engine::GameObject* object) {
    if (!object) return;
    // Taking it off the free list keeps it from being handed out while it is in use.
    Remove(freeList, object);
    if (!Contains(usedList, object)) usedList.emplace_back(object);
}

void ObjectCache::Release(engine::GameObject* object) {
    if (!object) return;
    // Removing before adding keeps the object in one list only, and the lookup makes a second
    // Release harmless.
    Remove(usedList, object);
    if (!Contains(freeList, object)) freeList.emplace_back(object);
}

void ObjectCache::ReleaseAndSetActive(engine::GameObject* object, bool active) {
    if (!object) return;
    object->SetActive(active);
    Release(object);
}

void ObjectCache::ReleaseAfter(engine::GameObject* object, float seconds) {
    if (seconds <= 0.f) {
        Release(object);
        return;
    }
    RoutineFunction::Instance()->StartCoroutine(ReleaseAfterRoutine(object, seconds));
}

engine::Routine ObjectCache::ReleaseAfterRoutine(engine::GameObject* object, float seconds) {
    const ObjectCacheRef cache = SelfRef();
    // Both handles are taken before the wait, since the cache and the object may each be gone when
    // the routine resumes. Release does not deactivate, so an object still active then goes back
    // active.
    const engine::Ref<engine::GameObject> target(object);
    co_await engine::WaitForSeconds(seconds);
    if (cache && target) cache->Release(target.get());
}

void ObjectCache::ReleaseAll() {
    for (const auto& object : usedList) {
        if (object) object->SetActive(false);
    }
    // Entries whose object was destroyed are not carried over; they vanish with the clear below.
    for (auto& object : usedList) {
        if (object && !Contains(freeList, object.get())) freeList.push_back(std::move(object));
    }
    usedList.clear();
}

void ObjectCache::DestroyAll() {
    for (const auto& object : usedList) engine::Object::DestroyImmediate(object.get());
    for (const auto& object : freeList) engine::Object::DestroyImmediate(object.get());
    usedList.clear();
    freeList.clear();
}

void ObjectCache::CreateInstance(engine::GameObject* source, engine::Transform* parent) {
    if (!source) {
        engine::Log::Error("ObjectCache: no source object to clone");
        return;
    }
    engine::GameObject* clone = engine::Instantiate(*source, parent);
    if (!clone) return;
    // Inactive and already in the free list before onCreated runs, so the callback sees the clone
    // in the state it waits in. The pool handle is set by then too.
    clone->SetActive(false);
    freeList.emplace_back(clone);
    if (auto* item = clone->GetComponent<PoolItemComponent>()) item->pool = SelfRef();
    if (onCreated) onCreated(clone);
    // Each call replaces the template, so later growth clones the source used last.
    templateRef.Reset(source);
    templateRecorded = true;
}

engine::Routine ObjectCache::PreCache(engine::GameObject* source, engine::Transform* parent, int count) {
    // The test only decides whether to start. With 2 free and a count of 5 it makes 5 more, giving
    // 7; with 5 free it makes none.
    if (!source || static_cast<int>(freeList.size()) >= count) co_return;
    Logger::Log("PreCachedCor name : " + source->name + " count = " + std::to_string(count));
    const ObjectCacheRef cache = SelfRef();
    const engine::Ref<engine::GameObject> sourceRef(source);
    const engine::Ref<engine::Transform> parentRef(parent);
    // Remembered because a null parent is accepted, while a parent that was given and then
    // destroyed must end the routine; the reference alone reads none in both cases.
    const bool hasParent = parent != nullptr;
    const engine::WaitForNextFrame nextFrame;
    for (int i = 0; i < count; ++i) {
        // The cache, the template or the parent may go while the routine waits.
        if (!cache || !sourceRef || (hasParent && !parentRef)) co_return;
        cache->CreateInstance(sourceRef.get(), parentRef.get());
        co_await nextFrame;
    }
}

std::vector<engine::GameObject*> ObjectCache::AllObjects() const {
    std::vector<engine::GameObject*> all;
    for (const auto& object : freeList) {
        if (object) all.push_back(object.get());
    }
    for (const auto& object : usedList) {
        if (object) all.push_back(object.get());
    }
    return all;
}

}  // namespace starcue

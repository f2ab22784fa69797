#pragma once
// Reusable scene objects cloned from one template, so play never clones or destroys while notes
// move. An object is free (inactive, in freeObjects), in use (in usedObjects) or outside the
// cache; the same object is never in both lists nor twice in one, so it is never handed out
// twice. Hand-out takes from the front of the free list, release appends at its end.
//
//     ObjectCache cache;
//     cache.CreateInstance(noteTemplate, container);
//     StartCoroutine(cache.PreCache(noteTemplate, container, 20));  // one clone per frame
//     engine::GameObject* note = cache.Get(true);                   // grows by one when empty
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "foundation/ObjectCacheRef.h"

namespace starcue {

class ObjectCache {
public:
    using CreatedCallback = std::function<void(engine::GameObject*)>;

    ObjectCache();
    explicit ObjectCache(CreatedCallback onCreated);
    ObjectCache(ObjectCache&& other) noexcept;
    ObjectCache& operator=(ObjectCache&& other) noexcept;
    ObjectCache(const ObjectCache&) = delete;
    ObjectCache& operator=(const ObjectCache&) = delete;
    ~ObjectCache();  // the listed objects stay with their scene

    // A free object, activated and now in use; destroyed free objects are dropped on the way.
    // With an empty free list and `grow`, one clone of the template (or, when none was ever
    // given, of the first object in use) is made under the parent of the first object in use
    // (or of the template) and handed out; none when there is no such source or parent.
    engine::GameObject* Get(bool grow);
    // Registers an object made elsewhere as in use.
    void AddInUse(engine::GameObject* object);
    // Back to the free list; its active state is left alone (deactivate it first, or use
    // ReleaseAndSetActive).
    void Release(engine::GameObject* object);
    void ReleaseAndSetActive(engine::GameObject* object, bool active);
    // Releases after `seconds` of game time on the persistent RoutineFunction host, so it
    // happens even when the caller is deactivated; at once when `seconds` is 0 or less.
    void ReleaseAfter(engine::GameObject* object, float seconds);
    engine::Routine ReleaseAfterRoutine(engine::GameObject* object, float seconds);
    // Deactivates every object in use and moves them all to the free list.
    void ReleaseAll();
    // Destroys every object of both lists at once; the template stays.
    void DestroyAll();

    // One inactive clone of `source` under `parent` into the free list; `source` becomes the
    // template.
    void CreateInstance(engine::GameObject* source, engine::Transform* parent);
    // Routine for the caller's own host: unless the free list already holds `count` objects,
    // makes `count` new clones, one per frame.
    engine::Routine PreCache(engine::GameObject* source, engine::Transform* parent, int count);

    const std::deque<engine::Ref<engine::GameObject>>& freeObjects() const { return freeList; }
    const std::vector<engine::Ref<engine::GameObject>>& usedObjects() const { return usedList; }
    // Free and in-use objects together (free first), for callers that touch every object.
    std::vector<engine::GameObject*> AllObjects() const;
    engine::GameObject* templateObject() const { return templateRef.get(); }

    CreatedCallback onCreated;  // run on every clone right after it is made

private:
    ObjectCacheRef SelfRef() const { return ObjectCacheRef(self); }

    engine::Ref<engine::GameObject> templateRef;
    bool templateRecorded = false;  // a template that was given and later destroyed stays "given"
    std::deque<engine::Ref<engine::GameObject>> freeList;
    std::vector<engine::Ref<engine::GameObject>> usedList;
    std::shared_ptr<ObjectCache*> self;
};

}  // namespace starcue

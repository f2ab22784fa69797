/*
 * Exercises the cache on a small scene: an inactive note under a container serves as the template,
 * and a separate host runs the filling routines. The tests follow objects through the free and
 * used lists and check list sizes and active states, then cover what happens when objects, the
 * calling host or the cache itself go away early. Timing tests step the engine by hand, so the
 * number of frames decides what has happened.
 */
#include "foundation/ObjectCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/TestSupport.h"
#include "foundation/PoolItemComponent.h"
#include "foundation/RoutineFunction.h"

namespace starcue {
namespace {

// An empty component whose only job is to own coroutines, so a test can deactivate the caller
// without touching the cache or its objects.
class Host final : public engine::Component {
    ENGINE_COMPONENT(Host)
};

// A cache of clones of `note` under `container`, as the play's note pools are.
class ObjectCacheTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::Register("Empty", [] {});
        container = engine::GameObject::Create("container")->transform();
        note = engine::GameObject::Create("note", container);
        note->AddComponent<PoolItemComponent>();
        note->SetActive(false);
        host = engine::GameObject::Create("host")->AddComponent<Host>();
    }
    int ClonesUnderContainer() const { return container->childCount() - 1; }  // the template too

    engine::Transform* container = nullptr;
    engine::GameObject* note = nullptr;
    Host* host = nullptr;
    ObjectCache cache;
};

// Neither a template nor a used object exists yet, so even growing has no source to clone.
TEST_F(ObjectCacheTest, EmptyCacheWithoutGrowGivesNone) {
    EXPECT_EQ(cache.Get(false), nullptr);
    EXPECT_EQ(cache.Get(true), nullptr) << "nothing to clone from";
}

TEST_F(ObjectCacheTest, GrowsByOneCloneOfTheTemplateUnderTheParentOfTheFirstUsedObject) {
    int created = 0;
    cache.onCreated = [&](engine::GameObject* clone) {
        ++created;
        EXPECT_FALSE(clone->activeSelf()) << "a clone starts inactive";
    };
    cache.CreateInstance(note, container);
    engine::GameObject* first = cache.Get(false);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), container);
    EXPECT_EQ(cache.Get(false), nullptr) << "free list empty";

    // Move the used object elsewhere: growth follows the first used object's parent.
    engine::Transform* lane = engine::GameObject::Create("lane")->transform();
    // The template still sits under the container, so the new parent can only come from the used
    // object.
    first->transform()->SetParent(lane);
    engine::GameObject* grown = cache.Get(true);
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(grown, first);
    EXPECT_TRUE(grown->activeSelf());
    EXPECT_EQ(grown->transform()->parent(), lane);
    // One clone came from the direct CreateInstance and one from growth; both go through the
    // callback.
    EXPECT_EQ(created, 2);
    EXPECT_EQ(cache.templateObject(), note);
    EXPECT_EQ(cache.usedObjects().size(), 2u);
    EXPECT_TRUE(cache.freeObjects().empty());
}

TEST_F(ObjectCacheTest, StoredTemplateWithoutParentCannotGrowAnEmptyCache) {
    auto stored = engine::GameObject::CreateTemplate("stored");
    cache.CreateInstance(stored.get(), container);
    // Handing the clone out shows the cache works up to here. While it is in use it could supply
    // the parent for growth; DestroyAll takes that away.
    ASSERT_NE(cache.Get(false), nullptr);
    cache.DestroyAll();
    EXPECT_EQ(cache.Get(true), nullptr) << "no used object, and the template has no parent";
}

TEST_F(ObjectCacheTest, DestroyedFreeObjectsAreSkipped) {
    cache.CreateInstance(note, container);
    cache.CreateInstance(note, container);
    // The free list is served from the front, so the destroyed entry is the first one Get meets
    // and has to pass over.
    engine::GameObject* doomed = cache.freeObjects().front().get();
    engine::GameObject* survivor = cache.freeObjects().back().get();
    engine::Object::DestroyImmediate(doomed);
    EXPECT_EQ(cache.Get(false), survivor);
    EXPECT_TRUE(cache.freeObjects().empty()) << "the destroyed entry was dropped";
}

TEST_F(ObjectCacheTest, NoObjectIsEverHandedOutTwice) {
    cache.CreateInstance(note, container);
    engine::GameObject* a = cache.Get(false);

    // Releasing twice lists it once; its active state is the caller's business.
    cache.Release(a);
    cache.Release(a);
    EXPECT_EQ(cache.freeObjects().size(), 1u);
    // Release left it active, and the next Get must still be able to hand it out.
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(cache.Get(false), a);
    EXPECT_EQ(cache.Get(false), nullptr);

    // An object registered as in use while it is still free leaves the free list.
    cache.Release(a);
    cache.AddInUse(a);
    cache.AddInUse(a);
    EXPECT_EQ(cache.usedObjects().size(), 1u);
    EXPECT_EQ(cache.Get(false), nullptr) << "a is in use";

    // ReleaseAll over an object that is also free lists it once.
    engine::GameObject* made = engine::GameObject::Create("made", container);
    cache.AddInUse(made);
    cache.Release(made);
    // Being registered again takes the object off the free list, so both objects are only in use
    // when ReleaseAll runs and exactly two free entries result.
    cache.AddInUse(made);
    cache.ReleaseAll();
    EXPECT_TRUE(cache.usedObjects().empty());
    EXPECT_EQ(cache.freeObjects().size(), 2u);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(made->activeSelf());
    engine::GameObject* first = cache.Get(false);
    engine::GameObject* second = cache.Get(false);
    EXPECT_NE(first, second);
    EXPECT_EQ(cache.Get(false), nullptr);
}

TEST_F(ObjectCacheTest, ReleaseAndSetActiveSetsTheStateFirst) {
    cache.CreateInstance(note, container);
    engine::GameObject* a = cache.Get(false);
    cache.ReleaseAndSetActive(a, false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(cache.freeObjects().size(), 1u);
}

TEST_F(ObjectCacheTest, ReleaseAfterWaitsOnThePersistentHostOrReleasesAtOnce) {
    cache.CreateInstance(note, container);
    cache.CreateInstance(note, container);
    engine::GameObject* now = cache.Get(false);
    engine::GameObject* later = cache.Get(false);

    cache.ReleaseAfter(now, 0.f);
    EXPECT_EQ(cache.freeObjects().size(), 1u) << "a delay of 0 releases at once";
    cache.ReleaseAfter(later, -1.f);
    EXPECT_EQ(cache.freeObjects().size(), 2u);

    // One of the two free objects goes back into use, leaving 1 free until the delay is over.
    engine::GameObject* delayed = cache.Get(false);
    cache.ReleaseAfter(delayed, 1.f);
    host->gameObject()->SetActive(false);  // the caller goes away; the release still happens
    // 8 frames of 0.1 s make 0.8 s, still short of the 1 s delay; 4 more make 1.2 s. Staying clear
    // of exactly 1 s keeps rounding of the summed frame times out of the result.
    engine::Engine::RunFrames(8, 0.1);
    EXPECT_EQ(cache.freeObjects().size(), 1u);
    engine::Engine::RunFrames(4, 0.1);
    EXPECT_EQ(cache.freeObjects().size(), 2u);
    EXPECT_NE(RoutineFunction::Instance(), nullptr);
}

TEST_F(ObjectCacheTest, PreCacheMakesOneClonePerFrame) {
    cache.CreateInstance(note, container);
    cache.CreateInstance(note, container);
    // StartCoroutine runs the routine up to its first wait, so one clone exists before any frame
    // has passed: 2 free objects become 3 at frame 1 and 7 at frame 5. The routine also waits
    // after its last clone, so it takes the fifth RunFrame to end it.
    engine::RoutineHandle fill = host->StartCoroutine(cache.PreCache(note, container, 5));
    for (int frame = 1; frame <= 5; ++frame) {
        EXPECT_EQ(cache.freeObjects().size(), 2u + frame) << "frame " << frame;
        engine::Engine::RunFrame();
    }
    EXPECT_EQ(cache.freeObjects().size(), 7u) << "count new clones, not the shortfall";
    EXPECT_FALSE(fill.IsRunning());
    EXPECT_EQ(ClonesUnderContainer(), 7);

    // 7 free objects already cover the count of 5, so the routine returns before its first wait
    // and adds nothing.
    engine::RoutineHandle none = host->StartCoroutine(cache.PreCache(note, container, 5));
    EXPECT_FALSE(none.IsRunning()) << "enough free objects: ends at once";
    engine::Engine::RunFrames(3);
    EXPECT_EQ(cache.freeObjects().size(), 7u);
}

TEST_F(ObjectCacheTest, PreCacheStopsWhenItsCacheGoes) {
    auto shortLived = std::make_unique<ObjectCache>();
    host->StartCoroutine(shortLived->PreCache(note, container, 5));
    // The routine is now waiting with only its handle to the cache. On resuming it finds the
    // handle empty and stops, without using the destroyed cache.
    shortLived.reset();
    engine::Engine::RunFrames(5);
    EXPECT_EQ(ClonesUnderContainer(), 1) << "only the first clone, made before the cache went";
}

TEST_F(ObjectCacheTest, ClonesKnowTheirCacheUntilItGoes) {
    std::optional<ObjectCache> owned;
    owned.emplace();
    owned->CreateInstance(note, container);
    auto* item = owned->Get(false)->GetComponent<PoolItemComponent>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->pool.get(), &*owned);

    // The clone's handle is not updated itself; the move rewrites the cell it shares with the
    // cache.
    ObjectCache moved = std::move(*owned);
    EXPECT_EQ(item->pool.get(), &moved) << "the handle follows a moved cache";
    // Destroying the moved-from cache clears only the new cell it received in the move, so the
    // clone's handle still leads to the new owner.
    owned.reset();
    EXPECT_EQ(item->pool.get(), &moved);
    item->pool->Release(item->gameObject());
    EXPECT_EQ(moved.freeObjects().size(), 1u);

    // Only CreateInstance sets the pool, and only on the clone, so the template's own component
    // stays without one.
    EXPECT_EQ(note->GetComponent<PoolItemComponent>()->pool.get(), nullptr) << "the template is no clone";
}

TEST_F(ObjectCacheTest, DestroyAllDestroysBothListsAndKeepsTheTemplate) {
    cache.CreateInstance(note, container);
    cache.CreateInstance(note, container);
    // A reference, not a pointer, so the test can ask whether the object is gone without touching
    // destroyed memory.
    const engine::Ref<engine::GameObject> used(cache.Get(false));
    cache.DestroyAll();
    EXPECT_FALSE(used) << "at once";
    EXPECT_TRUE(cache.usedObjects().empty());
    EXPECT_TRUE(cache.freeObjects().empty());
    EXPECT_EQ(ClonesUnderContainer(), 0);
    EXPECT_EQ(cache.templateObject(), note);
}

TEST_F(ObjectCacheTest, AllObjectsListsFreeAndUsed) {
    cache.CreateInstance(note, container);
    cache.CreateInstance(note, container);
    engine::GameObject* used = cache.Get(false);
    const auto all = cache.AllObjects();
    ASSERT_EQ(all.size(), 2u);
    // One object is free and one is in use; free ones come first, so the used one is last.
    EXPECT_EQ(all.back(), used);
}

}  // namespace
}  // namespace starcue

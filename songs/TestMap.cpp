/*
 * Hands a loading play the stage under test. Awake puts the component in the shared singleton slot
 * and keeps its object across scene loads. TakeStage then picks the stage and settles what becomes
 * of the test video player.
 */
#include "songs/TestMap.h"

#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/SingletonSlot.h"
#include "songs/MapData.h"

namespace starcue {

TestMap* TestMap::Instance() { return singleton_detail::InstanceOf<TestMap>().get(); }

void TestMap::Awake() {
    singleton_detail::InstanceOf<TestMap>().Reset(this);
    engine::DontDestroyOnLoad(gameObject());
}

MapData* TestMap::TakeStage() {
    if (!mapData) return nullptr;
    MapData* stage = mapData.get();
    if (!stage->transform()->parent()) stage = engine::Instantiate(*stage);
    if (!stage) return nullptr;
    if (youtubeVideoPlayer) {
        if (!stage->youtubeUrl.empty()) StartCoroutine(MoveVideoPlayerDown());
        else engine::Object::Destroy(youtubeVideoPlayer.get());
    }
    return stage;
}

engine::Routine TestMap::MoveVideoPlayerDown() {
    co_await engine::WaitForSeconds(5.f);
    // The player is tested again after the wait, because it may have been destroyed during those
    // five seconds.
    if (!youtubeVideoPlayer) co_return;
    engine::Transform* t = youtubeVideoPlayer->transform();
    // The target is taken from the height at this moment: a player at y = 1 ends at -2.5.
    engine::TweenLocalPositionY(t, t->localPosition().y - 3.5f, 1.f);
}

void TestMap::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("mapData", mapData);
    r.Field("testMapInst", testMapInst);
    r.Field("youtubeVideoPlayer", youtubeVideoPlayer);
    r.Field("gameDifficultMode", gameDifficultMode);
}

}  // namespace starcue

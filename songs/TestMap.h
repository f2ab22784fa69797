#pragma once
// Developer holder of a stage under test: while it exists with a stage, a play loads that stage
// instead of the song's own. The last one to wake is the Instance, kept across scene loads.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "foundation/GameMode.h"

namespace starcue {

class MapData;

class TestMap : public engine::Component {
    ENGINE_COMPONENT(TestMap)

public:
    static TestMap* Instance();

    // The stage a loading play uses: a clone of `mapData` when its object has no parent, else
    // that object itself; none without a stage. With an online video the test video player
    // object moves 3.5 units down over 1 s after 5 s; without one that object is destroyed.
    MapData* TakeStage();

    void Awake() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<MapData> mapData;
    engine::Ref<engine::AudioClip> testMapInst;  // not read
    engine::Ref<engine::GameObject> youtubeVideoPlayer;
    GameDifficulty gameDifficultMode = GameDifficulty::normal;  // not read

private:
    engine::Routine MoveVideoPlayerDown();
};

}  // namespace starcue

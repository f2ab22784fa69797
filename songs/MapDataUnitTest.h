#pragma once
// Developer check placed in a scene: when it starts, reports every stage of `listMap` without an
// instrumental clip, or whose clips are named after another stage, to the engine's log.
#include <vector>

#include "engine/core/Component.h"
#include "songs/MapData.h"

namespace starcue {

class MapDataUnitTest : public engine::Component {
    ENGINE_COMPONENT(MapDataUnitTest)

public:
    void CheckMusicFiles();

    void Start() override { CheckMusicFiles(); }
    void Reflect(engine::Reflector& r) override;

    std::vector<engine::Ref<MapData>> listMap;
};

}  // namespace starcue

#pragma once
// A timed stage row of a medley stage: from `time` seconds of music on, the mod loader shows
// the stage `mapId` ("maps/" + id), once loaded into `map`.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace starcue {

struct TimingMap {
    float time = 0;
    std::string mapId;

    engine::Ref<engine::GameObject> map;  // none until loaded

    void Reflect(engine::Reflector& r) {
        r.Field("time", time);
        r.Field("mapId", mapId);
        r.Field("map", map);
    }
};

}  // namespace starcue

#pragma once
// Only what the stage record needs so far; its own issue fills it in.
// The loader on a stage that is a mod pack of several sub-stages.
#include "engine/core/Component.h"

namespace starcue {

class MapData;

class AllModLoader : public engine::Component {
    ENGINE_COMPONENT(AllModLoader)

public:
    virtual void SetCurrentMap(MapData* /*map*/) {}
    void Reflect(engine::Reflector& r) override {
        Component::Reflect(r);
        r.Field("isLoadMapDone", isLoadMapDone);
    }

    bool isLoadMapDone = false;
};

}  // namespace starcue

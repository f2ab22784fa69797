#pragma once
// Only what the stage record needs so far; its own issue fills it in.
// The loader on a stage that is a mod pack of several sub-stages.
#include "engine/core/Component.h"
#include "songs/IAllModLoader.h"

namespace starcue {

class AllModLoader : public engine::Component, public IAllModLoader {
    ENGINE_COMPONENT(AllModLoader)

public:
    bool IsLoadMapDone() const override { return isLoadMapDone; }
    void SetCurrentMap() override {}
    void Reflect(engine::Reflector& r) override {
        Component::Reflect(r);
        r.Field("isLoadMapDone", isLoadMapDone);
    }

    bool isLoadMapDone = false;
};

}  // namespace starcue

#pragma once
// A trigger whose action and lifecycle moments are scene events bound by the scene author.
#include <algorithm>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/DoTrigger.h"
#include "foundation/GameMode.h"
#include "foundation/PlayOptions.h"

namespace starcue {

class LogicTrigger : public DoTrigger {
    ENGINE_COMPONENT(LogicTrigger)

public:
    engine::SceneEvent<> OnTrigger;
    engine::SceneEvent<> OnStart;
    engine::SceneEvent<> OnEnableEvent;
    engine::SceneEvent<> OnDisableEvent;
    engine::SceneEvent<> OnDestroyEvent;

    void Trigger() override { OnTrigger.Invoke(); }

    void Start() override { OnStart.Invoke(); }
    void OnEnable() override { OnEnableEvent.Invoke(); }
    void OnDisable() override { OnDisableEvent.Invoke(); }
    void OnDestroy() override { OnDestroyEvent.Invoke(); }

    void Reflect(engine::Reflector& r) override {
        DoTrigger::Reflect(r);
        r.Field("OnTrigger", OnTrigger);
        r.Field("OnStart", OnStart);
        r.Field("OnEnableEvent", OnEnableEvent);
        r.Field("OnDisableEvent", OnDisableEvent);
        r.Field("OnDestroyEvent", OnDestroyEvent);
    }
};

// Fires once at start when the game's current difficulty is listed; its OnStart is not invoked.
class DifficultyTrigger : public LogicTrigger {
    ENGINE_COMPONENT(DifficultyTrigger)

public:
    std::vector<GameDifficulty> difficultyLevels;

    void Start() override {
        // Before the game state exists there is no current difficulty to match.
        const PlayOptions* options = PlayOptions::Current();
        if (!options) return;
        if (std::find(difficultyLevels.begin(), difficultyLevels.end(), options->gameDifficultMode) != difficultyLevels.end()) {
            Trigger();
        }
    }

    void Reflect(engine::Reflector& r) override {
        LogicTrigger::Reflect(r);
        r.Field("difficultyLevels", difficultyLevels);
    }
};

}  // namespace starcue

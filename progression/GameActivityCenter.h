#pragma once
// The activity bus: play code posts activities, handlers register for the kinds they declare,
// and once a frame every activity posted before that frame is offered to the accepting handlers
// in posting order (handlers in registration order), then dropped. An activity no handler
// accepts waits, across scene loads, until one registers; a discardable one (a game over) is
// dropped at the first dispatch that has any handler. Made on first use and kept for the run.
//
// Handlers are scene objects (components): one that is destroyed without unregistering is
// skipped and forgotten.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/Singleton.h"
#include "play/PlayServices.h"
#include "progression/GameActivity.h"
#include "progression/GameActivityHandler.h"

namespace starcue {

class GameActivityCenter final : public Singleton<GameActivityCenter>, public IPlayActivitySink {
    ENGINE_COMPONENT(GameActivityCenter)

public:
    // Queues the activity unless one with the same id is queued; never dispatches at once.
    void PushActivity(std::shared_ptr<IGameActivity> activity);
    // Adds the handler unless one with the same id is registered.
    void Register(GameActivityHandler& handler);
    void Unregister(const GameActivityHandler& handler);
    // One pass over the activities posted before this frame (the engine runs it each frame).
    void Dispatch();

    void Update() override { Dispatch(); }

    // The play's seam (play/PlayServices.h).
    void PushFinishedSong(std::shared_ptr<PlayResultRecord> record) override;
    void PushGameOver(std::shared_ptr<PlayResultRecord> record) override;

    size_t QueuedCount() const { return activities.size(); }

private:
    struct Queued {
        std::shared_ptr<IGameActivity> activity;
        int postedFrame;
    };
    std::vector<Queued> activities;
    std::vector<engine::Ref<GameActivityHandler>> handlers;
};

}  // namespace starcue

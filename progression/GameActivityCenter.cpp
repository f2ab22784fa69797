/*
 * Queues activities with the frame they were posted in and delivers them from Update. Dispatch
 * works in three stages: it copies out the activities that are due, offers each to its matching
 * handlers, and then erases the finished ones by id. Because the loops run over copies, a handler
 * may post, register or unregister while it is being called.
 */
#include "progression/GameActivityCenter.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace starcue {

void GameActivityCenter::PushActivity(std::shared_ptr<IGameActivity> activity) {
    if (!activity) return;
    for (const Queued& queued : activities) {
        // Only the queue is searched, so an activity that was delivered and dropped can be posted
        // again.
        if (queued.activity->Id() == activity->Id()) return;
    }
    activities.push_back({std::move(activity), engine::Time::frameCount()});
}

void GameActivityCenter::Register(GameActivityHandler& handler) {
    engine::Ref<GameActivityHandler> ref(&handler);
    if (!ref) {
        engine::Log::Error("GameActivityCenter: handler " + handler.Id() + " is not a scene object; not registered");
        return;
    }
    for (const engine::Ref<GameActivityHandler>& known : handlers) {
        if (known && known->Id() == handler.Id()) return;
    }
    handlers.push_back(ref);
}

void GameActivityCenter::Unregister(const GameActivityHandler& handler) {
    const std::string id = handler.Id();
    std::vector<engine::Ref<GameActivityHandler>> kept;
    for (const engine::Ref<GameActivityHandler>& known : handlers) {
        // Rebuilding the list also drops references whose handler is gone.
        if (known && known->Id() != id) kept.push_back(known);
    }
    handlers = std::move(kept);
}

void GameActivityCenter::Dispatch() {
    std::erase_if(handlers, [](const engine::Ref<GameActivityHandler>& h) { return !h; });
    // Without handlers nothing is marked as handled, so even a discardable activity stays queued.
    if (activities.empty() || handlers.empty()) return;
    const int frame = engine::Time::frameCount();
    std::vector<std::shared_ptr<IGameActivity>> turn;
    for (const Queued& queued : activities) {
        if (queued.postedFrame < frame) turn.push_back(queued.activity);  // posted this frame: the next one
    }
    std::vector<std::string> handled;
    for (const std::shared_ptr<IGameActivity>& activity : turn) {
        // The handlers of this activity are fixed now; changes while it is delivered count later.
        std::vector<engine::Ref<GameActivityHandler>> matching;
        // typeid on a reference to a polymorphic object gives its runtime type; on the pointer it
        // would give the pointer type.
        const IGameActivity& kind = *activity;
        for (const engine::Ref<GameActivityHandler>& handler : handlers) {
            const ActivityTypesAttribute* types = handler ? handler->ActivityTypes() : nullptr;
            if (types && types->Accepts(typeid(kind))) matching.push_back(handler);
        }
        // Marked before delivery, so an activity whose handler throws is still dropped and not
        // offered again next frame.
        if (!matching.empty() || activity->DiscardIfUnhandled()) handled.push_back(activity->Id());
        for (const engine::Ref<GameActivityHandler>& handler : matching) {
            if (!handler) continue;  // destroyed by an earlier handler
            try {
                handler->Handle(activity);
            } catch (const std::exception& e) {
                // The failure is logged and the loop goes on with the next handler.
                engine::Log::Error("activity handler " + handler->Id() + " failed on activity " + activity->Id() + ": " +
                                   e.what());
            }
        }
    }
    // Erases by id instead of clearing, because handlers may have added activities during the pass
    // and others may still be waiting for a handler.
    std::erase_if(activities, [&](const Queued& queued) {
        return std::find(handled.begin(), handled.end(), queued.activity->Id()) != handled.end();
    });
}

void GameActivityCenter::PushFinishedSong(std::shared_ptr<PlayResultRecord> record) {
    PushActivity(std::make_shared<FinishedSongActivity>(std::move(record)));
}

void GameActivityCenter::PushGameOver(std::shared_ptr<PlayResultRecord> record) {
    PushActivity(std::make_shared<GameOverActivity>(std::move(record)));
}

}  // namespace starcue

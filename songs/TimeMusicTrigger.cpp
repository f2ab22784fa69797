/*
 * Fires scene actions when the song passes a set time. Enabled triggers register with the manager,
 * whose Update takes the time from the latest play's music controller and hands it to each of
 * them. `isTriggered` carries the state between calls: firing and skipping set it, and only the
 * seek call clears it.
 */
#include "songs/TimeMusicTrigger.h"

#include <algorithm>

#include "foundation/CollectionExtensions.h"
#include "foundation/SingletonSlot.h"
#include "songs/MusicController.h"
#include "songs/RunningPlay.h"

namespace starcue {

void TimeMusicTrigger::CheckAndTrigger(float time) {
    if (!(time > timeTrigger) || isTriggered) return;
    // Set before the actions run, so an action that leads back to this trigger can't fire it a
    // second time.
    isTriggered = true;
    if (numTriggerRandom < 1) {
        TriggerAll();
    } else {
        TriggerRandom();
    }
}

void TimeMusicTrigger::DebugCheckAndTrigger(float time) {
    CheckAndTrigger(time);
    if (time < timeTrigger && isTriggered) isTriggered = false;
}

void TimeMusicTrigger::SkipAll(float time) {
    if (time > timeTrigger && !isTriggered) isTriggered = true;
}

void TimeMusicTrigger::TriggerAll() {
    // A copy: an action may change this trigger's list.
    const auto actions = listTrigger;
    for (const auto& action : actions) {
        if (action) action->Trigger();
    }
}

void TimeMusicTrigger::TriggerRandom() {
    auto actions = listTrigger;
    // Only the copy is shuffled, so `listTrigger` keeps its order. Taking the first entries of it
    // draws no entry twice.
    CollectionExtensions::Shuffle(actions);
    // The lowered count stays in the field: 3 with two actions becomes 2. An empty entry that is
    // drawn still uses up one of the draws.
    numTriggerRandom = std::min(numTriggerRandom, static_cast<int>(actions.size()));
    for (int i = 0; i < numTriggerRandom; ++i) {
        if (actions[static_cast<size_t>(i)]) actions[static_cast<size_t>(i)]->Trigger();
    }
}

// The manager must be awake before a trigger is enabled; without one nothing is registered until
// the next enable.
void TimeMusicTrigger::OnEnable() {
    if (TimeMusicTriggerManager* manager = TimeMusicTriggerManager::instance()) manager->AddObject(this);
}

void TimeMusicTrigger::OnDisable() {
    if (TimeMusicTriggerManager* manager = TimeMusicTriggerManager::instance()) manager->RemoveObject(this);
}

void TimeMusicTrigger::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("timeTrigger", timeTrigger);
    r.Field("listTrigger", listTrigger);
    r.Field("numTriggerRandom", numTriggerRandom);
}

TimeMusicTriggerManager* TimeMusicTriggerManager::instance() {
    return singleton_detail::InstanceOf<TimeMusicTriggerManager>().get();
}

void TimeMusicTriggerManager::Awake() { singleton_detail::InstanceOf<TimeMusicTriggerManager>() = this; }

void TimeMusicTriggerManager::OnDestroy() {
    auto& slot = singleton_detail::InstanceOf<TimeMusicTriggerManager>();
    // A newer manager may already have taken the slot, and the old one must not clear it.
    if (slot.get() == this) slot.Reset();
}

void TimeMusicTriggerManager::Update() {
    IRunningPlay* play = IRunningPlay::Latest();
    MusicController* music = play ? play->GetMusicController() : nullptr;
    if (!music || objects.empty()) return;
    const float time = music->GetCurrentTimePlay();
    // Triggers registered during the walk wait for the next frame; one an action disabled
    // (unregistered) is no longer driven.
    const auto walk = objects;
    for (const auto& trigger : walk) {
        if (!trigger) continue;
        if (std::find(objects.begin(), objects.end(), trigger) == objects.end()) continue;
        trigger->CheckAndTrigger(time);
    }
}

}  // namespace starcue

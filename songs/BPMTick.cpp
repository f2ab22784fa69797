/*
 * Adds up frame time and ticks the listed entities when the sum passes the next beat. Update
 * refreshes the beat length, compares the sum with beatIndex beats, moves the index on and then
 * calls TickAll. Add and Remove maintain the list, which TickAll copies before walking.
 * TimePerBeatFor supplies the beat length and remembers whether a bad tempo was already logged.
 */
#include "songs/BPMTick.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "songs/ITickable.h"

namespace starcue {

void BPMTick::Add(engine::GameObject* entity) {
    if (!entity || !entity->IsAlive() || !entity->GetComponent<ITickable>()) return;
    const bool listed = std::any_of(listTick.begin(), listTick.end(), [&](const auto& e) { return e.get() == entity; });
    if (!listed) listTick.emplace_back(entity);
}

void BPMTick::AddRange(const std::vector<engine::Ref<engine::GameObject>>& entities) {
    for (const auto& entity : entities) Add(entity.get());
}

void BPMTick::Remove(engine::GameObject* entity) {
    if (!entity || !entity->IsAlive() || !entity->GetComponent<ITickable>()) return;
    std::erase_if(listTick, [&](const auto& e) { return e.get() == entity; });
}

void BPMTick::TickAll(int tempo) {
    // A tickable may change the list (a singer replaced on the beat): walk a copy.
    const auto entities = listTick;
    for (const auto& entity : entities) {
        engine::GameObject* object = entity.get();
        if (!object || !object->activeSelf()) continue;
        // Looked up again on every tick, because the component may have gone since the entity was
        // added.
        if (auto* tickable = object->GetComponent<ITickable>()) tickable->Tick(tempo);
    }
}

float BPMTick::TimePerBeatFor(int tempo) {
    if (tempo > 0) {
        // Ends the bad spell, so the next invalid tempo is logged again.
        reportedBadBpm = false;
        return 60.f / static_cast<float>(tempo);
    }
    if (!reportedBadBpm) {
        engine::Log::Error("beat ticker " + (gameObject() ? gameObject()->name : std::string()) + ": tempo " +
                           std::to_string(tempo) + " is not valid; ticking at " + std::to_string(SAFE_BPM) + " bpm");
        reportedBadBpm = true;
    }
    return 60.f / static_cast<float>(SAFE_BPM);
}

void BPMTick::Start() { timePerBeat = TimePerBeatFor(bpm); }

void BPMTick::Update() {
    timePerBeat = TimePerBeatFor(bpm);  // every frame, so a tempo change applies at once
    elapsedTime += engine::Time::deltaTime();
    // beatIndex starts at 0, so the first frame with any time counted ticks. The comparison is
    // strict: time exactly on a beat waits for the next frame.
    if (elapsedTime > timePerBeat * static_cast<float>(beatIndex)) {
        // At most one tick a frame: a long frame skips the beats it jumped over.
        beatIndex = static_cast<int>(elapsedTime / timePerBeat) + 1;
        TickAll(bpm > 0 ? bpm : SAFE_BPM);
    }
}

void BPMTick::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("bpm", bpm);
    r.Field("timePerBeat", timePerBeat);
    r.Field("listTick", listTick);
    r.Field("beatIndex", beatIndex);
    r.Field("elapsedTime", elapsedTime);
}

}  // namespace starcue

#pragma once
// A beat ticker: keeps a list of entities that carry an ITickable component and ticks the active
// ones once per beat. A stand-alone ticker placed in a scene counts beats from the frame time;
// the music clock of a play derives from it and replaces that per-frame step with one driven by
// the song time. A tempo of 0 or below never divides: it is logged once and SAFE_BPM is used.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace starcue {

class BPMTick : public engine::Component {
    ENGINE_COMPONENT(BPMTick)

public:
    // The tempo a ticker falls back to when given none (0, negative or missing).
    static constexpr int SAFE_BPM = 100;

    // Appends the entity when it exists, carries an ITickable component and is not listed yet.
    void Add(engine::GameObject* entity);
    void AddRange(const std::vector<engine::Ref<engine::GameObject>>& entities);
    // Removes the entity when it exists and carries an ITickable component.
    void Remove(engine::GameObject* entity);
    // Tick (bpm) on each listed entity, in order, that still exists, carries an ITickable
    // component and is itself active (its own flag, not its parents').
    void TickAll(int bpm);

    // Seconds of a sixteenth note: a quarter of a beat.
    float stepCrochet() const { return timePerBeat * 0.25f; }

    // 60 / bpm; for a tempo not above 0, 60 / SAFE_BPM, logged once until a valid tempo returns.
    float TimePerBeatFor(int tempo);

    void Start() override;
    // Stand-alone beat counting; the music clock overrides it.
    void Update() override;
    void Reflect(engine::Reflector& r) override;

    int bpm = SAFE_BPM;
    float timePerBeat = 60.f / SAFE_BPM;
    std::vector<engine::Ref<engine::GameObject>> listTick;
    int beatIndex = 0;  // number of the next beat to tick
    float elapsedTime = 0.f;

private:
    bool reportedBadBpm = false;
};

}  // namespace starcue

#pragma once
// Scene actions at fixed moments of the song: a trigger fires its actions once when the play's
// music time passes its time, and the manager of the scene drives every enabled trigger with
// that time once a frame. Skipping and seeking in a play call the triggers directly.
#include <vector>

#include "engine/core/Object.h"
#include "foundation/BaseObjectUpdateManager.h"
#include "foundation/DoTrigger.h"

namespace starcue {

class TimeMusicTrigger : public engine::Component {
    ENGINE_COMPONENT(TimeMusicTrigger)

public:
    float TimeTrigger() const { return timeTrigger; }

    // Fires once, on the first call with `time` strictly past timeTrigger.
    void CheckAndTrigger(float time);
    // As CheckAndTrigger, and re-arms when `time` is before timeTrigger (a backwards seek).
    void DebugCheckAndTrigger(float time);
    // Marks the trigger fired, without firing, when `time` is past timeTrigger.
    void SkipAll(float time);

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Reflector& r) override;

    float timeTrigger = 0.f;                       // song seconds
    std::vector<engine::Ref<DoTrigger>> listTrigger;  // entries may be none
    int numTriggerRandom = 0;                      // below 1: all; else that many at random
    bool isTriggered = false;

private:
    void TriggerAll();
    void TriggerRandom();
};

// Drives the registered triggers with the running play's music time, once a frame.
class TimeMusicTriggerManager : public BaseObjectUpdateManager<engine::Ref<TimeMusicTrigger>> {
    ENGINE_COMPONENT(TimeMusicTriggerManager)

public:
    // The manager of the loaded scene; none when there is none.
    static TimeMusicTriggerManager* instance();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};

}  // namespace starcue

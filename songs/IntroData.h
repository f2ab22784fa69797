#pragma once
// The countdown asset of a stage: the ready, set and go pictures and the four count clips. The
// in-game countdown that uses it belongs to the play's display; Preview plays it stand-alone
// (character-select preview).
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace starcue {

class IntroData : public engine::Component {
    ENGINE_COMPONENT(IntroData)

public:
    // Four steps of 0.5 s: clips 3, 2, 1, go; "ready" fades at step 2, "set" at step 3, "go"
    // shows at step 4 and stays.
    void Preview();

    void Awake() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::GameObject> readySprite, setSprite, goSprite;
    engine::Ref<engine::AudioClip> intro3Clip, intro2Clip, intro1Clip, introGoClip;
    engine::Vector3 originScale;  // local scale as authored, taken when it wakes

private:
    engine::Routine PreviewRoutine();
};

}  // namespace starcue

#pragma once
// The week-cleared panel of the result scene, after the last song of a story week: marks the
// week completed (unless it was only tried), writes the week's line and score with a click each,
// shows the week's coin bonus, announces the next week when this clear unlocks it (with its
// songs), and moves the week map on the panel, when it has one, to the cleared week.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Text;
}

namespace starcue {

class WeekProgressionUI;

class VynWeekClear final : public engine::Component {
    ENGINE_COMPONENT(VynWeekClear)

public:
    void Start() override;
    void OnEnable() override;

    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Text> txtResult;
    engine::Ref<engine::GameObject> gUnlockWeek;
    engine::Ref<engine::Text> txtResult2;
    bool isShowDone = false;
    engine::Ref<WeekProgressionUI> weekProgressionUI;
    engine::Ref<engine::Text> coinRewardText;  // the week's coin bonus, hidden without any

private:
    engine::Routine ShowRoutine();
};

}  // namespace starcue

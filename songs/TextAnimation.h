#pragma once
// A text line of the stage that types out a given text and clears it after a while; chart lyric
// events write through it, and the game-over panel hides every one. It lives with the stage
// record because stage files carry it; the play drives it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace starcue {

class TextAnimation : public engine::Component {
    ENGINE_COMPONENT(TextAnimation)

public:
    // Shows the text: typed out at 0.05 s a character (rich-text tags whole) with
    // `isPlayAnimation`, else at once; then, with `autoHideWhenFinish`, cleared after
    // `timeDisplayBeforeHide` seconds (at once for 0). A new Play cancels a pending clear.
    void Play(const std::string& text);

    void OnDestroy() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Text> textUI;
    bool isPlayAnimation = true;
    bool autoHideWhenFinish = true;
    float timeDisplayBeforeHide = 0.f;  // seconds
    engine::RoutineHandle hideRoutine;

private:
    void AutoHide();
    engine::Tween typing;
};

}  // namespace starcue

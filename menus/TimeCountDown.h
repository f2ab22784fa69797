#pragma once
// A text countdown on real time (unaffected by the time scale and by pauses of the game clock):
// about once a second `time` drops by the real time passed, the text shows the whole seconds
// left (rounded up), `onSecondChanged` hears each new whole second and `onTimeUp` (true) comes
// on the frame after the time fell below 0.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace starcue {

class TimeCountDown final : public engine::Component {
    ENGINE_COMPONENT(TimeCountDown)

public:
    using TimeUp = std::function<void(bool)>;
    using SecondChanged = std::function<void(int)>;

    void StartRun(float seconds, TimeUp timeUp = {}, SecondChanged secondChanged = {});
    void Stop() { isRunning = false; }
    int GetTime() const { return static_cast<int>(time); }
    void setText(const std::string& value);
    // False freezes the text while the countdown and its callbacks go on.
    void setUpdateTextFlag(bool flag) { isUpdateText = flag; }
    void UpdateText();

    void Start() override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Text> text;  // the text on its own object when not set
    bool isTimeFormat = false;       // "1d 1h 0sec" instead of a plain number
    std::string prefixTxt, endTxt;   // English, written before and after the time
    std::string prefixText, endText; // their translations, made when it starts
    float time = 0.f;                // seconds left; a value set on the screen starts it by itself
    float updateInterval = 1.f;
    bool isRunning = false;
    bool isUpdateText = false;
    int lastWholeSecond = 0;
    float lastUpdateTime = 0.f;  // real time of the last decrement
    TimeUp onTimeUp;
    SecondChanged onSecondChanged;

private:
    void Begin(float seconds);
};

}  // namespace starcue

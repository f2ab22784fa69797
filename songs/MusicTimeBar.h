#pragma once
// The song progress bar of the game screen: the time left as a clock, the elapsed seconds, a
// progress slider and a skip button. It follows the music of the running play only while the
// play is on and its music has loaded; the song's start and end times bound the bar.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace starcue {

class MusicTimeBar : public engine::Component {
    ENGINE_COMPONENT(MusicTimeBar)

public:
    void Start() override;
    void Update() override;
    // The skip button: the music jumps `timeSkip` seconds ahead.
    void OnBtnSkipTimeClick();
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Slider> sliderTime;  // 0..1
    engine::Ref<engine::Text> txtTimeLeft;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Button> buttonSkipTime;
    float timeSkip = 10.f;  // seconds
};

}  // namespace starcue

#pragma once
// The settings screen, and through its base the stored settings it edits: every property of
// PlayerSettings reads as `SettingController::X` for the menus and the folders above them.
// The audio latency is kept per output, in milliseconds: the device's own output (id "") and
// Bluetooth (id "bluetooth"); the screen and both calibration screens edit the output in
// CurrentAudioOutputDeviceSelected.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/PlayerSettings.h"

namespace engine {
class Text;
}

namespace starcue {

class SettingController : public engine::Component, public PlayerSettings {
    ENGINE_COMPONENT(SettingController)

public:
    // The output a play and a newly opened settings screen use: "bluetooth" while the latency
    // switch ADJUST_LATENCY_ENABLE is at least 1 and a Bluetooth output is connected, else "".
    static std::string DetectAudioOutputDevice();
    // A latency as shown on the screens: the shortest form of the number, then "ms" ("400ms").
    static std::string DelayText(float milliseconds);

    // Picks the output as DetectAudioOutputDevice says and shows its latency.
    void OnEnable() override;
    // `txtDelayTime` shows the latency of CurrentAudioOutputDeviceSelected.
    void UpdateDelayTimeText();

    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Text> txtDelayTime;
};

}  // namespace starcue

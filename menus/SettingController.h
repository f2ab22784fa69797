#pragma once
// Only what the chart data, the quality trigger, the frame counter and the latency calibration
// need so far; its own issue fills it in.
// The settings screen and the stored play settings it edits. The audio latency is kept per
// output, in milliseconds: the device's own output (id "") and Bluetooth (id "bluetooth"); the
// screen and both calibration screens edit the output in CurrentAudioOutputDeviceSelected.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace starcue {

class SettingController : public engine::Component {
    ENGINE_COMPONENT(SettingController)

public:
    static inline const std::string BLUETOOTH_OUTPUT = "bluetooth";

    // Crowded notes are combined on easy and normal: the stored int "is_combine_note"
    // (default 1) is above 0.
    static bool IsCombineNote();
    // The stored quality level: int "setting_quality", default GameConfig::DEFAULT_QUALITY_LEVEL.
    static int Quality();
    // The frame counter shows: the stored ints "is_show_fps" and "is_show_hud" (default 1) are
    // both above 0.
    static bool IsShowFPSStatus();

    // The stored float "timeNoteDelay" + output id, else DefaultTimeNoteDelay.
    static float GetTimeNoteDelay(const std::string& outputId);
    static void SetTimeNoteDelay(float milliseconds, const std::string& outputId);
    // 0 for the device output, GameConfig::DEFAULT_LATENCY_BLUETOOTH_TIME for any other.
    static float DefaultTimeNoteDelay(const std::string& outputId);
    // The output a play and a newly opened settings screen use: "bluetooth" while the latency
    // switch ADJUST_LATENCY_ENABLE is at least 1 and a Bluetooth output is connected, else "".
    static std::string DetectAudioOutputDevice();
    // A latency as shown on the screens: the shortest form of the number, then "ms" ("400ms").
    static std::string DelayText(float milliseconds);

    static inline std::string CurrentAudioOutputDeviceSelected;

    // Picks the output as DetectAudioOutputDevice says and shows its latency.
    void OnEnable() override;
    // `txtDelayTime` shows the latency of CurrentAudioOutputDeviceSelected.
    void UpdateDelayTimeText();

    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Text> txtDelayTime;
};

}  // namespace starcue

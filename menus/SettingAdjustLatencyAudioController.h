#pragma once
// The listening calibration: a note falls towards height 0 in a two-second cycle and a click
// sounds with the same lead the play gives its notes, so the click is heard when the note is
// drawn at the line only if there is no latency. The player moves the latency line with plus
// and minus until the click and the note agree, and taps to see how late they hear it. The
// value is stored for the selected output only on "done"; closing otherwise discards it.
// The note covers 350 units a second (0.35 a millisecond).
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace starcue {

enum class LatencyTestState : int32_t { PREPARING = 0, PLAYING = 1 };

class SettingAdjustLatencyAudioController : public engine::Component {
    ENGINE_COMPONENT(SettingAdjustLatencyAudioController)

public:
    static constexpr float kNoteSpeed = 350.f;  // units per second
    static constexpr float kCycleTime = 2.f;    // seconds

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnClickButtonStart();
    void InCreaseOffsetTime();
    void DecreaseOffsetTime();
    void OnClickButtonResetOffsetTime();
    // Marks where the note was at the tap, rounded to latency steps; changes nothing stored.
    void OnClickButtonTouchNote();
    void OnClickButtonDone();

    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::AudioClip> clip;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Transform> lineTransform;
    engine::Ref<engine::Transform> lineTouchTransform;
    engine::Ref<engine::Transform> noteTransform;
    engine::Ref<engine::Transform> defaultNoteTransform;
    engine::Ref<engine::Text> offsetTimeTouchText;
    engine::Ref<engine::Text> offsetTimeText;
    engine::Ref<engine::GameObject> startButton;

    float latency = 0;  // ms
    LatencyTestState state = LatencyTestState::PREPARING;
    float cycleTime = 0;  // s
    bool soundPlayed = false;
    float fallTime = 0;   // s from the start position to height 0
    float soundLead = 0;  // s
    bool wasMenuMusicPlaying = false;

private:
    void Prepare();
    void SetLatency(float milliseconds);  // clamped, shown, and the latency line moved
    void PutNoteAtStart();
};

}  // namespace starcue

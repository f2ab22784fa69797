/*
 * Loops a falling note and a click against one clock, cycleTime, while the player adjusts a delay
 * in milliseconds. OnEnable prepares the markers and goes straight on to playing, so Update runs
 * the loop from the first frame. Changes to the delay go through SetLatency, which keeps the
 * number, its text and the line's height in agreement. What LatencyCalibration::Enter returned is
 * kept until OnDisable hands it to Leave.
 */
#include "menus/SettingAdjustLatencyAudioController.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "foundation/GameConfig.h"
#include "menus/LatencyCalibration.h"
#include "menus/SettingController.h"

namespace starcue {

namespace {

// Changes y alone, so a marker keeps its x and z; a missing marker is skipped.
void SetHeight(engine::Transform* t, float y) {
    if (!t) return;
    engine::Vector3 p = t->localPosition();
    p.y = y;
    t->SetLocalPosition(p);
}

}  // namespace

void SettingAdjustLatencyAudioController::OnEnable() {
    Prepare();
    wasMenuMusicPlaying = LatencyCalibration::Enter();
    OnClickButtonStart();
}

void SettingAdjustLatencyAudioController::OnDisable() { LatencyCalibration::Leave(wasMenuMusicPlaying); }

void SettingAdjustLatencyAudioController::Prepare() {
    state = LatencyTestState::PREPARING;
    // In seconds, like cycleTime and fallTime, because Update compares the three directly.
    soundLead = GameConfig::DELAY_TIME_PLAY_MUSIC + GameConfig::DELAY_TIME_CUSTOM_DEFAULT;
    PutNoteAtStart();
    // A start height of 350 at 350 units a second gives 1 s.
    fallTime = defaultNoteTransform ? defaultNoteTransform->localPosition().y / kNoteSpeed : 0.f;
    SetHeight(lineTouchTransform.get(), 9999.f);  // out of view until the first tap
    // Passing the stored value through the clamp means that one beyond the limit is shown at the
    // limit, while the store keeps the old number until done.
    SetLatency(SettingController::GetTimeNoteDelay(SettingController::CurrentAudioOutputDeviceSelected));
}

void SettingAdjustLatencyAudioController::PutNoteAtStart() {
    if (noteTransform && defaultNoteTransform) noteTransform->SetLocalPosition(defaultNoteTransform->localPosition());
}

void SettingAdjustLatencyAudioController::Update() {
    if (state != LatencyTestState::PLAYING) return;
    const float dt = engine::Time::deltaTime();
    cycleTime += dt;
    // On the wrap, note and clock restart together, and the note is not moved in that frame, so it
    // is drawn exactly at its start height.
    if (cycleTime >= kCycleTime) {
        PutNoteAtStart();
        soundPlayed = false;
        cycleTime = 0;
    } else if (noteTransform) {
        noteTransform->Translate({0.f, -kNoteSpeed * dt, 0.f});
    }
    // With a fall of 1 s and a lead of 0.225 s the click is due once cycleTime passes 0.775 s. The
    // flag holds it to one click a cycle, since the condition stays true until the wrap.
    if (!soundPlayed && cycleTime > fallTime - soundLead) {
        soundPlayed = true;
        if (audioSource) {
            audioSource->SetTime(0);
            audioSource->PlayOneShot(clip.get());
        }
    }
}

void SettingAdjustLatencyAudioController::OnClickButtonStart() {
    if (startButton) startButton->SetActive(false);
    state = LatencyTestState::PLAYING;
}

void SettingAdjustLatencyAudioController::InCreaseOffsetTime() {
    SetLatency(latency + static_cast<float>(GameConfig::ADJUST_LATENCY_TIME_STEP));
}

void SettingAdjustLatencyAudioController::DecreaseOffsetTime() {
    SetLatency(latency - static_cast<float>(GameConfig::ADJUST_LATENCY_TIME_STEP));
}

void SettingAdjustLatencyAudioController::OnClickButtonResetOffsetTime() {
    SetLatency(SettingController::DefaultTimeNoteDelay(SettingController::CurrentAudioOutputDeviceSelected));
}

void SettingAdjustLatencyAudioController::SetLatency(float milliseconds) {
    const auto limit = static_cast<float>(GameConfig::MAX_LATENCY_AUDIO_TIME);
    latency = engine::Mathf::Clamp(milliseconds, -limit, limit);
    if (offsetTimeText) offsetTimeText->text = SettingController::DelayText(latency);
    // A positive latency puts the line below 0, where the note will be that much later: 250 ms
    // gives -87.5.
    SetHeight(lineTransform.get(), -latency * kNoteSpeed / 1000.f);
}

void SettingAdjustLatencyAudioController::OnClickButtonTouchNote() {
    if (state != LatencyTestState::PLAYING || !noteTransform) return;
    const float y = noteTransform->localPosition().y;
    const int step = GameConfig::ADJUST_LATENCY_TIME_STEP;
    // Whole steps, halves to the even neighbour; a step of 0 would divide by zero.
    const int steps = step != 0 ? engine::Mathf::RoundToInt(y * 1000.f / kNoteSpeed / static_cast<float>(step)) : 0;
    // With a step of 10, a note at 5.25 is 15 ms above the line, or 1.5 steps, which rounds to 2
    // and so to 20 ms. The line goes to 7 and the text reads -20ms, because a note still above the
    // line means an early tap.
    const int d = step * steps;
    SetHeight(lineTouchTransform.get(), static_cast<float>(engine::Mathf::RoundToInt(static_cast<float>(d) * kNoteSpeed / 1000.f)));
    if (offsetTimeTouchText) offsetTimeTouchText->text = std::to_string(-d) + "ms";
}

void SettingAdjustLatencyAudioController::OnClickButtonDone() {
    // The output is read at the press, so the value goes to whichever one is selected now.
    SettingController::SetTimeNoteDelay(latency, SettingController::CurrentAudioOutputDeviceSelected);
    gameObject()->SetActive(false);
}

void SettingAdjustLatencyAudioController::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("clip", clip);
    r.Field("audioSource", audioSource);
    r.Field("lineTransform", lineTransform);
    r.Field("lineTouchTransform", lineTouchTransform);
    r.Field("noteTransform", noteTransform);
    r.Field("defaultNoteTransform", defaultNoteTransform);
    r.Field("offsetTimeTouchText", offsetTimeTouchText);
    r.Field("offsetTimeText", offsetTimeText);
    r.Field("startButton", startButton);
    r.Method("OnClickButtonStart", &SettingAdjustLatencyAudioController::OnClickButtonStart, this);
    r.Method("InCreaseOffsetTime", &SettingAdjustLatencyAudioController::InCreaseOffsetTime, this);
    r.Method("DecreaseOffsetTime", &SettingAdjustLatencyAudioController::DecreaseOffsetTime, this);
    r.Method("OnClickButtonResetOffsetTime", &SettingAdjustLatencyAudioController::OnClickButtonResetOffsetTime, this);
    r.Method("OnClickButtonTouchNote", &SettingAdjustLatencyAudioController::OnClickButtonTouchNote, this);
    r.Method("OnClickButtonDone", &SettingAdjustLatencyAudioController::OnClickButtonDone, this);
}

}  // namespace starcue

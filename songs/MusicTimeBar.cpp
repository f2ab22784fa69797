/*
 * Keeps the song progress widgets in step with the running play. Start sets the idle state, and
 * Update then works the values out afresh from the music controller's time and the song's range,
 * storing nothing between frames. A skip only moves the music, so the bar shows it at the next
 * Update that gets past the checks.
 */
#include "songs/MusicTimeBar.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "foundation/FormatUtility.h"
#include "songs/MusicController.h"
#include "songs/MusicPlayer.h"
#include "songs/RunningPlay.h"

namespace starcue {

void MusicTimeBar::Start() {
    if (sliderTime) sliderTime->SetValue(0.f);
    if (txtTimeLeft) txtTimeLeft->text = "00:00";
    if (txtTime) txtTime->gameObject()->SetActive(false);
    if (buttonSkipTime) buttonSkipTime->gameObject()->SetActive(false);
}

void MusicTimeBar::Update() {
    IRunningPlay* play = IRunningPlay::OfScene();
    if (!play || play->GetGameState() != GameState::PLAYING) return;
    MusicController* music = play->GetMusicController();
    MusicPlayer* player = music ? music->musicPlayer.get() : nullptr;
    engine::AudioSource* source = player ? player->GetAudioSource() : nullptr;
    // Leaving early keeps the last values on screen, so a pause freezes the bar instead of
    // clearing it.
    if (!source || !source->clip()) return;

    const float time = music->GetCurrentTimePlay();
    const float start = music->currentSong.startTime;
    const float end = music->currentSong.endTime;
    // Without an end time the clip's own end counts: a 100 s clip started at 5 gives 95.
    const float length = end > 0.f ? end - start : player->GetLength() - start;
    const float elapsed = time - start;

    // Rounding up keeps the last second visible: 82.62 s left shows as 83, and 0.5 as 1.
    if (txtTimeLeft) txtTimeLeft->text = FormatUtility::FormatClock(static_cast<int64_t>(std::ceil(length - elapsed)));
    // Cut, not rounded, to tenths: 12.38 becomes 123.8, then 123, then 12.3.
    if (txtTime) txtTime->text = fmt::format("{}", std::trunc(elapsed * 10.f) / 10.0);
    // A start time at or past the end leaves no length to divide by.
    if (sliderTime) sliderTime->SetValue(length > 0.f ? elapsed / length : 0.f);
}

void MusicTimeBar::OnBtnSkipTimeClick() {
    IRunningPlay* play = IRunningPlay::OfScene();
    MusicController* music = play ? play->GetMusicController() : nullptr;
    if (music) music->SetTimePlayMusic(music->GetCurrentTimePlay() + timeSkip);
}

void MusicTimeBar::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("sliderTime", sliderTime);
    r.Field("txtTimeLeft", txtTimeLeft);
    r.Field("txtTime", txtTime);
    r.Field("buttonSkipTime", buttonSkipTime);
    r.Field("timeSkip", timeSkip);
    r.Method("OnBtnSkipTimeClick", &MusicTimeBar::OnBtnSkipTimeClick, this);
}

}  // namespace starcue

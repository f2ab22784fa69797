/*
 * Connects developer controls to the running play, in builds with STARCUE_DEV_TOOLS only. The
 * panel's buttons look the controller up again on each press and do nothing when there is none.
 * The time bar converts between a slider value of 0 to 1 and a time within the song's part: Span
 * supplies the part's length and start, ShowTime prints the position while the handle moves, and
 * Seek moves the music when the pointer is released.
 */
#include "play/InGameDebugController.h"

#if STARCUE_DEV_TOOLS

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "foundation/FormatUtility.h"
#include "foundation/GameStatic.h"
#include "play/GameController.h"
#include "play/HealthBar.h"
#include "songs/MusicController.h"
#include "songs/MusicPlayer.h"

namespace starcue {

// --- the developer panel -----------------------------------------------------------------------

GameController* InGameDebugController::Play() {
    // Looked up on each call and not stored, because several of these buttons can replace the
    // controller.
    GameStatic* holder = GameStatic::ins();
    return holder ? holder->gameController.get() : nullptr;
}

void InGameDebugController::DebugFreePlayGame() {
    if (GameController* play = Play()) play->DebugFreePlayGame();
}

void InGameDebugController::DebugLandscapeGame() {
    if (GameController* play = Play()) play->DebugLandscapeGame();
}

void InGameDebugController::DebugTwoCroonerGame() {
    if (GameController* play = Play()) play->DebugTwoCroonerGame();
}

void InGameDebugController::DebugNoteUpGame() {
    if (GameController* play = Play()) play->DebugNoteUpGame();
}

void InGameDebugController::DebugShootingGame() {
    if (GameController* play = Play()) play->DebugShootingGame();
}

void InGameDebugController::DebugChangeCharacter() {
    if (GameController* play = Play()) play->DebugChangeCharacter();
}

void InGameDebugController::DebugSwapCharacter() {
    GameController* play = Play();
    if (!play) return;
    play->DebugSwapCharacter();
    // Runs after the swap, so the bar is updated with the singers already exchanged.
    if (play->healthBar) play->healthBar->UpdateBar(true);
}

void InGameDebugController::DebugSkipTime(int seconds) {
    if (GameController* play = Play()) play->DebugSkipTime(static_cast<float>(seconds));
}

void InGameDebugController::DebugNextGame() {
    GameController* play = Play();
    if (!play || !inputFieldNextGameIndex) return;
    const std::string& text = inputFieldNextGameIndex->text();
    int index = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    // Both tests are needed: from_chars reports an error for "two", but reads "12a" as 12 and
    // stops at the "a". The end check refuses that, so half a number does not start a song.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("developer panel: \"" + text + "\" is no song index");
        return;
    }
    play->DebugNextGame(index);
}

void InGameDebugController::DebugEndGame() {
    if (GameController* play = Play()) play->EndSong();
}

void InGameDebugController::DebugGameOver() {
    if (GameController* play = Play()) play->DebugGameOver();
}

void InGameDebugController::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("inputFieldNextGameIndex", inputFieldNextGameIndex);
    r.Method("DebugFreePlayGame", &InGameDebugController::DebugFreePlayGame, this);
    r.Method("DebugLandscapeGame", &InGameDebugController::DebugLandscapeGame, this);
    r.Method("DebugTwoCroonerGame", &InGameDebugController::DebugTwoCroonerGame, this);
    r.Method("DebugNoteUpGame", &InGameDebugController::DebugNoteUpGame, this);
    r.Method("DebugShootingGame", &InGameDebugController::DebugShootingGame, this);
    r.Method("DebugChangeCharacter", &InGameDebugController::DebugChangeCharacter, this);
    r.Method("DebugSwapCharacter", &InGameDebugController::DebugSwapCharacter, this);
    r.Method("DebugSkipTime", &InGameDebugController::DebugSkipTime, this);
    r.Method("DebugNextGame", &InGameDebugController::DebugNextGame, this);
    r.Method("DebugEndGame", &InGameDebugController::DebugEndGame, this);
    r.Method("DebugGameOver", &InGameDebugController::DebugGameOver, this);
}

// --- the seeking time bar ----------------------------------------------------------------------

bool DebugMusicTimebar::Span(float& span, float& start) {
    // Returns false without a controller or music, and then leaves both outputs untouched.
    GameController* play = GameController::THIS();
    MusicController* music = play ? play->musicController.get() : nullptr;
    if (!music) return false;
    start = music->currentSong.startTime;
    // An endTime of 0 or less means that no end is set, so the clip's length is used, or 0 without
    // a player. With start 30 and end 90 the span is 60.
    const float end = music->currentSong.endTime > 0.f ? music->currentSong.endTime
                                                        : (music->musicPlayer ? music->musicPlayer->GetLength() : 0.f);
    span = end - start;
    return true;
}

void DebugMusicTimebar::Start() {
    MusicTimeBar::Start();
    if (!sliderTime) return;
    // The slider may outlive this bar, so the listener holds a Ref and checks it before use.
    const engine::Ref<DebugMusicTimebar> self(this);
    sliderTime->onValueChanged.AddListener([self](float value) {
        if (self) self->ShowTime(value);
    });
    // Records the starting place, so a release without a drag does not seek.
    lastSliderValue = sliderTime->value();
}

void DebugMusicTimebar::ShowTime(float value) {
    float span = 0.f, start = 0.f;
    if (!Span(span, start)) return;
    const float at = span * value;
    // Truncates to tenths instead of rounding: 12.37 shows as 12.3, so the display does not run
    // ahead of the position.
    if (txtTime) txtTime->text = fmt::format("{}", std::trunc(at * 10.f) / 10.0);
    // Rounds the remaining time up, so a last half second still counts as 1.
    if (txtTimeLeft) txtTimeLeft->text = FormatUtility::FormatClock(static_cast<int64_t>(std::ceil(span - at)));
}

void DebugMusicTimebar::OnPointerUp(engine::PointerEventData& /*e*/) { Seek(); }

void DebugMusicTimebar::Seek() {
    if (!sliderTime) return;
    const float value = sliderTime->value();
    // Exact comparison is intended here: an untouched slider returns the same float.
    if (value == lastSliderValue) return;
    lastSliderValue = value;
    float span = 0.f, start = 0.f;
    if (!Span(span, start)) return;
    ShowTime(value);
    // The slider covers only the song's part, so the start is added back: 60 * 0.5 + 30 seeks to
    // 60 seconds.
    if (GameController* play = GameController::THIS()) play->SeekToTime(span * value + start);
}

void DebugMusicTimebar::Reflect(engine::Reflector& r) {
    MusicTimeBar::Reflect(r);
    r.Field("lastSliderValue", lastSliderValue);
}

}  // namespace starcue

#endif  // STARCUE_DEV_TOOLS

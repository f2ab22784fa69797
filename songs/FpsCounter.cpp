/*
 * Puts the game's version and the current frame rate into a text. Start takes the shown state from
 * the player's setting, and Update rewrites the text once more than `_hudRefreshRate` seconds of
 * unscaled time have passed.
 */
#include "songs/FpsCounter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/GameConfig.h"
#include "foundation/PlayOptions.h"
#include "foundation/PlayerSettings.h"

namespace starcue {

void FpsCounter::Awake() { ins.Reset(this); }

void FpsCounter::Start() { ShowFPS(PlayerSettings::IsShowFPSStatus()); }

void FpsCounter::ShowFPS(bool show) {
    isShown = show;
    if (_fpsText) _fpsText->gameObject()->SetActive(show);
}

void FpsCounter::Update() {
    if (!isShown || engine::Time::unscaledTime() <= nextRefreshTime) return;
    // The rate comes from this one frame, not from an average, and is cut to a whole number: a
    // frame of 0.03 s shows 33.
    const float frame = engine::Time::unscaledDeltaTime();
    // A zero-length frame (the first one) has no rate to show yet.
    const int fps = frame > 0.f ? static_cast<int>(1.f / frame) : 0;
    const PlayOptions* options = PlayOptions::Current();
    const char* separator = options && options->IsPCMode() ? "\nFPS: " : " FPS: ";
    if (_fpsText) _fpsText->text = "v" + GameConfig::GAME_VERSION_STR + separator + std::to_string(fps);
    // Counted from now rather than from the missed deadline, so a long stall is followed by one
    // refresh, not several.
    nextRefreshTime = engine::Time::unscaledTime() + _hudRefreshRate;
}

void FpsCounter::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("_fpsText", _fpsText);
    r.Field("_hudRefreshRate", _hudRefreshRate);
    r.Field("isShown", isShown);
}

}  // namespace starcue

#pragma once
// Developer builds only: the in-game developer panel (its buttons switch the running song to
// another mode, swap or recast the singers, skip time, jump to a song of the list or end the
// song), a marker for the panel's objects, and a song time bar whose handle seeks the song.
#if STARCUE_DEV_TOOLS

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "songs/MusicTimeBar.h"

namespace engine {
class InputField;
}

namespace starcue {

class GameController;

class InGameDebugController : public engine::Component {
    ENGINE_COMPONENT(InGameDebugController)

public:
    void DebugFreePlayGame();
    void DebugLandscapeGame();
    void DebugTwoCroonerGame();
    void DebugNoteUpGame();
    void DebugShootingGame();
    void DebugChangeCharacter();
    void DebugSwapCharacter();
    void DebugSkipTime(int seconds);
    // The song of the index typed in the field; a field without a whole number does nothing.
    void DebugNextGame();
    void DebugEndGame();
    void DebugGameOver();

    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::InputField> inputFieldNextGameIndex;

private:
    static GameController* Play();
};

class InGameDebugAddToScreen : public engine::Component {
    ENGINE_COMPONENT(InGameDebugAddToScreen)
};

class DebugMusicTimebar : public MusicTimeBar, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(DebugMusicTimebar)

public:
    void Start() override;
    void OnPointerUp(engine::PointerEventData& e) override;
    // Seeks to the slider's place unless it is where the last seek left it.
    void Seek();

    void Reflect(engine::Reflector& r) override;

    float lastSliderValue = 0.f;

private:
    // The song's span (end or clip length, minus the start) and its start, seconds.
    static bool Span(float& span, float& start);
    void ShowTime(float value);
};

}  // namespace starcue

#endif  // STARCUE_DEV_TOOLS

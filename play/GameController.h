#pragma once
// Only what the stage and the music need so far; its own issue fills it in.
// The play controller of a game scene, a scene controller like every other: here only its state,
// music clock, stage, health bar and the three calls the music clock makes into it. THIS() is the
// controller that woke last.
#include "engine/core/Object.h"
#include "foundation/SingletonSlot.h"
#include "play/GameState.h"
#include "play/SceneController.h"

namespace starcue {

class HealthBar;
class MapData;
class MusicController;
class Song;

class GameController : public SceneController {
    ENGINE_COMPONENT(GameController)

public:
    // The running play controller, none outside a game scene.
    static GameController* THIS() { return singleton_detail::InstanceOf<GameController>().get(); }
    void Awake() override {
        SceneController::Awake();
        singleton_detail::InstanceOf<GameController>() = this;
    }

    // The music clock's audio has loaded: the play may start.
    virtual void startGame(bool /*fromLoad*/) {}
    // Skips the play forward to `time` seconds of music (a practice start).
    virtual void SkipTime(float /*time*/) {}
    // Level loading cannot go on (no stage, or its audio failed): the play never starts.
    virtual void OnMapDownloadFailed(const Song& /*song*/) {}

    engine::Ref<MusicController> musicController;
    engine::Ref<MapData> mapData;
    engine::Ref<HealthBar> healthBar;
    GameState gameState = GameState::PREPARING;
};

}  // namespace starcue

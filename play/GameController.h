#pragma once
// Only what the stage and the music need so far; its own issue fills it in.
// The play controller of a game scene, a scene controller like every other: here only its state,
// music clock, stage and health bar, and what the song layer asks of the running play
// (songs/RunningPlay.h). THIS() is the controller that woke last.
#include "engine/core/Object.h"
#include "foundation/GameState.h"
#include "play/SceneController.h"
#include "songs/RunningPlay.h"

namespace starcue {

class HealthBar;
class MapData;
class MusicController;
class Song;

class GameController : public SceneController, public IRunningPlay {
    ENGINE_COMPONENT(GameController)

public:
    // The running play controller, none outside a game scene.
    static GameController* THIS() { return dynamic_cast<GameController*>(IRunningPlay::Latest()); }
    void Awake() override {
        SceneController::Awake();
        IRunningPlay::SetLatest(this);
    }

    void startGame(bool /*fromLoad*/) override {}
    void SkipTime(float /*time*/) override {}
    void OnMapDownloadFailed(const Song& /*song*/) override {}

    // --- the running play as the song layer sees it -----------------------------------------
    GameState GetGameState() const override { return gameState; }
    MusicController* GetMusicController() const override { return musicController.get(); }
    MapData* GetMapData() const override { return mapData.get(); }
    void UpdateHealthBar(bool isAnimate) override;

    engine::Ref<MusicController> musicController;
    engine::Ref<MapData> mapData;
    engine::Ref<HealthBar> healthBar;
    GameState gameState = GameState::PREPARING;
};

}  // namespace starcue

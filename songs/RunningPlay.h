#pragma once
// What the song layer and the stage ask of the running play: its state, its music clock and
// stage record, the three calls the music clock makes once the song's audio has loaded or failed,
// and the health-bar redraw the stage record asks for after replacing a singer. The play
// controller (play/GameController) implements it, so songs/ and stage/ never include play/.
#include "foundation/GameState.h"

namespace starcue {

class MapData;
class MusicController;
class Song;

class IRunningPlay {
public:
    virtual ~IRunningPlay() = default;

    virtual GameState GetGameState() const = 0;
    // The play's music clock and stage record; either is none while the level loads.
    virtual MusicController* GetMusicController() const = 0;
    virtual MapData* GetMapData() const = 0;

    // The music clock's audio has loaded: the play may start.
    virtual void startGame(bool fromLoad) = 0;
    // Skips the play forward to `time` seconds of music (a practice start).
    virtual void SkipTime(float time) = 0;
    // Level loading cannot go on (no stage, or its audio failed): the play never starts.
    virtual void OnMapDownloadFailed(const Song& song) = 0;
    // Redraws the shared health bar and its singer icons; nothing without a health bar.
    virtual void UpdateHealthBar(bool isAnimate) = 0;

    // The play controller named by the scene's `GameStatic`; none outside a game scene.
    static IRunningPlay* OfScene();
    // The play controller that woke last (`GameController::THIS`); none when there is none.
    static IRunningPlay* Latest();
    // Called by a play controller when it wakes. `play` must be a scene object; it reads as none
    // once destroyed.
    static void SetLatest(IRunningPlay* play);
};

}  // namespace starcue

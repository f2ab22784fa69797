#pragma once
// What the song layer and the stage ask of the running play: its state, its music clock and
// stage record, the three calls the music clock makes once the song's audio has loaded or failed,
// the health-bar redraw the stage record asks for after replacing a singer, and the scene change
// the chart loader asks for when a song has no chart at all. The play controller
// (play/GameController) implements it, so songs/ and stage/ never include play/.
#include <string>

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

    // Starts the play once its start animations are done: mode 1 (the music clock after its
    // audio loaded) also switches the note feed on; mode 0 (after a revival) does not; mode 2
    // starts even when the music clock cannot start yet.
    virtual void startGame(int mode) = 0;
    // Skips the play forward to `time` seconds of music (a practice start).
    virtual void SkipTime(float time) = 0;
    // Level loading cannot go on (no stage, or its audio failed): the play never starts.
    virtual void OnMapDownloadFailed(const Song& song) = 0;
    // Redraws the shared health bar and its singer icons; nothing without a health bar.
    virtual void UpdateHealthBar(bool isAnimate) = 0;
    // The play's accuracy in percent (100 before any judgement) and the player's health share
    // (health / maximum, 0 to 1), which stage handlers take as their first values.
    virtual float GetAccuracy() const = 0;
    virtual float GetHealthShare() const = 0;
    // Leaves the game scene for `scene` the way scene controllers leave.
    virtual void LoadScene(const std::string& scene) = 0;

    // The play controller named by the scene's `GameStatic`; none outside a game scene.
    static IRunningPlay* OfScene();
    // The play controller that woke last (`GameController::THIS`); none when there is none.
    static IRunningPlay* Latest();
    // Called by a play controller when it wakes. `play` must be a scene object; it reads as none
    // once destroyed.
    static void SetLatest(IRunningPlay* play);
};

}  // namespace starcue

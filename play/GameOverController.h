#pragma once
// The panels that close a lost play or restart one from the pause screen.
//
// GameOverController is the game-over panel: it either leaves the stage's own game-over
// animation on screen or slides the player's singer to the centre and pops up its "next"
// button, which leads to the revival offer (or, with no revival left, to the lost result).
// PauseGameUI is the pause screen's replay button: one press restarts the song, a second press
// in the same scene does nothing. GameOverSubstate receives the animation events of a stage's
// game-over object and plays its death sound, death loop and ending music.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class AudioClip;
class Transform;
}  // namespace engine

namespace starcue {

class GameController;

class GameOverController : public engine::Component {
    ENGINE_COMPONENT(GameOverController)

public:
    // Bound to the "next" button; acts once per showing.
    void OnClickNextBtn();

    void OnEnable() override;
    void Reflect(engine::Reflector& r) override;

    std::vector<engine::Ref<engine::GameObject>> listGameOverObject;  // the default panel's parts
    engine::Ref<engine::Animator> animator;  // the stage's game-over animator, when it has one
    engine::Ref<engine::Transform> charSprite;
    engine::Ref<engine::Transform> btnNext;
    engine::Vector3 charPosStart;

private:
    static GameController* Play();
    bool isNextPressed = false;
};

class PauseGameUI : public engine::Component {
    ENGINE_COMPONENT(PauseGameUI)

public:
    // Stops the menu music, ends the boosts, preloads the game scene and replays the song.
    void OnBtnReplayClick();
    bool IsReplayPressed() const { return isReplayPress; }

    void Reflect(engine::Reflector& r) override;

private:
    static engine::Routine ReplayRoutine();
    bool isReplayPress = false;
};

class GameOverSubstate : public engine::Component {
    ENGINE_COMPONENT(GameOverSubstate)

public:
    void firstDeath();     // the death sound, once
    void coolStartDeath(); // the death loop as menu music
    void endBullshit();    // the ending music as menu music

    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::AudioClip> deathSound, loopSound, endSound;
};

}  // namespace starcue

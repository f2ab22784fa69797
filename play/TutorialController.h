#pragma once
// The guide of the tutorial song in story mode; the play adds it to its own object. It pauses
// the play (PAUSE_TUTORIAL: notes and clocks stand, touches still count) when one of the
// player's notes reaches the line and shows a hand there until the player taps; it explains the
// opponent's notes, long notes and a wrong tap once each with a dialogue box and a sign, and
// resumes when the box closes. Opponent notes are hidden until the player's first tap in a
// lesson (GameConfig::IS_SHOW_OP_NOTE_IN_TUTORIAL).
//
// One hint at a time: two notes that reach the line in the same frame make one hand.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace starcue {

class BoxBase;
class GameController;

class TutorialController : public engine::Component {
    ENGINE_COMPONENT(TutorialController)

public:
    void OnTouchBox(BoxBase* box);
    void OnMissOrWrongTap(BoxBase* box);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<engine::GameObject> currentHint;  // the hand or warning sign shown now
    engine::Ref<engine::GameObject> currentDialog;
    bool wrongTapLessonShown = false;
    bool opponentNoteLessonShown = false;
    bool longNoteLessonShown = false;

private:
    GameController* Play() const;
    // A packaged hint or dialogue box; none (logged) when it is missing.
    static engine::GameObject* Spawn(const std::string& resource);
    void ShowHint(const std::string& resource, float x);
    void DestroyHint();
    // Shows the lesson's box with its own script; when it ends, resumes and runs `after`.
    void ShowLesson(const std::string& resource, std::function<void()> after = {});
    bool CheckTapNotes(GameController& play);
    void CheckLongNotes(GameController& play);

    engine::Ref<GameController> play;
    int touchListener = -1, missListener = -1;
};

}  // namespace starcue

/*
 * Watches the notes in play and stops the song at teaching moments. Update looks for them only
 * while the game is PLAYING, so a pause it causes also stops the search until something resumes
 * it. A plain hint ends when a touch event reaches OnTouchBox; a lesson ends in the callback
 * passed to IDialogBoxes. Both ways resume the game and remove the hint. The lesson flags are set
 * before the pause and are not reset here, which keeps each lesson to one showing.
 */
#include "play/TutorialController.h"

#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Resources.h"
#include "foundation/GameConfig.h"
#include "play/BoxBase.h"
#include "play/GameController.h"
#include "play/PlayPorts.h"

namespace starcue {

namespace {

constexpr const char* kHand = "tutorial-hand";
constexpr const char* kWarning = "tutorial-warning";
constexpr const char* kWrongTapLesson = "tutorial-wrong-tap";
constexpr const char* kOpponentLesson = "tutorial-opponent-note";
constexpr const char* kLongNoteLesson = "tutorial-long-note";
constexpr int kRaisedIconOrder = 200;

// Collects the note components of the pool's used objects into a separate list; a null pool gives
// an empty one, and objects without a BoxBase are left out.
std::vector<BoxBase*> NotesOf(const ObjectCache* pool) {
    std::vector<BoxBase*> notes;
    if (!pool) return notes;
    for (const auto& object : pool->usedObjects()) {
        if (auto* box = object ? object->GetComponent<BoxBase>() : nullptr) notes.push_back(box);
    }
    return notes;
}

}  // namespace

GameController* TutorialController::Play() const { return play.get(); }

void TutorialController::Start() {
    play = GetComponent<GameController>();
    if (!play) {
        engine::Log::Error("the tutorial guide needs the play controller on its object");
        return;
    }
    // The listeners hold a reference that can be tested, not a bare this, so a call that comes
    // after the guide is gone does nothing.
    const engine::Ref<TutorialController> self(this);
    touchListener = play->onTouchBox.AddListener([self](BoxBase* box) {
        if (self) self->OnTouchBox(box);
    });
    missListener = play->onMissOrWrongTapBox.AddListener([self](BoxBase* box) {
        if (self) self->OnMissOrWrongTap(box);
    });
    // Keeps the opponent lesson from starting, since CheckTapNotes wants at least 1 here;
    // OnTouchBox raises it.
    GameConfig::IS_SHOW_OP_NOTE_IN_TUTORIAL = 0;
}

void TutorialController::OnDestroy() {
    if (play) {
        play->onTouchBox.RemoveListener(touchListener);
        play->onMissOrWrongTapBox.RemoveListener(missListener);
    }
    // The switch belongs to this guide: a later play of any song shows the opponent's notes.
    GameConfig::IS_SHOW_OP_NOTE_IN_TUTORIAL = 1;
}

void TutorialController::Update() {
    GameController* game = Play();
    if (!game || game->gameState != GameState::PLAYING) return;
    // Once a tap note has paused the game, long notes wait for a later frame, so two hints are not
    // opened in one pass.
    if (CheckTapNotes(*game)) return;
    CheckLongNotes(*game);
}

bool TutorialController::CheckTapNotes(GameController& game) {
    for (BoxBase* box : NotesOf(game.boxSquarePool.get())) {
        // No flag limits this case: every untouched note of the player that meets the condition
        // pauses the game. When two arrive together, tapping the first marks only that one as
        // touched, and the next Update pauses again for the second.
        if (!box->isOpponent && !box->isTouched && game.IsBoxOverLine(box, GameConfig::OFFSET_BOX_TOUCHED * 0.5f)) {
            game.PauseTutorial();
            ShowHint(kHand, box->boxPosition.x);
            return true;  // one hand, however many notes arrived together
        }
        if (!opponentNoteLessonShown && GameConfig::IS_SHOW_OP_NOTE_IN_TUTORIAL >= 1 && box->isOpponent && game.IsBoxTouchLine(box)) {
            opponentNoteLessonShown = true;
            game.PauseTutorial();
            ShowHint(kWarning, box->boxPosition.x);
            // The old sorting order is read before the icon is raised and travels with the
            // callback, which puts it back when the dialogue ends. Both are captured by value
            // because this scope is gone by then.
            const engine::Ref<engine::SpriteRenderer> icon = box->icon;
            const int order = icon ? icon->sortingOrder : 0;
            if (icon) icon->sortingOrder = kRaisedIconOrder;
            ShowLesson(kOpponentLesson, [icon, order] {
                if (icon) icon->sortingOrder = order;
            });
            return true;
        }
    }
    return false;
}

void TutorialController::CheckLongNotes(GameController& game) {
    if (longNoteLessonShown) return;
    for (BoxBase* box : NotesOf(game.boxSquareLongPool.get())) {
        // Skipped notes do not use up the lesson; the flag below is set only for an untouched note
        // of the player at the line.
        if (box->isOpponent || box->isTouched || !game.IsBoxTouchLine(box)) continue;
        longNoteLessonShown = true;
        game.PauseTutorial();
        ShowHint(kHand, box->boxPosition.x);
        ShowLesson(kLongNoteLesson);
        return;
    }
}

void TutorialController::OnTouchBox(BoxBase* /*box*/) {
    GameController* game = Play();
    // Touches during normal play end here, so the opponent switch is raised only by a touch that
    // ends a tutorial pause.
    if (!game || game->gameState != GameState::PAUSE_TUTORIAL) return;
    game->ResumeTutorial();
    DestroyHint();
    GameConfig::IS_SHOW_OP_NOTE_IN_TUTORIAL = 1;
}

void TutorialController::OnMissOrWrongTap(BoxBase* /*box*/) {
    GameController* game = Play();
    // Requiring PLAYING means a miss reported during a pause neither opens the lesson nor uses it
    // up.
    if (!game || game->gameState != GameState::PLAYING || wrongTapLessonShown) return;
    wrongTapLessonShown = true;
    game->PauseTutorial();
    ShowHint(kWarning, 0.f);
    ShowLesson(kWrongTapLesson);
}

engine::GameObject* TutorialController::Spawn(const std::string& resource) {
    engine::GameObject* found = engine::Resources::Load<engine::GameObject>(resource).get();
    if (!found) {
        engine::Log::Error("tutorial: the packaged \"" + resource + "\" is missing");
        return nullptr;
    }
    return engine::Instantiate(*found);
}

// Removes the current hint before making the next, so at most one is tracked. The height comes
// from the perfect area for the current note direction; x is the note's own, or 0 for a wrong tap,
// which has no note to point at.
void TutorialController::ShowHint(const std::string& resource, float x) {
    DestroyHint();
    GameController* game = Play();
    engine::GameObject* hint = Spawn(resource);
    if (!hint || !game) return;
    hint->transform()->SetPosition({x, game->GetPerfectAreaPosition(game->isNoteDownToUp).y, 0.f});
    hint->SetActive(true);
    currentHint = hint;
}

void TutorialController::DestroyHint() {
    if (currentHint) engine::Object::Destroy(currentHint.get());
    currentHint = nullptr;
}

void TutorialController::ShowLesson(const std::string& resource, std::function<void()> after) {
    engine::GameObject* box = Spawn(resource);
    currentDialog = box;
    if (box) box->SetActive(true);
    // The taps that move the dialogue on are not presses on the lanes.
    if (GameController* game = Play()) game->canTouchedNote = false;
    const engine::Ref<TutorialController> self(this);
    IDialogBoxes::Play(box, "", [self, box = engine::Ref<engine::GameObject>(box), after] {
        // Runs before the check on the guide, so the opponent's icon gets its order back even if
        // the guide was destroyed while the dialogue was open.
        if (after) after();
        if (!self) return;
        if (GameController* game = self->Play()) {
            // Lane input, switched off when the lesson opened, comes back before the game resumes,
            // so the first running frame already accepts presses.
            game->canTouchedNote = true;
            game->ResumeTutorial();
        }
        self->DestroyHint();
        if (box) engine::Object::Destroy(box.get());
    });
}

}  // namespace starcue

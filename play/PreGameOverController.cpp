/*
 * Stages the end of a life as a coroutine: PreGameOver stores the end action and starts Run, which
 * picks a sequence by cause, awaits it and then calls Finish. The three note sequences build a
 * copy, hand it to PulseAndBlowUp and wait in EndNoteSequence, while the default one works with
 * timed waits alone. Tweens and coroutine meet in isCompleted: a sequence clears it at its start
 * and the last tween sets it. Slow motion is started by each sequence and ended by EndNoteSequence
 * or DefaultSequence.
 */
#include "play/PreGameOverController.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "foundation/GameStatic.h"
#include "foundation/SingletonSlot.h"
#include "play/BoxBase.h"
#include "play/GameController.h"
#include "play/HealthBar.h"
#include "play/ImageAnimate.h"
#include "songs/AudioManager2.h"
#include "songs/CharacterBase.h"
#include "songs/MapData.h"

namespace starcue {

namespace {

constexpr float kMissVolume = 0.1f;
constexpr float kRaiseBy = 100;
constexpr int kPulses = 5;

}  // namespace

PreGameOverController* PreGameOverController::Instance() {
    return singleton_detail::InstanceOf<PreGameOverController>().get();
}

void PreGameOverController::Awake() { singleton_detail::InstanceOf<PreGameOverController>() = this; }

void PreGameOverController::OnDestroy() {
    auto& slot = singleton_detail::InstanceOf<PreGameOverController>();
    // Clears the slot only while it still holds this object, so a controller that woke later keeps
    // its registration when this one is destroyed.
    if (slot.get() == this) slot.Reset();
}

GameController* PreGameOverController::Play() {
    GameStatic* holder = GameStatic::ins();
    // The controller held by GameStatic comes first; the GameController's own THIS() is used when
    // there is no holder or its reference is empty.
    if (holder && holder->gameController) return holder->gameController.get();
    return GameController::THIS();
}

void PreGameOverController::ResetCause() {
    gameOverReason = PreGameOverReason::NONE;
    missNoteTarget = nullptr;
    touchNoteTarget = nullptr;
    wrongTouchedLane = -1;
}

void PreGameOverController::PreGameOver(std::function<void()> onFinish) {
    // A refused call returns before the assignment below, so the running sequence keeps its own
    // end action.
    if (isRunning) return;
    isRunning = true;
    onFinishPreGameOver = std::move(onFinish);
    StartCoroutine(Run());
}

engine::Routine PreGameOverController::Run() {
    // Each named cause also needs its note or lane. NONE and OP_DAMAGE have no case of their own
    // and take the default sequence.
    switch (gameOverReason) {
        case PreGameOverReason::MISS_NOTE:
            if (missNoteTarget) co_await MissNoteSequence();
            else co_await DefaultSequence();
            break;
        case PreGameOverReason::WRONG_NOTE:
            if (wrongTouchedLane >= 0) co_await WrongLaneSequence();
            else co_await DefaultSequence();
            break;
        case PreGameOverReason::HURT_NOTE:
            if (touchNoteTarget) co_await HurtNoteSequence();
            else co_await DefaultSequence();
            break;
        default: co_await DefaultSequence(); break;
    }
    Finish();
}

void PreGameOverController::Finish() {
    // The flag drops before the end action runs, so that action can already start another
    // sequence. Calling a local copy keeps the function alive even if the action replaces
    // onFinishPreGameOver.
    isRunning = false;
    std::function<void()> finish = onFinishPreGameOver;
    if (finish) finish();
}

// --- the pieces of a sequence ----------------------------------------------------------------------

void PreGameOverController::MissFeedback(int lane) {
    AudioManager2::Instance()->PlaySFX("missnote1", "", kMissVolume);
    GameController* play = Play();
    if (play && play->mapData && play->mapData->myPlayer) play->mapData->myPlayer->MissNote(lane);
}

void PreGameOverController::Raise(engine::GameObject* object) {
    for (engine::SpriteRenderer* renderer : object->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // Adding the same amount to each renderer, rather than setting one value, keeps the copy's
        // parts in their order among themselves.
        renderer->sortingOrder += static_cast<int>(kRaiseBy);
    }
}

void PreGameOverController::PulseAndBlowUp(engine::GameObject* copy, std::function<void()> vanish) {
    engine::Transform* t = copy->transform();
    const engine::Vector3 scale = t->localScale();
    const engine::Ref<PreGameOverController> self(this);
    engine::Sequence pulse = engine::Sequence::Create();
    // One pulse grows to 1.3 times the size and returns, 0.15 + 0.15 = 0.3 seconds. Five take 1.5
    // seconds, and the blow-up adds 0.2, so the flag is set after about 1.7 seconds of tween time.
    pulse.Append(engine::TweenScale(t, scale * 1.3f, 0.15f)).Append(engine::TweenScale(t, scale, 0.15f));
    pulse.SetLoops(kPulses).SetTarget(copy).OnComplete([self, t, scale, vanish] {
        engine::TweenScale(t, scale * 3.f, 0.2f).SetTarget(t->gameObject()).OnComplete([self, vanish] {
            // The copy is removed first and even when the controller is gone; only the flag needs
            // a living controller. Setting it releases the wait in EndNoteSequence.
            if (vanish) vanish();
            if (self) self->isCompleted = true;
        });
    });
}

// --- the four sequences ------------------------------------------------------------------------------

engine::GameObject* PreGameOverController::CopyNote(const BoxBase& source, engine::Transform* parent) {
    engine::GameObject* copy = engine::Instantiate(*source.gameObject(), parent);
    copy->transform()->SetPosition(source.transform()->position());
    copy->transform()->SetLocalScale(source.transform()->localScale());
    // A picture, not a note of the play: it must not move, judge or miss by itself.
    if (auto* note = copy->GetComponent<BoxBase>()) note->SetEnabled(false);
    return copy;
}

void PreGameOverController::ShowCopy(engine::GameObject* copy) {
    copy->SetActive(true);
    Raise(copy);
}

engine::Routine PreGameOverController::EndNoteSequence(int lane) {
    co_await engine::WaitUntil([this] { return isCompleted; });
    MissFeedback(lane);
    // The play is looked up after the wait, not before it, so no pointer is carried across the
    // suspension.
    GameController* play = Play();
    if (play && play->healthBar) play->healthBar->UpdateBar(false);
    if (play) play->FinishSlowMotion();
    co_await engine::WaitForSeconds(1.f);
}

std::function<void()> PreGameOverController::Vanish(engine::GameObject* copy) {
    // The reference lets the action do nothing if the copy was already destroyed. Deactivating
    // before Destroy hides the copy at once, whenever the destruction itself takes effect.
    return [shown = engine::Ref<engine::GameObject>(copy)] {
        if (!shown) return;
        shown->SetActive(false);
        engine::Object::Destroy(shown.get());
    };
}

engine::Routine PreGameOverController::MissNoteSequence() {
    // Must be cleared before the tweens start: a value left true by an earlier sequence would let
    // EndNoteSequence pass without waiting.
    isCompleted = false;
    GameController* play = Play();
    if (play) play->StartSlowMotion();
    const BoxBase& source = *missNoteTarget;
    // Lane and direction are taken by value now, because they are used after waits, when the
    // source note may no longer exist.
    const int lane = source.lane;
    const bool rising = source.isNoteDownToUp;
    engine::GameObject* copy = CopyNote(source, source.transform()->parent());
    ShowCopy(copy);
    // A falling copy settles 1.5 units past the line, a rising one on it.
    const float lineY = play ? play->GetPerfectAreaPosition(rising).y : 0.f;
    const float targetY = rising ? lineY : lineY - 1.5f;
    const engine::Ref<PreGameOverController> self(this);
    const engine::Ref<engine::GameObject> shown(copy);
    // The pulse starts only after the 0.2 second move ends, while the coroutine below is already
    // waiting for the flag. The singer therefore misses twice on this lane, on arrival and again
    // after the blow-up.
    engine::TweenPositionY(copy->transform(), targetY, 0.2f).SetTarget(copy).OnComplete([self, shown, lane] {
        if (!self || !shown) return;
        self->MissFeedback(lane);
        self->PulseAndBlowUp(shown.get(), Vanish(shown.get()));
    });
    co_await EndNoteSequence(lane);
}

engine::Routine PreGameOverController::WrongLaneSequence() {
    isCompleted = false;
    GameController* play = Play();
    const int lane = wrongTouchedLane;
    if (!play || !play->boxSquareTemplate) {
        co_await DefaultSequence();
        co_return;
    }
    // Slow motion starts only after the fallback above, because DefaultSequence starts it itself.
    play->StartSlowMotion();
    // A tap note that looks like the pressed lane's key.
    engine::GameObject* copy = engine::Instantiate(*play->boxSquareTemplate, play->transform());
    if (auto* note = copy->GetComponent<BoxBase>()) {
        note->SetInfo(play);
        copy->transform()->SetParent(play->transform(), false);  // still, outside the scrolled notes
        note->initBox(0, lane, 0, false, true, "", -1, 0.f, {}, 0.f, 0);
        note->setScaleBox(1.f);
        const auto& effects = play->GetListTouchEffect();
        // The size check covers a lane without a touch effect; the copy then keeps the icon it
        // already has.
        const ImageAnimate* key = lane < static_cast<int>(effects.size()) ? effects[static_cast<size_t>(lane)].get() : nullptr;
        if (key && !key->spriteList.empty() && note->icon) note->icon->sprite = key->spriteList.front();
        note->SetEnabled(false);
    }
    const auto& origins = play->GetDefaultBoxPos(false, false);
    const engine::Transform* origin = lane < static_cast<int>(origins.size()) ? origins[static_cast<size_t>(lane)].get() : nullptr;
    // The lane's origin gives only x, with 0 for a lane that has none; y comes from the hit line,
    // so the copy appears where the key was pressed.
    copy->transform()->SetPosition({origin ? origin->position().x : 0.f, play->GetPerfectAreaPosition(play->isNoteDownToUp).y, 0.f});
    ShowCopy(copy);
    MissFeedback(lane);
    PulseAndBlowUp(copy, Vanish(copy));
    co_await EndNoteSequence(lane);
}

engine::Routine PreGameOverController::HurtNoteSequence() {
    isCompleted = false;
    GameController* play = Play();
    if (play) play->StartSlowMotion();
    const BoxBase& source = *touchNoteTarget;
    const int lane = source.lane;
    // Placed under the play itself, unlike the missed note's copy, which stays under its note's
    // parent. That parent is the fallback when there is no play.
    engine::GameObject* copy = CopyNote(source, play ? play->transform() : source.transform()->parent());
    const auto* note = copy->GetComponent<BoxBase>();
    if (note && !note->IsLongNote() && note->icon) note->icon->gameObject()->SetActive(true);  // a hit note hides its head
    ShowCopy(copy);
    MissFeedback(lane);
    PulseAndBlowUp(copy, Vanish(copy));
    co_await EndNoteSequence(lane);
}

engine::Routine PreGameOverController::DefaultSequence() {
    AudioManager2::Instance()->PlaySFX("missnote1", "", kMissVolume);
    GameController* play = Play();
    if (play) play->StartSlowMotion();
    // No note or lane is at hand for this cause, so the singer misses on a random one.
    if (play && play->mapData && play->mapData->myPlayer) play->mapData->myPlayer->MissNote(engine::Random::Range(0, 4));
    co_await engine::WaitForSeconds(1.f);
    // Looked up again because a second has passed since the first lookup. The sequence lasts two
    // waits, 1 + 0.5 seconds, with normal speed back after the first.
    play = Play();
    if (play) play->FinishSlowMotion();
    if (play && play->healthBar) play->healthBar->UpdateBar(false);
    co_await engine::WaitForSeconds(0.5f);
}

void PreGameOverController::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    // Only the text reference is reflected. The cause, its targets and the two flags are run-time
    // state that the play and the sequences write.
    r.Field("damageText", damageText);
}

}  // namespace starcue

/*
 * Carries one chart note through a use: initBox gives it lane, side and look, setScaleBox its
 * length, and Update then checks each frame whether it was missed, has left the screen or must be
 * hit automatically. A hit goes through touchedBox, which judges the note; longTouchedBox follows
 * a hold, touchEnd pays score and health, and endMoving returns the object to the pool. The
 * position is only read here, from the transform into boxPosition. Flags such as isTouched,
 * isTouchEnded, isTriggerMissed and isExitedBottom are set once per use and keep each step from
 * happening twice, so they must be cleared before the object is used again.
 */
#include "play/BoxBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/AssetField.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Services.h"
#include "foundation/GameConfig.h"
#include "foundation/ObjectCache.h"
#include "play/GameController.h"
#include "play/LevelController.h"
#include "play/NoteHook.h"
#include "play/PlayPorts.h"
#include "play/PreGameOverController.h"
#include "play/HealthBar.h"
#include "songs/BoxBaseData.h"
#include "songs/CharacterBase.h"
#include "songs/EventHandler.h"
#include "songs/MapData.h"
#include "songs/TextScoreBonusEffect.h"

namespace starcue {

namespace {

void Show(const engine::Ref<engine::SpriteRenderer>& renderer, bool shown) {
    if (renderer) renderer->SetEnabled(shown);
}

// Keeps the renderer's own alpha, so a lane colour changes the hue without undoing a fade.
void Tint(const engine::Ref<engine::SpriteRenderer>& renderer, engine::Color colour) {
    if (!renderer) return;
    colour.a = renderer->color.a;
    renderer->color = colour;
}

// In two-crooner mode both sides are played by people, so the opponent's notes get touch
// animations and hold effects too.
bool PlayerSide(const BoxBase& box, const GameController* play) { return !box.isOpponent || (play && play->isTwoCroonerMode); }

}  // namespace

const std::vector<std::string>& BoxBase::colorList() {
    static const std::vector<std::string> colours{"purple", "blue", "green", "red"};
    return colours;
}

// Has to come before initBox, which asks the controller for the opponent's sprite rule and the
// mask mode; without one it uses the opponent's own sprites and leaves the masks alone.
void BoxBase::SetInfo(GameController* controller) {
    gameController = controller;
    if (controller && controller->boxsContainer) transform()->SetParent(controller->boxsContainer->transform(), false);
}

// Leaves judgement, ignoreTouch, lane and side as they are; initBox sets those for the next use.
void BoxBase::reset() {
    isTouched = canTouchLong = isJudged = isTouchEnded = isLastBox = false;
    touchOffset = touchContainerY = heldLength = lastHoldEffectLength = noteStartTime = 0.f;
    isExitedBottom = isTriggerPerfect = isTriggerMissed = false;
}

void BoxBase::initBox(int id, int laneIndex, int animationIndex, bool opponent, bool showNote, const std::string& tag,
                      int chartNoteId, float lengthOfMidi, engine::Vector3 localPosition, float startTime, int midiNote) {
    // A note's play flags are cleared here only, when it takes its next chart note: a note is
    // never judged twice in one use.
    canTouchLong = isJudged = isTouchEnded = isLastBox = isTouched = ignoreTouch = false;
    touchOffset = touchContainerY = heldLength = lastHoldEffectLength = 0.f;
    isExitedBottom = isTriggerPerfect = isTriggerMissed = false;
    // The value that stays when a note is not judged, as with the opponent's notes. Hold effects
    // ask for PERFECT, so such a note shows none.
    judgement = JudgementState::BAD;

    boxID = id;
    lane = laneIndex;
    isOpponent = opponent;
    isShowNote = showNote;
    animIndex = animationIndex;
    noteTag = tag;
    noteStartTime = startTime;
    noteId = chartNoteId;
    midi = midiNote;
    midiLengthNote = lengthOfMidi;
    touchIndex = -1;

    transform()->SetLocalPosition(localPosition);
    // Taken at once, so that boxPosition does not hold the place of the object's previous use
    // until the next Update.
    RefreshPosition();
    Show(icon, isShowNote);
    ApplyLaneSprites(isOpponent);

    const GameController* play = gameController.get();
    if (play && play->isTwoCroonerMode) {
        const auto mode = isNoteDownToUp ? engine::SpriteMaskInteraction::VisibleInsideMask
                                         : engine::SpriteMaskInteraction::VisibleOutsideMask;
        for (const auto* renderer : {&icon, &line, &lineEnd}) {
            if (*renderer) (*renderer)->maskInteraction = mode;
        }
    }
    ApplyLaneColour();
    ApplySortingOrders();
    onInit.Invoke();
}

void BoxBase::ApplyLaneSprites(bool asOpponent) {
    // Wraps any lane into 0..3. The second step is for negative lanes, since % keeps the sign in
    // C++: lane -1 gives -1 + 4 = 3, and lane 5 gives 1.
    const size_t index = static_cast<size_t>(((lane % 4) + 4) % 4);
    const GameController* play = gameController.get();
    const bool opponentSet = asOpponent && !(play && play->IsOpNoteSameWithPlayer());
    // An opponent list too short for the lane falls back to the player's sprite. A null result
    // means neither list had one, and the callers then keep the sprite already shown.
    auto pick = [&](const std::vector<std::shared_ptr<engine::Sprite>>& own,
                    const std::vector<std::shared_ptr<engine::Sprite>>& theirs) -> std::shared_ptr<engine::Sprite> {
        const auto& list = opponentSet && index < theirs.size() ? theirs : own;
        return index < list.size() ? list[index] : nullptr;
    };
    if (icon) {
        if (auto sprite = pick(iconSpriteList, iconSpriteListOpponent)) icon->sprite = sprite;
        icon->SetEnabled(isShowNote);
    }
    // The length of lineSpriteList decides for line and cap together: if it has no entry for the
    // lane, both keep their sprite and visibility, whatever the other lists hold.
    if (index < lineSpriteList.size()) {
        if (line) {
            if (auto sprite = pick(lineSpriteList, lineSpriteListOpponent)) line->sprite = sprite;
            line->SetEnabled(isShowNote);
        }
        if (lineEnd) {
            if (auto sprite = pick(lineEndSpriteList, lineEndSpriteListOpponent)) lineEnd->sprite = sprite;
            lineEnd->SetEnabled(isShowNote);
        }
    }
}

// Changes the look only. The note keeps its side, so hits, misses and score still go by
// isOpponent.
void BoxBase::UpdateNoteSprite(bool asOpponent) {
    const bool side = isOpponent;
    ApplyLaneSprites(asOpponent);
    isOpponent = side;
}

void BoxBase::ApplyLaneColour() {
    if (customColors.empty()) return;
    // The second modulo allows fewer than four colours: with two, lane 3 takes colour 1.
    const engine::Color colour = customColors[static_cast<size_t>(((lane % 4) + 4) % 4) % customColors.size()];
    Tint(icon, colour);
    Tint(line, colour);
    Tint(lineEnd, colour);
}

void BoxBase::ApplySortingOrders() {
    // The prefab's orders are read once, on the first use. Read again on a reused note they would
    // already contain the offset, and an own note based at 10 would climb to 15, 20 and so on.
    // Starting from the base also undoes the press orders set by touchedBox.
    if (!hasBaseSortingOrders) {
        baseIconSortingOrder = icon ? icon->sortingOrder : 0;
        baseLineSortingOrder = line ? line->sortingOrder : 0;
        baseLineEndSortingOrder = lineEnd ? lineEnd->sortingOrder : 0;
        hasBaseSortingOrders = true;
    }
    // Own notes lie 5 above the opponent's where the two overlap.
    const int offset = (boxBaseData ? boxBaseData->offsetSortingOrder : 0) + (isOpponent ? 0 : 5);
    if (icon) icon->sortingOrder = baseIconSortingOrder + offset;
    if (line) line->sortingOrder = baseLineSortingOrder + offset;
    if (lineEnd) lineEnd->sortingOrder = baseLineEndSortingOrder + offset;
}

void BoxBase::setScaleBox(float size) {
    if (IsLongNote(size)) {
        SetScaleBoxForLongNote(size);
        return;
    }
    sizeY = size;
    const float s = GameConfig::DEFAULT_BOX_SIZE;
    transform()->SetLocalScale({s, s, 0.f});
    SetLineShown(false);
}

void BoxBase::SetScaleBoxForLongNote(float size) {
    sizeY = size;
    // The root goes back to scale 1, as a reused object may still have the short note's scale; the
    // line's y scale is then the note's length in the parent's units.
    transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (!lineObj) return;
    // The line's sprite stands on its bottom edge: scaled by +size it runs up from the head (a
    // falling note), by -size down from it (a rising one). The cap sits at its far end and is
    // scaled back so it keeps its own size, mirrored for falling notes.
    const float direction = isNoteDownToUp ? -1.f : 1.f;
    engine::Transform* lineTransform = lineObj->transform();
    lineTransform->SetLocalPosition({0.f, 0.f, 0.f});
    const engine::Vector3 scale = lineTransform->localScale();
    lineTransform->SetLocalScale({scale.x, direction * size, 0.f});
    // If the cap is the line object itself, the scaling below would overwrite the length just set.
    if (lineEnd && lineEnd->transform() != lineTransform) {
        engine::Transform* cap = lineEnd->transform();
        cap->SetLocalPosition({0.f, 1.f, 0.f});
        const engine::Vector3 capScale = cap->localScale();
        // With size 4 the cap gets -0.25; under the line's 4 that makes -1 (mirrored, falling),
        // under -4 it makes 1 (rising). The size is a divisor here and must not be 0.
        cap->SetLocalScale({capScale.x, -1.f / size, 0.f});
    }
    SetLineShown(true);
}

void BoxBase::SetLineShown(bool shown) {
    if (lineObj) lineObj->SetActive(shown);
}

float BoxBase::getTopAnchorLocal() const { return transform()->localPosition().y + sizeY + 0.1f; }

void BoxBase::RefreshPosition() { boxPosition = transform()->position(); }

float BoxBase::PerfectLineY() const {
    const GameController* play = gameController.get();
    return play ? play->GetPerfectAreaPosition(isNoteDownToUp).y : 0.f;
}

float BoxBase::ContainerY() const {
    const GameController* play = gameController.get();
    return play ? play->GetBoxesContainerPosition(isNoteDownToUp).y : 0.f;
}

// Tests the far end, not the head. With the line at 0 and a length of 3, a falling note has passed
// at y = -3 or lower, a rising one at y = 3 or higher. It uses boxPosition, so it is as fresh as
// the last RefreshPosition.
bool BoxBase::HasPassedPerfectLine() const {
    const float p = PerfectLineY();
    return isNoteDownToUp ? p <= boxPosition.y - sizeY : p >= boxPosition.y + sizeY;
}

// Empty without a play, a stage or note data, so the loops over it simply do nothing.
std::vector<CharacterBase*> BoxBase::Singers() const {
    GameController* play = gameController.get();
    MapData* map = play ? play->mapData.get() : nullptr;
    if (!map || !boxBaseData) return {};
    return map->GetPlayers(*boxBaseData);
}

// --- the per-frame step --------------------------------------------------------------------

void BoxBase::Update() {
    GameController* play = gameController.get();
    // A note marked isBoxTouchFail is skipped entirely here: it is neither reported as missed nor
    // taken off at the bottom by this method.
    if (!play || !play->isPlaying() || isBoxTouchFail) return;
    RefreshPosition();
    if (play->isTwoCroonerMode) {
        HandleUpdateForTwoCroonerMode();
        return;
    }
    // Comes before the exit check, because a note that leaves is released and the rest of the step
    // is skipped; its miss would go unreported. The flag is set first, so the question is settled
    // once even when ReportMiss finds nothing to report.
    if (!isTriggerMissed && play->IsBoxPassTouchArea(this)) {
        isTriggerMissed = true;
        ReportMiss();
    }
    if (LeaveWhenBelowScreen()) return;
    // The controller is asked before the side is tested, so the call is made for own notes too;
    // swapping the operands would drop it for them. Repeats on later frames do no harm, as
    // touchedBox refuses a touched note.
    if (isMustTouch && play->isTriggerPerfect(this) && isOpponent) touchedBox(0.f, ContainerY());
    if (AutoPlaySkill::TRIGGERED_AUTO_PLAY && isMustTouch && !isOpponent) {
        AutoHit();
        AutoHold();
    }
    const LevelController* level = LevelController::ins();
    const bool botPlay = level && level->isBotPlay;
    // Bot play only decides about the player's own notes; the opponent's long notes are held in
    // both branches.
    if (!botPlay) {
        if (isMustTouch && isOpponent) AutoHold();
    } else if (isMustTouch) {
        if (!isOpponent) {
            AutoHit();
            AutoHold();
        } else {
            AutoHold();
        }
    }
    // Ends an own long note once its tail has passed, even if nobody is holding it any more; it is
    // then paid for the length held so far.
    if (!isOpponent && IsLongNote() && isTouched && HasPassedPerfectLine()) touchEnd();
}

bool BoxBase::LeaveWhenBelowScreen() {
    GameController* play = gameController.get();
    if (isExitedBottom || !play || !play->isTriggerExitBottom1(this)) return false;
    isExitedBottom = true;
    // The full length is credited before touchEnd works out the score. For a note that was not
    // touched, or has already ended, touchEnd does nothing.
    if (GameConfig::AUTO_PLAY) {
        heldLength = sizeY;
        touchEnd();
    }
    endMoving();
    return true;
}

void BoxBase::AutoHit() {
    GameController* play = gameController.get();
    if (play && play->isTriggerPerfect(this) && !isOpponent && !isTouched) touchedBox(0.f, ContainerY());
}

void BoxBase::AutoHold() {
    // Progress is the distance travelled since the hit: touched at y = 1 and now at y = -2, the
    // note has been held for 3.
    if (IsLongNote() && isTouched) longTouchedBox(std::fabs(startTouchPositionY - boxPosition.y));
}

void BoxBase::HandleUpdateForTwoCroonerMode() {
    GameController* play = gameController.get();
    if (!play) return;
    if (!isTriggerMissed && play->IsBoxPassTouchArea(this)) {
        isTriggerMissed = true;
        HandleMissNote();
    }
    if (LeaveWhenBelowScreen()) return;
    // The result is not used: in this mode Update hits no note by itself, not even the opponent's,
    // and only ends long ones.
    if (isMustTouch) play->isTriggerPerfect(this);
    if (IsLongNote() && isTouched && HasPassedPerfectLine()) touchEnd();
}

void BoxBase::HandleMissNote() {
    GameController* play = gameController.get();
    if (play && !isTouched && play->isPlaying() && isMustTouch) play->HandleMissNote(this);
}

void BoxBase::ReportMiss() {
    GameController* play = gameController.get();
    if (!play || isTouched || !play->isPlaying() || isOpponent || !isMustTouch || ignoreTouch) return;
    if (Vyn::EventHandler* hooks = Vyn::EventHandler::ins()) {
        // A hook that returns true takes the miss over: no damage, no target for the game over and
        // no onMiss.
        if (hooks->HandleEvent(this, EventHookType::MISS_NOTE, NoteHookData(animIndex, noteTag, !isOpponent))) return;
    }
    int damage = 1;
    // A play-wide damage above 0 wins over the note's length and loses its fraction, so 2.7 costs
    // 2. Otherwise a short note costs 1 and a long one its length in calculateLength units.
    if (play->damageReceivedWhenMissNote > 0.f) damage = static_cast<int>(play->damageReceivedWhenMissNote);
    else if (IsLongNote()) damage = calculateLength(sizeY);
    play->MissNote(lane, damage, boxBaseData ? boxBaseData->note_tag : noteTag);
    if (PreGameOverController* preGameOver = PreGameOverController::Instance()) preGameOver->missNoteTarget = this;
    onMiss.Invoke();
}

// --- hit, hold, release --------------------------------------------------------------------

bool BoxBase::touchedBox(float offset, float containerY) {
    // One hit per use; callers that try again on later frames get false and change nothing.
    if (isTouched) return false;
    GameController* play = gameController.get();
    if (play) play->TruePressButton(isOpponent);
    bool hurting = false;
    if (Vyn::EventHandler* hooks = Vyn::EventHandler::ins()) {
        hurting = hooks->HandleEvent(this, EventHookType::TOUCHED_NOTE, NoteHookData(animIndex, noteTag, !isOpponent));
    }
    // A hook that returns true marks the note as a hurting one: it is recorded as the cause and
    // target for a game over, and the play's success handling is skipped. The steps below still
    // run, so it is judged and sung like the others.
    if (hurting) {
        if (PreGameOverController* preGameOver = PreGameOverController::Instance()) {
            preGameOver->gameOverReason = PreGameOverReason::HURT_NOTE;
            preGameOver->touchNoteTarget = this;
        }
    } else if (play) {
        play->HandleTouchSuccessNote(this);
    }
    Show(icon, false);
    isTouched = true;
    // The reference point for AutoHold, which measures progress from here.
    startTouchPositionY = boxPosition.y;
    touchOffset = offset;
    touchContainerY = containerY;

    const bool twoPlayer = play && play->isTwoCroonerMode;
    // Judging must come before touchEnd, since calculateScore reads the judgement and a short note
    // is paid within this same call. The opponent's notes and two-crooner play are not judged
    // here.
    if (play && !twoPlayer && !isOpponent && !isJudged) {
        judgement = play->PlayBoxTouchedEffectText(this);
        if (judgement == JudgementState::PERFECT) {
            play->addTouchEffect(this, {boxPosition.x, PerfectLineY(), boxPosition.z}, animIndex, touchEffTemplate.get());
        }
        play->OnUpdateAccuracy();
        isJudged = true;
    }

    const bool animates = PlayerSide(*this, play);
    if (IsLongNote()) {
        canTouchLong = true;
        if (line) line->sortingOrder = linePressSortingOrder;
        if (lineEnd) lineEnd->sortingOrder = lineEndPressSortingOrder;
        Show(line, isShowNote);
        if (HasPassedPerfectLine()) touchEnd();
        for (CharacterBase* singer : Singers()) singer->SingLongStart(animIndex);
        if (play && animates) play->StartLoopTouchAnim(lane, isNoteDownToUp);
    } else {
        for (CharacterBase* singer : Singers()) singer->Sing(animIndex);
        if (play && animates) play->PlayTouchAnim(lane, isNoteDownToUp);
        touchEnd();
    }
    if (play && GameConfig::AUTO_PLAY && isLastBox) play->safePositionY = boxPosition.y + sizeY + 99999.f;
    if (play) play->OnTouchedBox(this);
    onTap.Invoke();
    return true;
}

void BoxBase::longTouchedBox(float progress) {
    if (isTouchEnded || !IsLongNote()) return;
    // Keeps the furthest progress, so a smaller value in a later call cannot lower the score.
    heldLength = std::max(heldLength, progress);
    GameController* play = gameController.get();
    // Spaces the effects by more than 3 units of progress: after one at 3.5 the next needs more
    // than 6.5.
    if (play && PlayerSide(*this, play) && progress > lastHoldEffectLength + 3.f && judgement == JudgementState::PERFECT) {
        lastHoldEffectLength = progress;
        play->addTouchEffect(this, {boxPosition.x, ContainerY(), boxPosition.z}, animIndex, touchEffTemplate.get());
        engine::Services::haptics().Play(engine::HapticPattern::MediumImpact);
    }
    if (lineObj) {
        engine::Transform* lineTransform = lineObj->transform();
        engine::Vector3 p = lineTransform->position();
        // Pins the line's base to the perfect line while the head travels on, so the line seems to
        // be eaten up there.
        p.y = PerfectLineY();
        lineTransform->SetPosition(p);
        const float direction = isNoteDownToUp ? -1.f : 1.f;
        // What is left to hold: a length of 10 with a progress of 4 leaves 6.
        const float remaining = std::fabs(sizeY - progress);
        const engine::Vector3 scale = lineTransform->localScale();
        lineTransform->SetLocalScale({scale.x, direction * remaining, 1.f});
        // At exactly 0 the cap's scale would be a division by zero, so it keeps its last one.
        if (remaining != 0.f && lineEnd && lineEnd->transform() != lineTransform) {
            engine::Transform* cap = lineEnd->transform();
            const engine::Vector3 capScale = cap->localScale();
            cap->SetLocalScale({capScale.x, -1.f / remaining, 0.f});
        }
    }
    if (HasPassedPerfectLine()) touchEnd();
}

void BoxBase::touchEnd() {
    // Several paths end here (the hold, Update, leaving the screen), and this guard makes the
    // score and health count once. An untouched note earns nothing.
    if (!isTouched || isTouchEnded) return;
    GameController* play = gameController.get();
    if (play && !isOpponent) play->AddScore(calculateScore());
    if (IsLongNote()) {
        if (play && PlayerSide(*this, play)) play->StopLoopTouchAnime(lane, isNoteDownToUp);
        for (CharacterBase* singer : Singers()) singer->SingLongEnd(animIndex);
        if (play && !isOpponent) {
            // calculateLength gives at least 1, so the subtraction means that the shortest holds
            // bring no health.
            const int units = std::max(0, calculateLength(heldLength) - 1);
            const LevelController* level = LevelController::ins();
            const bool food = level && level->gameMode == GameMode::Food;
            if (units > 0 && !food && play->healthBar) {
                const int floor = play->mapData ? play->mapData->minHPRemainWhenEnemyDamage : 0;
                // The gain is passed as a negative loss with its fraction cut: ratio 1.5 over 3
                // units is 4.5, so Decrease gets -4.
                play->healthBar->Decrease(-std::trunc(play->hpBonusByLongNoteRatio * static_cast<float>(units)), floor);
            }
        }
    }
    isTouchEnded = true;
    SetLineShown(false);
}

void BoxBase::endMoving() {
    gameObject()->SetActive(false);
    // Members are still used after the release, so the pool must keep the object alive and must
    // not hand it out again within this call.
    if (pool) pool->Release(gameObject());
    // Counts the note for its side whether it was hit or missed.
    if (GameController* play = gameController.get()) play->countBoxPass(!isOpponent);
    SetLineShown(false);
}

// Does not test the flag itself: a second call in the same use would fire onPerfectLine again.
void BoxBase::OnTriggerPerfect() {
    isTriggerPerfect = true;
    onPerfectLine.Invoke();
}

// --- scores ---------------------------------------------------------------------------------

int BoxBase::calculateScore() const {
    const GameController* play = gameController.get();
    const int bonus = play ? play->GetScoreTouchedBonus(judgement) : 0;
    const LevelController* level = LevelController::ins();
    const int difficulty = level ? static_cast<int>(level->gameDifficultMode) : 0;
    // A long note is paid by the length held, rounded up (2.5 box sizes count as 3), and the speed
    // rate is left out.
    if (IsLongNote()) return static_cast<int>(std::ceil(heldLength / GameConfig::DEFAULT_BOX_SIZE)) + bonus + difficulty;
    // With a bonus of 4, a difficulty value of 2 and a rate of 1.5 this is 7 x 1.5 = 10.5, cut to
    // 10.
    return static_cast<int>(IActiveBoosts::SpeedRate() * static_cast<float>(bonus + difficulty + 1));
}

int BoxBase::calculateLength(float length) {
    // One unit for every two box sizes begun: 5 box sizes give 2.5, rounded up to 3.
    const int units = static_cast<int>(std::ceil(length / GameConfig::DEFAULT_BOX_SIZE * 0.5f));
    // The inner max keeps the upper bound at 1 or more, because std::clamp is undefined when it
    // lies below the lower one.
    return std::clamp(units, 1, std::max(1, GameConfig::MAX_HEALTH_LONG_NOTE_CHANGE));
}

int BoxBase::TotalTouchedNotes() const {
    // A long note that was hit but not held counts 0 here, unlike in calculateLength, which gives
    // at least 1.
    return IsLongNote() ? static_cast<int>(std::ceil(heldLength / GameConfig::DEFAULT_BOX_SIZE)) : 1;
}

// Run-time state such as lane, length and touch flags is not listed; initBox and setScaleBox set
// it for each use. isBoxTouchFail is listed, and initBox leaves it alone.
void BoxBase::Reflect(engine::Reflector& r) {
    PoolItemComponent::Reflect(r);
    r.Field("iconSpriteList", iconSpriteList);
    r.Field("iconSpriteListOpponent", iconSpriteListOpponent);
    r.Field("lineSpriteList", lineSpriteList);
    r.Field("lineSpriteListOpponent", lineSpriteListOpponent);
    r.Field("lineEndSpriteList", lineEndSpriteList);
    r.Field("lineEndSpriteListOpponent", lineEndSpriteListOpponent);
    r.Field("lineObj", lineObj);
    r.Field("icon", icon);
    r.Field("line", line);
    r.Field("lineEnd", lineEnd);
    r.Field("touchEffTemplate", touchEffTemplate);
    r.Field("textScoreBonusEffectTemplate", textScoreBonusEffectTemplate);
    r.Field("priorityCheckTouch", priorityCheckTouch);
    r.Field("isMustTouchExactly", isMustTouchExactly);
    r.Field("isBoxTouchFail", isBoxTouchFail);
    r.Field("linePressSortingOrder", linePressSortingOrder);
    r.Field("lineEndPressSortingOrder", lineEndPressSortingOrder);
    r.Field("customColor", customColor);
    r.Field("customColors", customColors);
    r.Field("onInit", onInit);
    r.Field("onPerfectLine", onPerfectLine);
    r.Field("onMiss", onMiss);
    r.Field("onTap", onTap);
}

}  // namespace starcue

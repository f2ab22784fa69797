// Touch input: fingers (or the mouse) to note hits, holds and releases; presses on empty lanes;
// the tap areas' place, look and press animations; note splashes; and the line queries the
// notes ask every frame.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/GameConfig.h"
#include "foundation/PlayerSettings.h"
#include "play/BoxBase.h"
#include "play/GameController.h"
#include "play/ImageAnimate.h"
#include "play/LevelController.h"
#include "play/PlayPorts.h"
#include "play/PlayResultRecord.h"
#include "play/TapAreaController.h"
#include "play/TouchEffect.h"
#include "songs/MapData.h"
#include "songs/MusicController.h"
#include "songs/MusicPlayer.h"

namespace starcue {

namespace {

// Turns fingers, lane keys or the mouse into hits, holds and releases of notes. Each frame
// HandleTouch takes a touch to world space, FindBoxesAtTouch moves it onto the perfect line and
// returns the notes there in order, and TouchDownBox, HoldBox or ReleaseBox passes it on; a press
// that took no note is settled in PressEmptyLane. touchedBoxes carries the held notes from one
// frame to the next. The tap area code places the line that touches and queries are measured
// against, and the lane animations meet in PlayLaneAnimation, which picks a controller or single
// images.
constexpr float kHalfLane = 0.79f;
// Added on both sides in the second, lenient search, which reaches 0.79 + 0.3 = 1.09 from the
// note's centre.
constexpr float kLenientMargin = 0.3f;
// The position in this array is the lane index, so the order must match defaulBoxPos.
constexpr engine::KeyCode kLaneKeys[4] = {engine::KeyCode::D, engine::KeyCode::F, engine::KeyCode::J, engine::KeyCode::K};

float HalfBox() { return GameConfig::DEFAULT_BOX_SIZE / 2.f; }

// How far the body reaches above boxPosition. sizeY counts from the lower edge, half a box below
// that position, so half a box is taken off; a note of one box or less still reaches half a box
// up. With a half box of 1, a sizeY of 6 gives 5 and a sizeY of 1 gives 1.
float BodyTop(const BoxBase& box) { return std::max(HalfBox(), box.sizeY - HalfBox()); }

// Compares by boxID rather than by pointer and skips empty references. The box passed in must not
// be null.
bool HasBox(const std::vector<engine::Ref<engine::GameObject>>& list, const BoxBase* box) {
    for (const auto& object : list) {
        if (!object) continue;
        const BoxBase* held = object->GetComponent<BoxBase>();
        if (held && held->boxID == box->boxID) return true;
    }
    return false;
}

// Ignores null and an item already listed, so repeated pushes leave a single entry.
template <class List, class T>
void AddOnce(List& list, T* item) {
    if (!item) return;
    for (const auto& ref : list) {
        if (ref.get() == item) return;
    }
    list.emplace_back(item);
}

template <class List, class T>
void RemoveAll(List& list, T* item) {
    std::erase_if(list, [item](const auto& ref) { return ref.get() == item; });
}

}  // namespace

// --- the per-frame input step --------------------------------------------------------------

void GameController::HandleTouch() {
    const LevelController* level = LevelController::ins();
    // In bot play the touches are not read and the lane keys are not bound from here.
    if (level && level->isBotPlay) return;
    // Repeated each frame, so the keys follow the tap line and the camera when either moves.
    UpdateLaneKeyBindings();
    engine::Camera* camera = mainCamera ? mainCamera.get() : engine::Camera::main();
    // With no camera at all, screen coordinates are used as world coordinates.
    auto worldPoint = [camera](engine::Vector2 screen) {
        return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.f}) : engine::Vector3{screen.x, screen.y, 0.f};
    };
    auto recordLane = [this](int lane) {
        if (playResultRecord && lane >= 0) playResultRecord->AddPressedLane(lane);
    };

    // A reported touch is enough to take this branch, even on a device without a touch screen.
    if (engine::Input::touchSupported() || engine::Input::touchCount() > 0) {
        const std::vector<engine::Touch>& touches = engine::Input::touches();
        if (touches.empty()) {
            touchedBoxes.clear();
            preventTouchDownColliders.clear();
            preventTouchUpColliders.clear();
            return;
        }
        // Collects the notes under the fingers in this frame; whatever is in touchedBoxes but
        // missing here has lost its finger.
        std::vector<engine::Ref<engine::GameObject>> held;
        bool anyDown = false;
        for (const engine::Touch& touch : touches) {
            // A finger is known by its id, never by its place in the frame's list.
            const int finger = touch.fingerId;
            const engine::Vector3 p = worldPoint(touch.position);
            // Only x chooses the note, so a finger may rest above or below the line. The full
            // point p still serves the collider checks and the press-line test.
            const engine::Vector3 onLine{p.x, 0.f, 0.f};
            switch (touch.phase) {
                case engine::TouchPhase::Moved:
                case engine::TouchPhase::Stationary:
                    // Set before the collider check, so a blocked finger counts as down too and
                    // the block lasts until it lifts.
                    anyDown = true;
                    if (IsPointInColliders(preventTouchDownColliders, p)) break;
                    // A hold looks at long notes alone and includes those already touched, since
                    // the note being held is one of them.
                    for (BoxBase* box : FindBoxesAtTouch(onLine, true, true)) {
                        HoldBox(box, finger, onLine);
                        held.emplace_back(box->gameObject());
                    }
                    break;
                case engine::TouchPhase::Began: {
                    anyDown = true;
                    if (IsPointInColliders(preventTouchDownColliders, p)) break;
                    // One press takes one note, the first in the sorted result, even if several
                    // lie under the finger.
                    const std::vector<BoxBase*> found = FindBoxesAtTouch(onLine, false, false);
                    if (!found.empty()) {
                        recordLane(found.front()->lane);
                        TouchDownBox(found.front(), finger, onLine, {p.x, p.y});
                        held.emplace_back(found.front()->gameObject());
                    }
                    // Called after a hit as well, because lucky items are tried before anything
                    // else. The notes in held then keep the press from counting as a wrong one.
                    PressEmptyLane({p.x, p.y}, held);
                    break;
                }
                case engine::TouchPhase::Ended:
                case engine::TouchPhase::Canceled:
                    if (IsPointInColliders(preventTouchUpColliders, p)) break;
                    // ReleaseBox also takes the note out of touchedBoxes, so the sweep after this
                    // loop does not end it a second time.
                    for (BoxBase* box : FindBoxesAtTouch(onLine, false, true)) ReleaseBox(box, finger);
                    break;
            }
        }
        // A finger that slid off a long note, or vanished without an "ended" phase, ends its hold.
        for (const auto& object : touchedBoxes) {
            if (!object) continue;
            BoxBase* box = object->GetComponent<BoxBase>();
            if (box && !HasBox(held, box)) box->touchEnd();
        }
        // Must come after the sweep, which needs last frame's list to see which notes were let go.
        touchedBoxes = std::move(held);
        if (!anyDown) {
            preventTouchDownColliders.clear();
            preventTouchUpColliders.clear();
        }
        return;
    }

    // The mouse: one finger, index 0.
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector3 p = worldPoint({mouse.x, mouse.y});
    if (engine::Input::GetMouseButtonDown(0)) {
        // Returning here also skips the clearing at the end of the method, so the block stays in
        // place for the next frame.
        if (IsPointInColliders(preventTouchDownColliders, p)) return;
        const std::vector<BoxBase*> found = FindBoxesAtTouch({p.x, 0.f, 0.f}, false, false);
        if (!found.empty()) {
            recordLane(found.front()->lane);
            TouchDownBox(found.front(), 0, {p.x, 0.f, 0.f}, {p.x, p.y});
            touchedBoxes.emplace_back(found.front()->gameObject());
        }
        PressEmptyLane({p.x, p.y}, touchedBoxes);
    }
    if (engine::Input::GetMouseButton(0)) {
        if (IsPointInColliders(preventTouchDownColliders, p)) return;
        const engine::Vector3 point{p.x, std::fabs(boxesContainerPosition.y - p.y), 0.f};
        for (BoxBase* box : FindBoxesAtTouch(point, true, true)) HoldBox(box, 0, point);
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        // A copy, because ReleaseBox erases from touchedBoxes and would upset a loop running over
        // it.
        const std::vector<engine::Ref<engine::GameObject>> released = touchedBoxes;
        for (const auto& object : released) {
            if (object) ReleaseBox(object->GetComponent<BoxBase>(), 0);
        }
    }
    preventTouchDownColliders.clear();
    preventTouchUpColliders.clear();
}

// Projects each lane's x at the height of the tap line to the screen and binds the lane's key to a
// touch there, so a key goes through the same search and judgement as a finger. Without a camera,
// four lanes and a tap area nothing changes, and earlier bindings stay.
void GameController::UpdateLaneKeyBindings() {
    engine::Camera* camera = mainCamera ? mainCamera.get() : engine::Camera::main();
    if (!camera || defaulBoxPos.size() < 4 || !tTapArea) return;
    const float lineY = tTapArea->position().y;
    for (size_t lane = 0; lane < 4; ++lane) {
        if (!defaulBoxPos[lane]) continue;
        const engine::Vector3 screen = camera->WorldToScreenPoint({defaulBoxPos[lane]->position().x, lineY, 0.f});
        engine::Input::BindKeyToTouch(kLaneKeys[lane], {screen.x, screen.y});
    }
    laneKeysBound = true;
}

// Does nothing unless UpdateLaneKeyBindings has bound the keys since the last call, so calling it
// twice is harmless.
void GameController::UnbindLaneKeys() {
    if (!laneKeysBound) return;
    for (engine::KeyCode key : kLaneKeys) engine::Input::UnbindKeyTouch(key);
    laneKeysBound = false;
}

// --- finding the notes under a touch --------------------------------------------------------

std::vector<BoxBase*> GameController::FindBoxesAtTouch(engine::Vector3 point, bool longOnly, bool includeTouched) {
    const engine::Vector3 q = ProjectToPerfectLine(point);
    std::vector<BoxBase*> found;
    auto walk = [&](bool lenient) {
        for (const auto& [pool, isLongPool] : BoxPools()) {
            if (longOnly && !isLongPool) continue;
            for (const auto& object : pool->usedObjects()) {
                BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
                if (!box) continue;
                // Notes marked isMustTouchExactly are left out of the lenient walk, so a near
                // touch does not reach them.
                const bool hit = lenient ? !box->isMustTouchExactly && IsTouchNearBox(q, *box, isLongPool, false)
                                         : IsTouchOnBox(q, *box, isLongPool, includeTouched);
                if (hit) found.push_back(box);
            }
        }
    };
    walk(false);
    // The wider reach is for new presses and applies when the exact walk found nothing, so a near
    // note cannot take a press from one that was hit. A touch 0.9 beside a lone note misses the
    // 0.79 of the first walk and is found by this one.
    if (!includeTouched && found.empty()) walk(true);
    // Lower priority first, then the lower note; equal ones keep the walking order.
    std::stable_sort(found.begin(), found.end(), [](const BoxBase* a, const BoxBase* b) {
        if (a->priorityCheckTouch != b->priorityCheckTouch) return a->priorityCheckTouch < b->priorityCheckTouch;
        return a->transform()->localPosition().y < b->transform()->localPosition().y;
    });
    return found;
}

// The area is one lane wide and runs from half a box below the note to the top of its body, edges
// included. Opponent notes and short notes already touched do not match; a touched long note
// matches with includeTouched.
bool GameController::IsTouchOnBox(engine::Vector3 q, const BoxBase& box, bool isLongPool, bool includeTouched) const {
    if (isLongPool && !includeTouched && box.isTouched) return false;
    const engine::Vector3 n = box.boxPosition;
    if (q.x < n.x - kHalfLane || q.x > n.x + kHalfLane) return false;
    if (q.y < n.y - HalfBox() || q.y > n.y + BodyTop(box)) return false;
    return !box.isOpponent && (isLongPool || !box.isTouched);
}

bool GameController::IsTouchNearBox(engine::Vector3 q, const BoxBase& box, bool isLongPool, bool includeTouched) const {
    if (isLongPool && !includeTouched && box.isTouched) return false;
    const engine::Vector3 n = box.boxPosition;
    if (q.x < n.x - kHalfLane - kLenientMargin || q.x > n.x + kHalfLane + kLenientMargin) return false;
    // The vertical margin grows with the scroll speed, as faster notes cover more distance in the
    // same time.
    const float margin = GameConfig::OFFSET_BOX_TOUCHED * GetTouchAreaScale();
    if (q.y < n.y - margin) return false;
    // A long note gets no extra margin above its body, while a short one gets the same margin
    // above and below.
    if (q.y > n.y + (box.IsLongNote() ? 0.f : margin) + BodyTop(box)) return false;
    return !box.isOpponent && (isLongPool || !box.isTouched);
}

// Speed relative to the base speed, capped above but not below: at half the base speed the margin
// is halved. Up to the cap the margin thus stands for the same span of time at each speed. A base
// speed of 0 counts as a rate of 1.
float GameController::GetTouchAreaScale() const {
    const float rate = baseBoxSpeed > 0.f ? boxSpeed / baseBoxSpeed : 1.f;
    return std::min(GameConfig::MAX_MULTI_TOUCH_AREA, rate);
}

engine::Vector3 GameController::ProjectToPerfectLine(engine::Vector3 point) const {
    return {point.x, GetPerfectAreaPosition(isNoteDownToUp).y, point.z};
}

// --- handing touches to notes ---------------------------------------------------------------

void GameController::TouchDownBox(BoxBase* box, int touchIndex, engine::Vector3 /*point*/, engine::Vector2 pressPoint) {
    if (!box || !IsPressLine(pressPoint.x, pressPoint.y)) return;
    if (!box->isOpponent) {
        const float line = GetPerfectAreaPosition(box->isNoteDownToUp).y;
        const float container = boxsContainer ? boxsContainer->transform()->localPosition().y : 0.f;
        box->touchIndex = touchIndex;
        // The offset is line minus note, negative for an early press: with the line at -3 and the
        // note at -2.5 it is -0.5. touchIndex is set first, so the note already knows its finger
        // during the call.
        box->touchedBox(line - box->boxPosition.y, container);
    }
    touchedBoxObject = box->gameObject();
}

void GameController::HoldBox(BoxBase* box, int /*touchIndex*/, engine::Vector3 /*point*/) {
    if (!box || !box->canTouchLong) return;
    const float line = GetPerfectAreaPosition(box->isNoteDownToUp).y;
    // The sign turns with the note's direction. A line at -3 and a note at -5 give 2 for a normal
    // note; a line at 3 and a note at 5 give 2 for one that runs from down to up.
    box->longTouchedBox(box->isNoteDownToUp ? box->boxPosition.y - line : line - box->boxPosition.y);
}

// Changes touchedBoxes, so a caller must not be looping over that list. A null box is ignored.
void GameController::ReleaseBox(BoxBase* box, int /*touchIndex*/) {
    if (!box) return;
    box->touchEnd();
    touchedBoxObject = nullptr;
    RemoveAll(touchedBoxes, box->gameObject());
}

// Picks the lane whose origin is nearest to x, however far away that is. Empty slots are skipped
// but keep their index; with no lanes at all the result is -1, which callers have to handle.
int GameController::GetLanePress(float x, int /*ignored*/) const {
    int best = -1;
    float nearest = 0.f;
    for (size_t i = 0; i < defaulBoxPos.size(); ++i) {
        if (!defaulBoxPos[i]) continue;
        const float distance = std::fabs(defaulBoxPos[i]->position().x - x);
        // The strict comparison gives a tie to the lower lane: with origins at -1 and 1, an x of 0
        // is lane 0.
        if (best < 0 || distance < nearest) {
            best = static_cast<int>(i);
            nearest = distance;
        }
    }
    return best;
}

// Settles a press after the note search. Lucky items come first and can use up the press even if
// it also hit a note. Otherwise a press that touched a note or lies off the press line ends here.
void GameController::PressEmptyLane(engine::Vector2 pressPoint, const std::vector<engine::Ref<engine::GameObject>>& touched) {
    const bool onLine = IsPressLine(pressPoint.x, pressPoint.y);
    if (ILuckyItems* lucky = ServicePort<ILuckyItems>::Get(); lucky && onLine) {
        if (lucky->HandleTouch(pressPoint.x, GetPerfectAreaPosition(isNoteDownToUp).y, 0.f, isNoteDownToUp)) {
            PlayTouchAnim(GetLanePress(pressPoint.x, 0), isNoteDownToUp);
            return;
        }
    }
    if (!touched.empty() || !onLine) return;
    const int lane = GetLanePress(pressPoint.x, 0);
    // A wrong press costs something only while one of the player's own notes is between the lines;
    // with none there, the miss animation plays and nothing is counted.
    if (HasOwnBoxBetweenLines()) {
        if (playResultRecord && lane >= 0) playResultRecord->AddPressedLane(lane);
        // The lane is recorded even when HasMissedBox spares the player the miss.
        if (lane >= 0 && lane < 4 && !HasMissedBox(pressPoint)) MissPressButton(lane, isNoteDownToUp);
        return;
    }
    PlayTouchAnimMiss(lane, isNoteDownToUp);
}

// Tests x and y against the bounds and ignores z. The comparison is strict, so a point exactly on
// an edge is outside.
bool GameController::IsPointInColliders(const std::vector<engine::Ref<engine::BoxCollider2D>>& colliders, engine::Vector3 point) {
    for (const auto& collider : colliders) {
        if (!collider) continue;
        const engine::Bounds b = collider->bounds();
        if (b.center.x - b.extents.x < point.x && point.x < b.center.x + b.extents.x && b.center.y - b.extents.y < point.y &&
            point.y < b.center.y + b.extents.y) {
            return true;
        }
    }
    return false;
}

// While the point lies inside a listed collider, new presses and holds there are ignored.
// HandleTouch empties the list once no finger is down, so an object that wants to block later
// touches has to be pushed again.
void GameController::PushObjectPreventTouchDown(engine::BoxCollider2D* collider) { AddOnce(preventTouchDownColliders, collider); }
void GameController::RemoveObjectPreventTouchDown(engine::BoxCollider2D* collider) { RemoveAll(preventTouchDownColliders, collider); }
void GameController::PushObjectPreventTouchUp(engine::BoxCollider2D* collider) { AddOnce(preventTouchUpColliders, collider); }
void GameController::RemoveObjectPreventTouchUp(engine::BoxCollider2D* collider) { RemoveAll(preventTouchUpColliders, collider); }

void GameController::OnTouchedBox(BoxBase* box) {
    if (box && onTouchBox.listenerCount() > 0) onTouchBox.Invoke(box);
}

// --- tap areas ------------------------------------------------------------------------------

float GameController::CalculateTapAreaPositionY() {
    if (IsHasNoteDownToUp()) return GameConfig::LINE_POS_Y;
    const float y = PlayerSettings::TapAreaPosition();
    if (PlayerSettings::TapAreaPositionSetting() != 0) return y;
    IBannerArea* banner = ServicePort<IBannerArea>::Get();
    const float width = banner ? banner->WidthPixels() : 0.f;
    const float height = banner ? banner->HeightPixels() : 0.f;
    if (!banner || width <= 0.f || height / width <= 0.f || !mainCamera) return y;
    const float safeHeight = engine::Screen::safeArea().height;
    if (safeHeight <= 0.f) return y;
    const float size = mainCamera->orthographicSize;
    // Turns the banner's pixels into world units, counted from the lower edge of the view. A
    // banner of 100 pixels in a safe height of 2000 with a camera size of 10 takes 0.05 * 20 = 1
    // unit, so its top is at -9, and the offset is added to that.
    return height / safeHeight * size * 2.f - size + GameConfig::LINE_POS_Y_OFFSET_LOW;
}

// Sets the two heights without moving anything; UpdateTapAreaPosition applies them, scaled by
// screenScaleRatio.
void GameController::LoadTapAreaPositionConfig() {
    tapAreaPositionY = CalculateTapAreaPositionY();
    perfectLinePositionY = GameConfig::PERFECT_LINE_POS_Y;
}

void GameController::UpdateTapAreaPosition(float duration) {
    if (!tTapArea) return;
    const float target = tapAreaPositionY * screenScaleRatio;
    // A tween still running from an earlier call would go on writing y and pull the area away from
    // the new target.
    engine::Tween::Kill(tTapArea.get());
    if (duration <= 0.f) {
        // Placed at once: the travel time computed right after must see the new place.
        engine::Vector3 p = tTapArea->localPosition();
        p.y = target;
        tTapArea->SetLocalPosition(p);
        tTapAreaPosition = tTapArea->position();
        OnTapLineMoved();
    } else {
        // The tween can outlast the controller, so the callback holds a reference it can test
        // instead of a bare this.
        const engine::Ref<GameController> self(this);
        engine::TweenLocalPositionY(tTapArea.get(), target, duration).OnComplete([self] {
            if (!self) return;
            // The cached position changes when the tween ends, so until then IsBoxPassTouchArea
            // measures against the old place.
            if (self->tTapArea) self->tTapAreaPosition = self->tTapArea->position();
            self->OnTapLineMoved();
        });
    }
    // The lane origins take over the depth of the tap area and keep their own x and y.
    const float z = tTapArea->position().z;
    for (const auto& origin : defaulBoxPos) {
        if (!origin) continue;
        engine::Vector3 p = origin->position();
        p.z = z;
        origin->SetPosition(p);
    }
    if (HasSecondTapArea() && tTapArea2) {
        const float second = perfectLinePositionY * screenScaleRatio;
        engine::Tween::Kill(tTapArea2.get());
        if (duration <= 0.f) {
            engine::Vector3 p = tTapArea2->localPosition();
            p.y = second;
            tTapArea2->SetLocalPosition(p);
            tTapArea2Position = tTapArea2->position();
        } else {
            engine::TweenLocalPositionY(tTapArea2.get(), second, duration);
        }
    }
}

void GameController::OnBannerSizeChanged() {
    const float old = tapAreaPositionY;
    tapAreaPositionY = CalculateTapAreaPositionY();
    // An exact comparison is enough: the same inputs give the same height, and the notes are then
    // left as they are.
    if (tapAreaPositionY == old) return;
    UpdateTapAreaPosition(0.f);  // the notes on screen are placed again for the new line
}

// Replaces the tap areas with copies of a template, keeping their parent and world position but
// taking the template's scale. Does nothing without a template or a first tap area.
void GameController::ChangeTapArea(engine::GameObject* tapAreaTemplate) {
    if (!tapAreaTemplate || !tTapArea) return;
    auto replace = [&](engine::Ref<engine::Transform>& area, std::vector<engine::Ref<ImageAnimate>>& effects,
                       engine::Ref<TapAreaController>& controller, bool moveChildren) {
        engine::Transform* old = area.get();
        engine::GameObject* clone = engine::Instantiate(*tapAreaTemplate, old->parent());
        if (moveChildren) {
            if (const TapAreaController* oldController = old->GetComponent<TapAreaController>()) {
                // Gathered first and moved afterwards, because moving a child changes the child
                // list the loop is counting through. The old area's layer sprites are left behind
                // and go with it.
                std::vector<engine::Transform*> keep;
                for (int i = 0; i < old->childCount(); ++i) {
                    engine::Transform* child = old->GetChild(i);
                    if (!oldController->IsLayerSprite(child)) keep.push_back(child);
                }
                for (engine::Transform* child : keep) child->SetParent(clone->transform(), true);
            }
        }
        clone->transform()->SetPosition(old->position());
        clone->transform()->SetLocalScale(tapAreaTemplate->transform()->localScale());
        // The old object leaves the music controller before it is destroyed, and its replacement
        // is added below.
        if (musicController) musicController->Remove(old->gameObject());
        if (moveChildren) engine::Object::DestroyImmediate(old->gameObject());
        else engine::Object::Destroy(old->gameObject());
        // area refers to the member itself, so from here on the controller's field points to the
        // copy.
        area = clone->transform();
        effects.clear();
        for (ImageAnimate* effect : clone->GetComponentsInChildren<ImageAnimate>(true)) effects.emplace_back(effect);
        TapAreaController* tap = clone->GetComponent<TapAreaController>();
        // A controller without an animator is dropped, so PlayLaneAnimation falls back to the
        // images gathered just above.
        controller = tap && tap->animator ? tap : nullptr;
        if (musicController) musicController->Add(clone);
        clone->SetActive(true);
    };
    replace(tTapArea, listTouchEffect, tapAreaController, true);
    if (HasSecondTapArea() && tTapArea2) replace(tTapArea2, listNoteTargetEffect, tapAreaController2, false);
    // The copy arrives with the look of its template, so transparency and layer are applied again.
    SetTapAreaTransparent();
    ResetTapAreaLayer();
}

void GameController::SetTapAreaTransparent() {
    const float alpha = PlayerSettings::TapAreaTransparentEnabled() ? 155.f / 255.f : 1.f;
    // Asks the areas for the component instead of using tapAreaController, which is null for a
    // controller without an animator.
    for (engine::Transform* area : {tTapArea.get(), tTapArea2.get()}) {
        if (!area) continue;
        if (auto* controller = area->GetComponent<TapAreaController>()) controller->UpdateTransparent(alpha);
    }
}

// --- lane animations ------------------------------------------------------------------------

namespace {

// Passed through PlayLaneAnimation as a plain int, since this type is known only inside this
// source file.
enum LaneAnimation { kPress, kHoldStart, kHoldEnd, kMiss };

// Moves a single image by 0.18 in local y while its frames play; direction 1 pushes it down and -1
// up. A null effect is ignored, which covers lanes without an image.
void AnimateLane(ImageAnimate* effect, LaneAnimation kind, float direction) {
    if (!effect) return;
    engine::Transform* t = effect->transform();
    // Stops the movement of the previous press, so that two tweens do not fight over the same y.
    engine::Tween::Kill(t);
    switch (kind) {
        case kPress: {
            effect->isLoop = false;
            effect->Play();
            engine::Sequence s = engine::Sequence::Create();
            s.Append(engine::TweenLocalPositionY(t, -0.18f * direction, 0.1f));
            s.Append(engine::TweenLocalPositionY(t, 0.f, 0.1f));
            // Ties the sequence to the transform, so that the Kill above can find it at the next
            // press.
            s.SetTarget(t);
            break;
        }
        case kHoldStart:
            effect->isLoop = true;
            effect->Play();
            // No way back is queued here: the image stays pushed in until kHoldEnd returns it to
            // 0.
            engine::TweenLocalPositionY(t, -0.18f * direction, 0.1f);
            break;
        case kHoldEnd:
            effect->Stop();
            engine::TweenLocalPositionY(t, 0.f, 0.1f);
            break;
        case kMiss:
            effect->isLoop = false;
            effect->Play("press");
            break;
    }
}

// The controller must not be null; PlayLaneAnimation tests it before calling.
void AnimateController(TapAreaController* controller, LaneAnimation kind, int lane, bool second) {
    switch (kind) {
        case kPress: controller->PlayTouchAnim(lane, second); break;
        case kHoldStart: controller->StartLongTouchAnim(lane, second); break;
        case kHoldEnd: controller->EndLongTouchAnim(lane, second); break;
        case kMiss: controller->PlayMissAnim(lane, second); break;
    }
}

ImageAnimate* LaneEffect(const std::vector<engine::Ref<ImageAnimate>>& list, int lane) {
    // Wraps a lane into 0 to 3, negative ones included: 7 gives 3, and -1 gives ((-1) + 4) % 4 =
    // 3.
    const int index = ((lane % 4) + 4) % 4;
    return index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace

// The first tap area reacts to each valid lane, the second one in addition when isDownToUp is set.
// A lane of -1, as GetLanePress returns when it finds none, is ignored.
void GameController::PlayLaneAnimation(int lane, bool isDownToUp, int kind) {
    if (lane < 0) return;
    const auto animation = static_cast<LaneAnimation>(kind);
    if (tapAreaController) AnimateController(tapAreaController.get(), animation, lane, false);
    else AnimateLane(LaneEffect(GetListTouchEffect(), lane), animation, 1.f);
    if (!isDownToUp) return;
    if (tapAreaController2) AnimateController(tapAreaController2.get(), animation, lane, true);
    else AnimateLane(LaneEffect(listNoteTargetEffect, lane), animation, -1.f);
}

void GameController::PlayTouchAnim(int lane, bool isDownToUp) { PlayLaneAnimation(lane, isDownToUp, kPress); }
void GameController::StartLoopTouchAnim(int lane, bool isDownToUp) { PlayLaneAnimation(lane, isDownToUp, kHoldStart); }
void GameController::StopLoopTouchAnime(int lane, bool isDownToUp) { PlayLaneAnimation(lane, isDownToUp, kHoldEnd); }
void GameController::PlayTouchAnimMiss(int lane, bool isDownToUp) { PlayLaneAnimation(lane, isDownToUp, kMiss); }

// --- note splashes --------------------------------------------------------------------------

void GameController::addTouchEffect(BoxBase* box, engine::Vector3 localPosition, int animIndex, engine::GameObject* effectTemplate) {
    if (!PlayerSettings::IsShowNoteSplash()) return;
    engine::GameObject* source = effectTemplate;
    if (!source && mapData) source = mapData->tapEffect.get();
    if (!source) source = touchEffectTemplate.get();
    if (!source) return;
    ObjectCache* pool = GetTouchEffectPool(source);
    engine::GameObject* effect = pool->Get(true);
    if (!effect) return;
    effect->transform()->SetLocalPosition(localPosition);
    if (auto* touch = effect->GetComponent<TouchEffect>()) {
        touch->SetEffectDirection(IsSecondPlayerBox(box));
        touch->Play(animIndex);
        // The splash goes back to its pool after its own playing time, ready for a later hit.
        pool->ReleaseAfter(effect, touch->time);
    }
}

// Pools are kept by the template's id, so templates with the same id share one, filled from
// whichever came first. Templates without a TouchEffect share the pool named "default".
ObjectCache* GameController::GetTouchEffectPool(engine::GameObject* effectTemplate) {
    const auto* touch = effectTemplate ? effectTemplate->GetComponent<TouchEffect>() : nullptr;
    const std::string key = touch ? touch->id : std::string("default");
    if (ObjectCache* found = touchEffectPoolHash.Find(key)) return found;
    ObjectCache& pool = touchEffectPoolHash.GetOrAdd(key);
    if (effectTemplate) pool.CreateInstance(effectTemplate, transform());
    return &pool;
}

// --- line queries ---------------------------------------------------------------------------

bool GameController::isTriggerPerfect(BoxBase* box) {
    if (GetPerfectAreaPosition(box->isNoteDownToUp).y >= box->boxPosition.y) {
        OnBoxTriggerPrefectLine(box);
        return true;
    }
    return false;
}

void GameController::OnBoxTriggerPrefectLine(BoxBase* box) {
    if (box->isTriggerPerfect) return;
    const BoxBase* previous = box->previousBox.get();
    // Takes two untouched notes in a row, so a single note not yet hit, or one without a
    // predecessor, leaves the volume alone.
    if (!box->isTouched && previous && !previous->isTouched && musicController && musicController->musicPlayer) {
        musicController->musicPlayer->SetVolume(1, 0.f);
    }
    CheckFocusCharacterChange(box);
    box->OnTriggerPerfect();
}

bool GameController::isTriggerEnterTop(const BoxBase* box) const { return topLinePosition.y >= box->boxPosition.y; }

bool GameController::isTriggerEnterBottom1(const BoxBase* box) const { return bottomLinePosition.y >= box->boxPosition.y; }

bool GameController::isTriggerExitBottom1(const BoxBase* box) const {
    // True once the whole length is below the bottom line: with that line at -6 and a sizeY of 2,
    // a note at -8 has left and one at -7.9 has not.
    return box->sizeY <= bottomLinePosition.y - box->boxPosition.y;
}

bool GameController::IsBoxPassTouchArea(const BoxBase* box) const {
    // Adds the same speed-dependent margin as IsTouchNearBox, so a note does not count as passed
    // while its upper edge is still within that reach of the tap area.
    return box->boxPosition.y + BodyTop(*box) + GameConfig::OFFSET_BOX_TOUCHED * GetTouchAreaScale() < tTapAreaPosition.y;
}

bool GameController::IsBoxOverLine(const BoxBase* box, float offset) const {
    // A positive offset asks the note to be that far past the line: with the line at -3 and an
    // offset of 0.5, it has to be at -3.5 or lower.
    return box->boxPosition.y <= GetPerfectAreaPosition(box->isNoteDownToUp).y - offset;
}

bool GameController::IsBoxTouchLine(const BoxBase* box) const {
    const float line = GetPerfectAreaPosition(box->isNoteDownToUp).y;
    // Uses the plain margin on both sides, edges included, without the speed scale applied to
    // touches.
    return line - GameConfig::OFFSET_BOX_TOUCHED <= box->boxPosition.y && box->boxPosition.y <= line + GameConfig::OFFSET_BOX_TOUCHED;
}

}  // namespace starcue

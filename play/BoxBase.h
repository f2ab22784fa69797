#pragma once
// One note on screen: a tap note (a head) or a long note (a head, a stretchable hold line and an
// end cap). It is a pooled object of the play's note pools. It never moves by itself: it sits at
// a fixed place inside the note container, which the play controller scrolls; once a frame it
// reads its world position into `boxPosition` and decides whether it has reached the hit line,
// been missed or left the screen. It carries out the hit, hold and release that the play's touch
// handling routes to it, and computes its own score and long-note health bonus.
//
// A note is judged at most once per use: its play flags are cleared only when it is initialised
// for its next chart note. A note is long exactly when sizeY >= 2.8.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "foundation/JudgementState.h"
#include "foundation/PoolItemComponent.h"

namespace engine {
class SpriteRenderer;
}

namespace starcue {

class GameController;
class TextScoreBonusEffect;
struct BoxBaseData;

class BoxBase : public PoolItemComponent {
    ENGINE_COMPONENT(BoxBase)

public:
    static constexpr float LONG_NOTE_SIZE = 2.8f;
    static const std::vector<std::string>& colorList();  // "purple", "blue", "green", "red"

    static bool IsLongNote(float size) { return size >= LONG_NOTE_SIZE; }
    bool IsLongNote() const { return sizeY >= LONG_NOTE_SIZE; }

    // Remembers the play controller and goes under its note container.
    void SetInfo(GameController* controller);
    // Prepares the pooled note for a new chart note; `boxBaseData` and `isNoteDownToUp` are set
    // before, the size after (setScaleBox).
    void initBox(int id, int laneIndex, int animationIndex, bool opponent, bool showNote, const std::string& tag, int chartNoteId,
                 float lengthOfMidi, engine::Vector3 localPosition, float startTime, int midiNote);
    void setScaleBox(float size);
    void SetScaleBoxForLongNote(float size);

    // The note is hit; false (and nothing else) when it was already hit.
    bool touchedBox(float offset, float containerY);
    // The note is held; `progress` is how far it has travelled past the hit line.
    void longTouchedBox(float progress);
    // The hit or hold is complete: score, long-note health bonus, singers' long-note end.
    void touchEnd();
    // Leaves play: hidden and back to its pool.
    void endMoving();
    void HandleMissNote();
    void HandleUpdateForTwoCroonerMode();

    int calculateScore() const;
    static int calculateLength(float length);
    int TotalTouchedNotes() const;
    bool IsMustTouch() const { return isMustTouch && !ignoreTouch; }
    bool IsTouchEnd() const { return isTouched && isTouchEnded; }
    JudgementState GetBoxState() const { return judgement; }
    bool isBonus() const { return false; }
    float getTopAnchor() const { return boxPosition.y + sizeY; }
    float getTopAnchorLocal() const;
    void UpdateNoteSprite(bool asOpponent);
    void reset();
    // Reached the hit line for the first time.
    virtual void OnTriggerPerfect();

    // Reads the world position into boxPosition (the play controller also calls it right after
    // it scrolled, so hits in that frame see where the note is now).
    void RefreshPosition();

    void Update() override;
    void Reflect(engine::Reflector& r) override;

    // --- template data ----------------------------------------------------------------------
    std::vector<std::shared_ptr<engine::Sprite>> iconSpriteList, iconSpriteListOpponent;
    std::vector<std::shared_ptr<engine::Sprite>> lineSpriteList, lineSpriteListOpponent;
    std::vector<std::shared_ptr<engine::Sprite>> lineEndSpriteList, lineEndSpriteListOpponent;
    engine::Ref<engine::GameObject> lineObj;
    engine::Ref<engine::SpriteRenderer> icon, line, lineEnd;
    engine::Ref<engine::GameObject> touchEffTemplate;
    engine::Ref<TextScoreBonusEffect> textScoreBonusEffectTemplate;
    int priorityCheckTouch = 10;
    bool isMustTouchExactly = false;
    bool isBoxTouchFail = false;
    int linePressSortingOrder = 99;
    int lineEndPressSortingOrder = 100;
    engine::Color customColor = engine::Color::white();
    std::vector<engine::Color> customColors{engine::Color::white(), engine::Color::white(), engine::Color::white(),
                                            engine::Color::white()};
    engine::SceneEvent<> onInit, onPerfectLine, onMiss, onTap;

    // --- per note ---------------------------------------------------------------------------
    int boxID = 0;
    int lane = 0;
    int animIndex = 0;
    int noteId = -1;
    std::string noteTag;
    float noteStartTime = 0.f;
    int midi = 0;
    float midiLengthNote = 0.f;
    BoxBaseData* boxBaseData = nullptr;  // the chart record; valid while the chart lives
    bool isOpponent = false;
    bool isShowNote = true;
    bool isMustTouch = true;
    bool ignoreTouch = false;
    bool isNoteDownToUp = false;
    float sizeY = 1.6f;
    bool isLastBox = false;
    engine::Ref<BoxBase> previousBox, nextBox;
    engine::Ref<GameController> gameController;
    engine::Vector3 boxPosition;
    bool isTouched = false;
    bool isTouchEnded = false;
    bool canTouchLong = false;
    float touchOffset = 0.f;
    float touchContainerY = 0.f;
    float startTouchPositionY = 0.f;
    float heldLength = 0.f;
    float lastHoldEffectLength = 0.f;
    JudgementState judgement = JudgementState::BAD;
    bool isJudged = false;
    bool isTriggerPerfect = false;
    bool isTriggerMissed = false;
    bool isExitedBottom = false;
    int touchIndex = -1;
    int baseIconSortingOrder = 0, baseLineSortingOrder = 0, baseLineEndSortingOrder = 0;
    bool hasBaseSortingOrders = false;

private:
    void ApplyLaneSprites(bool asOpponent);
    void ApplyLaneColour();
    void ApplySortingOrders();
    void SetLineShown(bool shown);
    bool HasPassedPerfectLine() const;
    float PerfectLineY() const;
    float ContainerY() const;
    void ReportMiss();
    bool LeaveWhenBelowScreen();  // true when the note has just left play
    void AutoHit();
    void AutoHold();
    std::vector<class CharacterBase*> Singers() const;
};

}  // namespace starcue

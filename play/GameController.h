#pragma once
// The play controller of a game scene, and the base of every game-mode controller. It loads the
// stage and the chart of the current song, feeds notes in time with the music clock, scrolls
// them in one container, hands touches to the notes, judges them, keeps score, combo, accuracy
// and the shared health, directs the stage during the song and leads from the count-in to the
// result scene. Modes override its virtual operations and use its fields.
//
// The one thing not to miss: only PLAYING advances the clocks, spawns and scrolls; touches are
// handled in PLAYING and PAUSE_TUTORIAL. A note reaches the hit line at music time
// start + K, K = DELAY_TIME_CUSTOM_DEFAULT + DELAY_TIME_PLAY_MUSIC + (note delay + stage offset)
// / 1000 (0.225 s by default).
//
// The implementation is split by area: GameController.cpp (life cycle, data), ...Feed.cpp
// (note feed, scrolling, speed, seeking), ...Touch.cpp (touch, tap areas, line queries),
// ...Judgement.cpp (judgement, score, combo, accuracy), ...Health.cpp (health, misses, bot and
// auto play), ...Stage.cpp (stage direction), ...Loading.cpp (level loading and its cosmetic
// steps), ...Sequence.cpp (count-in, song end, pause, game over, results, navigation) and
// ...Settings.cpp (settings changed during a play).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "foundation/DataTransaction.h"
#include "foundation/GameState.h"
#include "foundation/JudgementState.h"
#include "foundation/ObjectCache.h"
#include "play/SceneController.h"
#include "songs/NoteEventRunner.h"
#include "songs/RunningPlay.h"

namespace engine {
class Camera;
class BoxCollider2D;
class Transform;
}  // namespace engine

namespace starcue {

class BoxBase;
class CharacterBase;
class GameUI;
class HealthBar;
class ImageAnimate;
class LevelData;
class MapData;
class MusicController;
class MusicTimeBar;
class PlayResultRecord;
class Song;
class TapAreaController;
class TextScoreBonusEffect;
class YoutubeVideoPlayer;
struct BoxBaseData;

class GameController : public SceneController, public IRunningPlay, public INoteEventRunner {
    ENGINE_COMPONENT(GameController)

public:
    // The running play controller, none outside a game scene.
    static GameController* THIS() { return dynamic_cast<GameController*>(IRunningPlay::Latest()); }
    // The play the game state holds; none outside a game scene.
    static GameController* Held();

    static constexpr int SCORE_TOUCHED_PERFECT = 3;
    static constexpr int SCORE_TOUCHED_GOOD = 2;
    static constexpr int SCORE_TOUCHED_COOL = 1;
#if STARCUE_DEV_TOOLS
    static inline bool notDie = false;  // developer switch: no damage at all
    static inline bool isDebugCharacterRandom = false;
    static inline int debugCharacterIndex = 0;
#endif

    GameController();
    ~GameController() override;

    // --- life cycle -------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    virtual void initGame(const Song& song, const std::string& text, int value);
    virtual void LoadConfig();
    virtual void LoadNoteTimeDelayConfig();
    virtual engine::Routine LoadLevelRoutine(Song song);
    virtual void OnMapLoaded(MapData* /*map*/) {}
    virtual void OnLevelLoaded() {}
    virtual void ApplyDifficultyConfig(int difficulty);
    virtual void ApplySwapCharacter(const Song& song);
    virtual void ApplyNoteSortingOrder(LevelData& levelData);
    virtual std::shared_ptr<PlayResultRecord> CreatePlayResultRecord(const std::string& songId, int week,
                                                                     const std::string& weekId, GameDifficulty difficulty);
    virtual std::shared_ptr<PlayResultRecord> GetPlayResultRecord() const { return playResultRecord; }
    virtual void SetPlayResultRecord(std::shared_ptr<PlayResultRecord> record) { playResultRecord = std::move(record); }
    bool isPlaying() const { return gameState == GameState::PLAYING; }
    bool isPreparing() const { return gameState == GameState::PREPARING; }
    bool IsLevelLoaded() const { return isLevelLoaded; }
    virtual bool IsOpNoteSameWithPlayer() const { return isOpNoteSame; }
    // "SDCB" (1 to 9 misses), "Clear" (10 or more), "FC" (a cool or bad), "GFC" (a good), "SFC"
    // (only perfects), "?" (nothing judged).
    std::string GetRatingFC() const;

    // --- the running play as the song layer sees it -------------------------------------------
    GameState GetGameState() const override { return gameState; }
    MusicController* GetMusicController() const override { return musicController.get(); }
    MapData* GetMapData() const override { return mapData.get(); }
    void UpdateHealthBar(bool isAnimate) override;
    void LoadScene(const std::string& scene) override { SceneController::LoadScene(scene); }
    float GetAccuracy() const override;
    float GetHealthShare() const override;

    // --- note feed and scrolling (GameControllerFeed.cpp) -------------------------------------
    void SpawnDueNotes();
    virtual float GetSpawnTimeOffset() const;
    BoxBase* CreateBox(BoxBaseData& note, float startTime, float length, float size, bool own, int noteId, bool bonus,
                       bool shown, const std::string& tag, int midi);
    engine::GameObject* TakeBoxObject(float size, int noteId, const std::string& tag, bool own);
    engine::Vector3 GetLanePosition(int& lane, int noteId, bool rising, bool opponent);
    ObjectCache* GetPoolEntity(const std::string& tag, bool isLong);
    virtual void PrewarmPools();
    virtual void ScrollBoxes();
    void UpdateBoxPosition(float distance);
    virtual engine::Vector3 GetBoxesContainerPosition(bool /*side*/) const { return boxesContainerPosition; }
    virtual engine::GameObject* GetBoxsContainer(bool /*side*/) const { return boxsContainer.get(); }
    virtual const std::vector<engine::Ref<engine::Transform>>& GetDefaultBoxPos(bool /*rising*/, bool /*opponent*/) const {
        return defaulBoxPos;
    }
    void countBoxPass(bool own);
    bool HasMissedBox(engine::Vector2 point);
    virtual bool HasOwnBoxBetweenLines();
    // Every pool of notes, in the order the hit tests walk them: short, tagged, long.
    std::vector<std::pair<ObjectCache*, bool>> BoxPools() const;  // pool, is long

    // --- speed, seeking and skipping (GameControllerFeed.cpp) ---------------------------------
    float GetStartSpeed() const;
    void resetSpeed();
    void ChangeSpeed(float speed);
    // The feed time of this moment: the play time during the lead-in, then music + timeMoving.
    void RefreshFeedTime();
    void ChangeScrollSpeed(float multiple, float duration);
    void AddScrollSpeed(float amount, float duration);
    float GetSpeedRate() const { return baseBoxSpeed > 0.f ? boxSpeed / baseBoxSpeed : 1.f; }
    void CalculateDistanceMoving();
    void RecalculateTimeMoving();
    virtual void RepositionBoxes();
    bool changeGameSpeed(float speed);
    void StartSlowMotion();
    void FinishSlowMotion();
    void SetSlowMotionInTime(float seconds);
    void SkipTime(float seconds) override;
#if STARCUE_DEV_TOOLS
    void SeekToTime(float time);
    void DebugSkipTime(float seconds) { SkipTime(seconds); }
#endif
    void RollbackAndRestart();
    virtual void ResetBoxes(bool destroy);
    // Forgets what the feed and the touches knew of the notes fed so far.
    void ForgetFedNotes();
    virtual void ResetGame();
    void replay();

    // --- stage direction (GameControllerStage.cpp) --------------------------------------------
    void HandleEvent(const Vyn::NoteEventItem& item) override;
    void AddCameraZoom(float amount, float duration, float backTime);
    void SetCameraZoom(float zoom, float duration);
    void SetMapZoom(float amount, float duration);
    void SetMainCamZoom46(float size, float duration);
    virtual void StartCameraZoomRoutine();
    void ScreenShake(const std::string& stageShake, const std::string& cameraShake, bool position, bool rotation, bool scale);
    void ScreenShakePosition(const std::string& stageShake, const std::string& cameraShake);
    void ScreenShakeRotation(const std::string& stageShake, const std::string& cameraShake);
    void ScreenShakeScale(const std::string& stageShake, const std::string& cameraShake);
    virtual void FocusCharacter(CharacterBase* character);
    virtual void CheckFocusCharacterChange(BoxBase* box);
    void LockFocusCharacter();
    void UnlockFocusCharacter();
    virtual void FocusObject(engine::GameObject* object);
    void SetTimeCameraFocusObject(float seconds) { focusObjectTime = seconds; }
    void StartFollowFocusObject();
    void FollowFocusObject();
    virtual void FitCamerasToScreen();
    virtual void OnScreenSizeChange(float oldSize, float newSize);
    virtual void ApplyMapLayer();
    static void SetLayerRecursively(engine::GameObject* object, const std::string& layer,
                                    const std::vector<engine::Transform*>* excluded);
    virtual void ResetTapAreaLayer();
    virtual void AddTick(MapData* map);
    void RemoveTick(MapData* map);
    virtual void ApplyCustomTimeBar();

    // --- touch and tap areas (GameControllerTouch.cpp) ----------------------------------------
    virtual void HandleTouch();
    virtual std::vector<BoxBase*> FindBoxesAtTouch(engine::Vector3 point, bool longOnly, bool includeTouched);
    virtual bool IsTouchOnBox(engine::Vector3 q, const BoxBase& box, bool isLongPool, bool includeTouched) const;
    virtual bool IsTouchNearBox(engine::Vector3 q, const BoxBase& box, bool isLongPool, bool includeTouched) const;
    float GetTouchAreaScale() const;
    virtual void TouchDownBox(BoxBase* box, int touchIndex, engine::Vector3 point, engine::Vector2 pressPoint);
    virtual void HoldBox(BoxBase* box, int touchIndex, engine::Vector3 point);
    virtual void ReleaseBox(BoxBase* box, int touchIndex);
    virtual void PressEmptyLane(engine::Vector2 pressPoint, const std::vector<engine::Ref<engine::GameObject>>& touched);
    virtual int GetLanePress(float x, int ignored) const;
    virtual bool IsPressLine(float /*x*/, float y) const { return y <= 0.f; }
    static bool IsPointInColliders(const std::vector<engine::Ref<engine::BoxCollider2D>>& colliders, engine::Vector3 point);
    void PushObjectPreventTouchDown(engine::BoxCollider2D* collider);
    void RemoveObjectPreventTouchDown(engine::BoxCollider2D* collider);
    void PushObjectPreventTouchUp(engine::BoxCollider2D* collider);
    void RemoveObjectPreventTouchUp(engine::BoxCollider2D* collider);
    void ToggleTestGroupNoteStatus() {}
    virtual void OnTouchedBox(BoxBase* box);
    virtual float CalculateTapAreaPositionY();
    virtual void LoadTapAreaPositionConfig();
    virtual void UpdateTapAreaPosition(float duration);
    // The tap line is in its new place: the travel time follows it, and mid-song every note is
    // placed again from its time (GameControllerSettings.cpp).
    void OnTapLineMoved();
    void OnBannerSizeChanged();
    virtual engine::Vector3 GetPerfectAreaPosition(bool /*isDownToUp*/) const { return tTapAreaPosition; }
    virtual engine::Transform* GetPerfectArea(bool /*isDownToUp*/) const { return tTapArea.get(); }
    virtual engine::Vector3 ProjectToPerfectLine(engine::Vector3 point) const;
    virtual bool HasSecondTapArea() const { return isNoteDownToUp || isTwoCroonerMode; }
    virtual bool IsHasNoteDownToUp() const { return isNoteDownToUp || isTwoCroonerMode; }
    virtual void ChangeTapArea(engine::GameObject* tapAreaTemplate);
    virtual void SetTapAreaTransparent();
    virtual void UseTapAreaAsPerfectArea() { perfectArea = tTapArea; }
    virtual void PlayTouchAnim(int lane, bool isDownToUp);
    virtual void StartLoopTouchAnim(int lane, bool isDownToUp);
    virtual void StopLoopTouchAnime(int lane, bool isDownToUp);
    virtual void PlayTouchAnimMiss(int lane, bool isDownToUp);
    virtual const std::vector<engine::Ref<ImageAnimate>>& GetListTouchEffect() const { return listTouchEffect; }
    void addTouchEffect(BoxBase* box, engine::Vector3 localPosition, int animIndex, engine::GameObject* effectTemplate);
    ObjectCache* GetTouchEffectPool(engine::GameObject* effectTemplate);
    virtual bool IsSecondPlayerBox(const BoxBase* /*box*/) const { return false; }
    virtual bool isTriggerPerfect(BoxBase* box);
    virtual bool isTriggerEnterTop(const BoxBase* box) const;
    virtual bool isTriggerEnterBottom1(const BoxBase* box) const;
    virtual bool isTriggerExitBottom1(const BoxBase* box) const;
    virtual bool IsBoxPassTouchArea(const BoxBase* box) const;
    virtual bool IsBoxOverLine(const BoxBase* box, float offset) const;
    bool IsBoxTouchLine(const BoxBase* box) const;
    virtual void OnBoxTriggerPrefectLine(BoxBase* box);
    // Desktop: the keys D F J K press the four tap areas as four fingers would.
    void UpdateLaneKeyBindings();
    void UnbindLaneKeys();

    // --- judgement, score and combo (GameControllerJudgement.cpp) -----------------------------
    virtual JudgementState GetJudgementByPosition(const BoxBase* box) const;
    virtual JudgementState PlayBoxTouchedEffectText(BoxBase* box);
    void PlayBoxTouchedEffectTextByState(JudgementState judgement);
    virtual TextScoreBonusEffect* SpawnTextScoreBonusEffect(TextScoreBonusEffect* effectTemplate);
    ObjectCache* GetTextEffectPool(engine::GameObject* effectObject);
    int GetScoreTouchedBonus(JudgementState judgement) const;
    void AddScore(int points);
    virtual void updateScore(int newScore);
    void OnUpdateAccuracy();
    int GetTopPercent() const;
    float GetPerfectPercent() const;
    int GetScoreBonusBySpeed() const;
    int GetScoreBonusByGameSpeed() const;
    // The text the judgement shows for a hit at `musicTime` of a note starting at `startTime`:
    // the signed offset in milliseconds cut to two decimals (positive = late), then "ms".
    std::string TimingText(float musicTime, float startTime) const;

    // --- health, misses, bot and auto play (GameControllerHealth.cpp) -------------------------
    void ResetHpReduceWhenMissNote(int difficulty);
    void ResetHPReduceWhenPressWrongNote(int difficulty);
    virtual void HandleTouchSuccessNote(BoxBase* box);
    virtual void HandleMissNote(BoxBase* /*box*/) {}
    void HandleEndTouchSuccessNote(BoxBase* /*box*/) {}
    virtual void MissNote(int lane, int damage, const std::string& noteTag);
    virtual void MissPressButton(int lane, bool isDownToUp);
    void ApplyMiss(int lane, int damage, const std::string& tag);
    void DecreaseHP(float amount, int floor);
    virtual bool IsUnDying() const;
    virtual void TruePressButton(bool opponent);
    void OnUpdateHealthBar();
    void LoadCustomCharacterHealthBar(CharacterBase* player, CharacterBase* opponent);
    void AutoPlay();
    void StopAutoPlay();
    void DisableTouchAndMissEvents();

    // --- sequences, pause, game over, results and navigation (GameControllerSequence.cpp) -----
    virtual void PlayStartAnimations();
    virtual engine::Routine PlayStartAnimationsRoutine();
    virtual void OnStartAnimationsDone();
    void DestroyStartAnimations();
    void ClearAnimationLists();
    engine::Routine PlayAnimationObjectRoutine(engine::GameObject* object);
    void startGame(int mode) override;
    engine::Routine StartGameRoutine(bool isPause);
    engine::Routine CountdownThenPlayRoutine(float wait, bool isPause);
    void EndSong();
    virtual engine::Routine PlayEndAnimationsRoutine();
    virtual engine::Routine PlayLoseAnimationsRoutine();
    void OnEndAdvertResult(bool shown);
    void OnEndAdvertClosed();
    virtual void OnEndAnimationsDone();
    // A running play or its count-in only; resume only from PAUSE.
    virtual void PauseGame();
    virtual void ResumeGame();
    bool IsCountingIn() const;
    virtual void ResumeMapAnimations();
    void PauseTutorial();
    void ResumeTutorial();
    void OnAudioOutputChanged(bool deviceWasChanged);
    virtual void PreGameOver();
    void PlayLoseSequence();
    virtual void ShowGameOver();
    void CheckAndShowRevivalPopup();
    virtual void gameOver();
    virtual void Revival(bool halfHealth);
    void ResumeGameAndGetReward();
    virtual void SkipAnimation();
    void ReloadScene() override;
    virtual void GoToWinResult();
    virtual void GoToResultScreen(PlayOutcome result);
    virtual void SaveResultToTransaction(PlayOutcome result);
    void FillPlayResultRecord();
    virtual void GiveCoinBonus(PlayOutcome result);
    virtual int GetCoinBonus(PlayOutcome result);
    virtual int GetDefaultCoinBonus(int difficulty) const;
    void GrantGachaItemBonus(PlayOutcome result);
    virtual void PushGameOverActivity();
    virtual void PushFinishedGameActivity();
    void RecordAndPushFinishedGameActivity();
    void OnMapDownloadFailed(const Song& song) override;
    void SendProgressionStartEvent();
    void SendProgressionCompleteEvent();
    void SendProgressionFailEvent();
    void ReplayLevel();
    virtual void NextLevel();
    void PreviousLevel();
    virtual void GoToHome();
    virtual engine::Routine GoToHomeRoutine();
    virtual void StartLoadNextLevel();
    void AllowActiveScene() override;
    engine::Routine ChangeLevelRoutine();
    void OnBtnNextClick();
    void OnBtnClearWeekClick();
#if STARCUE_DEV_TOOLS
    // --- developer operations (GameControllerDebug.cpp) ------------------------------------------
    virtual void DebugNextGame(int songIndex);
    void DebugFreePlayGame();
    void DebugShootingGame();
    void DebugNoteUpGame();
    void DebugTwoCroonerGame();
    void DebugLandscapeGame();
    static void DebugSkipTimeStatic(float seconds);
    void DebugGameOver() {}
    void DebugSwapCharacter();
    // Alternately a random cast and the stored one, then the scene again.
    void DebugChangeCharacter();
#endif

    // --- cosmetic steps of level loading (GameControllerLoading.cpp) --------------------------
    virtual engine::Routine LoadCountDownRoutine(MapData* map);
    virtual engine::Routine LoadPlayerCharacterRoutine(engine::GameObject* mapCharacter);
    virtual engine::Routine LoadGirlfriendCharacterRoutine(engine::GameObject* mapCharacter);
    virtual engine::Routine LoadOpponentCharacterRoutine(engine::GameObject* mapCharacter);
    virtual engine::Routine LoadNoteThemeRoutine();
    virtual engine::Routine LoadTouchEffectRoutine();
    virtual engine::Routine LoadSelectedHealthBarRoutine(MapData* map);
    virtual engine::Routine LoadComboTextRoutine(MapData* map);
    virtual engine::Routine PreloadMapVideosRoutine();

    void Reflect(engine::Reflector& r) override;

    // --- 1. scene references --------------------------------------------------------------------
    engine::Ref<engine::GameObject> boxsContainer;
    engine::Ref<engine::GameObject> boxSquareTemplate, boxSquareLongTemplate;
    engine::Ref<engine::GameObject> touchEffectTemplate;
    std::vector<engine::Ref<engine::Transform>> defaulBoxPos;  // lane origins, lane 0 first
    engine::Ref<engine::Camera> mainCamera, mapCamera;
    engine::Ref<engine::Transform> bottom1Transform, topTransform;
    engine::Ref<engine::Transform> tTapArea, tTapArea2;
    engine::Ref<engine::Transform> perfectArea;
    engine::Ref<engine::GameObject> gDefaultTapArea;
    engine::Ref<TextScoreBonusEffect> defaultTextScoreBonusEffect;
    std::vector<engine::Ref<ImageAnimate>> listTouchEffect, listNoteTargetEffect;
    engine::Ref<TapAreaController> tapAreaController, tapAreaController2;
    engine::Ref<engine::GameObject> background;
    engine::Ref<HealthBar> healthBar;
    engine::Ref<MusicTimeBar> timeBar;
    engine::Ref<engine::GameObject> gGameOver;
    engine::Ref<GameUI> gameUI;
    engine::Ref<MusicController> musicController;
    engine::Ref<engine::GameObject> skillContainer;
    bool isNoteDownToUp = false;
    bool isTwoCroonerMode = false;

    // --- 2. pools ---------------------------------------------------------------------------------
    // Pools keyed by text, kept in the order they were made (the hit tests walk them in it).
    class PoolTable {
    public:
        ObjectCache* Find(const std::string& key) const;
        ObjectCache& GetOrAdd(const std::string& key, ObjectCache::CreatedCallback onCreated = {});
        const std::vector<std::pair<std::string, std::unique_ptr<ObjectCache>>>& entries() const { return list; }

    private:
        std::vector<std::pair<std::string, std::unique_ptr<ObjectCache>>> list;
    };
    std::unique_ptr<ObjectCache> boxSquarePool, boxSquareLongPool;
    PoolTable specialBoxPoolHash;
    PoolTable touchEffectPoolHash;
    PoolTable textScoreBonusEffectPoolHash;

    GameState gameState = GameState::PREPARING;

    // --- 3. clock and feed --------------------------------------------------------------------
    float currentTimeMusic = 0.f;
    int timeWaitBeforStart = 4;
    float timeMoving = 1.f;
    float distanceMoving = 0.f;
    float movedTime = 0.f;
    float feedTime = 0.f;
    float timeToMusicStart = 0.f;
    float noteTimeDelay = 0.f;  // milliseconds
    int generatedNoteCount = 0;
    float lastOwnNoteStart = -10.f, lastOwnNoteEnd = -10.f;
    std::array<float, 4> laneLastStart{-10.f, -10.f, -10.f, -10.f};
    std::array<float, 4> laneLastLength{-10.f, -10.f, -10.f, -10.f};
    std::array<engine::Ref<BoxBase>, 4> laneLastBox;
    std::map<std::string, float> specialTagLastStart;
    engine::Ref<BoxBase> lastCreatedBox;
    float minTimeBetweenTwoNote = 0.f, minTimeBetweenTwoSpecialNote = 0.f;
    engine::Vector3 boxesContainerPosition;

    // --- 4. speed -------------------------------------------------------------------------------
    float boxSpeed = 6.25f;
    float baseBoxSpeed = 6.25f;
    float gameSpeed = 1.f;

    // --- 5. lines and layout ----------------------------------------------------------------------
    engine::Vector3 topLinePosition, bottomLinePosition;
    engine::Vector3 tTapAreaPosition, tTapArea2Position;
    float tapAreaPositionY = 0.f, perfectLinePositionY = 0.f;
    float screenScaleRatio = 1.f;
    float mainCameraSize = 0.f, mapCameraBaseSize = 0.f, mapBaseScale = 1.f, mapZoomFactor = 1.f;

    // --- 6. stage -----------------------------------------------------------------------------------
    engine::Ref<MapData> mapData;
    std::string selectedMapId;
    bool isUseCustomMap = false;
    std::string songID;
    bool isSongDataSwap = false;
    engine::Vector3 textEffectPosition;
    engine::Vector3 textEffectScale = engine::Vector3::one();
    engine::Ref<YoutubeVideoPlayer> currentVideoPlayer;

    // --- 7. camera focus ------------------------------------------------------------------------------
    engine::Ref<CharacterBase> focusedCharacter;
    float timeSinceFocusChange = 0.f;
    float focusSwitchInterval = 0.f;
    bool isFocusLocked = false;
    bool isFocusOnOpponent = true;
    float lastFocusChangeTime = 0.f;
    bool isFocusingObject = false;
    bool isFollowingObject = false;
    engine::Ref<engine::GameObject> focusObject;
    float focusObjectTime = -1.f;  // -1: until released
    float focusObjectElapsed = 0.f;
    engine::Vector3 focusBackgroundStart, focusObjectStart;
    bool isStartZoomDone = false;

    // --- 8. sequences -----------------------------------------------------------------------------------
    bool isLevelLoaded = false;
    bool isStartAnimationsDone = false;
    bool isGameStarted = false;
    std::vector<engine::Ref<engine::GameObject>> startAnimations;
    bool startAnimationsSet = false;  // startAnimations was given (the stage's list, or a download's)
    engine::RoutineHandle animationRoutine;
    std::vector<engine::Ref<engine::GameObject>> playingAnimations;
    std::function<void()> onAnimationsSkipped;
    engine::RoutineHandle countdownRoutine;
    engine::AsyncOperation nextSceneLoad;
    bool hasNextSceneLoad = false;
    bool isTutorialDialogShown = false;
    bool isCountDownLoaded = false;
    bool resultHandedOver = false;  // the result went to DataTransaction and the result scene
    bool startSequenceStarted = false;  // the start animations began (once per play)
    bool startSequenceDone = false;     // and ended
    bool isOutputRollbackPending = false;

    // --- 9. results -------------------------------------------------------------------------------------
    int score = 0;
    int combo = 0;
    int maxCombo = 0;  // the longest combo of the play
    int missCount = 0, perfectCount = 0, goodCount = 0, coolCount = 0, badCount = 0;
    int ownBoxPassCount = 0;
    int textEffectOrder = 120;
    std::shared_ptr<PlayResultRecord> playResultRecord;

    // --- 10. touch ----------------------------------------------------------------------------------------
    bool canTouchedNote = true;
    float safePositionY = 1000.f;
    std::vector<engine::Ref<engine::GameObject>> touchedBoxes;
    engine::Ref<engine::GameObject> touchedBoxObject;
    engine::Ref<BoxBase> lastHitBox;
    std::vector<engine::Ref<engine::BoxCollider2D>> preventTouchDownColliders, preventTouchUpColliders;
    bool isOpNoteSame = false;

    // --- 11. health -----------------------------------------------------------------------------------------
    float maxHealth = 0.f;
    float bfDamageReceivedRatio = 1.f;
    float damageReceivedWhenMissNote = 0.f;
    float damageReceivedWhenPressWrongNote = 0.f;
    float hpBonusByLongNoteRatio = 1.f;
    float undyingEndTime = 0.f;

    // --- 12. pause ------------------------------------------------------------------------------------------
    std::map<int, float> pausedAnimatorSpeeds;  // animator instance id -> speed before the first pause

    // Raised with the touched note, and with none for a miss or a wrong press.
    engine::Event<BoxBase*> onTouchBox;
    engine::Event<BoxBase*> onMissOrWrongTapBox;

protected:
    void PlayNoteFeedFrame();
    void RefreshBoxPositions();
    void ForEachBoxInUse(const std::function<void(BoxBase&)>& visit) const;
    void MoveContainerBy(float distance);  // along the travel direction: down for falling notes
    void TweenSpeedTo(float target, float duration);
    void PlayNextSong(const Song& song);
    void PlayLaneAnimation(int lane, bool isDownToUp, int kind);
    void OnLoseAnimationsDone();
    bool laneKeysBound = false;
    int bannerListener = -1;
    int audioOutputListener = -1;
};

}  // namespace starcue

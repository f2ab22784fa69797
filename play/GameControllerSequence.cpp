// The course of a play around the note loop: start animations and the count-in into PLAYING,
// the song's end and the result hand-off, pause and resume, the lose path and revival, and the
// scene changes of the play controller. A play hands its result over once.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/Services.h"
#include "engine/storage/Resources.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/AnalyticsEventHub.h"
#include "foundation/DataTransaction.h"
#include "foundation/DelayedAction.h"
#include "foundation/GameConfig.h"
#include "foundation/GameClock.h"
#include "foundation/Logger.h"
#include "foundation/OnlineServices.h"
#include "foundation/PrefsStore.h"
#include "foundation/ScreenServices.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/HealthBar.h"
#include "play/InGameAnimationControl.h"
#include "play/LevelController.h"
#include "play/PlayPorts.h"
#include "play/PlayResultRecord.h"
#include "play/PlayerHealth2.h"
#include "play/PlayServices.h"
#include "play/PreGameOverController.h"
#include "songs/AudioManager2.h"
#include "songs/BluetoothAudioProbe.h"
#include "songs/MapData.h"
#include "songs/MusicController.h"
#include "songs/YoutubeVideoPlayer.h"

namespace starcue {

namespace {

// Builds the key under which start, complete and fail events are reported, so the three match for
// one song. With currentSongId 7 it is the mode's name followed by "_song_index_7"; without a
// level controller a fixed free-play key stands in.
std::string ProgressionId() {
    const LevelController* level = LevelController::ins();
    if (!level) return "FreePlay_song_index_0";
    return ToString(level->gameMode) + "_song_index_" + std::to_string(level->currentSongId);
}

// Gets the control component or adds one, so callers can use the result without a null test. The
// component carries isPlayed, so the playing routine and SkipAnimation must both come through here
// to see the same flag. The object itself must not be null.
InGameAnimationControl* ControlOf(engine::GameObject* object) {
    auto* control = object->GetComponent<InGameAnimationControl>();
    return control ? control : object->AddComponent<InGameAnimationControl>();
}

// Without a level controller the answer is false, so callers then take the free-play branch.
bool IsStoryMode() {
    const LevelController* level = LevelController::ins();
    return level && level->IsStoryMode();
}

}  // namespace

// --- start animations ------------------------------------------------------------------------

void GameController::PlayStartAnimations() {
    // Once per play: a downloaded song's start template starts it before the stage exists, and
    // the stage's own list must not start it again.
    if (startSequenceStarted) return;
    // The map's list is taken over once. Before a map exists, startAnimations is used as it
    // already stands, which is how a start template can run early.
    if (mapData && startAnimationsSet) return;
    if (mapData) {
        startAnimations = mapData->listStartAnimation;
        startAnimationsSet = true;
    }
    // This empties the end and lose lists too, so EndSong and PlayLoseSequence later go straight
    // to their finishing handlers unless they add a dialog themselves.
    if (GameConfig::IS_SHOW_ANIMATION_START_END_IN_FREEPLAY == 0 && !IsStoryMode()) ClearAnimationLists();
    // An empty list leaves every flag as it was, so a later call with a filled list can still
    // start the sequence.
    if (startAnimations.empty()) return;
    startSequenceStarted = true;
    // Closes startGame until OnStartAnimationsDone opens it again; no count-in can begin under the
    // animations.
    isStartAnimationsDone = false;
    // SkipAnimation works on playingAnimations and animationRoutine, so both have to describe the
    // sequence that is running now.
    playingAnimations = startAnimations;
    animationRoutine = StartCoroutine(PlayStartAnimationsRoutine());
}

engine::Routine GameController::PlayStartAnimationsRoutine() {
    if (gameUI) gameUI->StartAnimation();
    // SkipAnimation stops this coroutine before it reaches its last line. The stored callback
    // gives the skip the same ending, and it has to be set before the first wait.
    onAnimationsSkipped = [this] { OnStartAnimationsDone(); };
    if (mapData && mapData->backgroundMusicStart) AudioManager2::Instance()->PlayBGMusicTemp(mapData->backgroundMusicStart.get(), false);
    // The loop runs over a copy because it is suspended between objects and DestroyStartAnimations
    // clears the member. Each entry is tested again when its turn comes.
    const std::vector<engine::Ref<engine::GameObject>> list = startAnimations;
    for (const auto& object : list) {
        if (object) co_await PlayAnimationObjectRoutine(object.get());
    }
    OnStartAnimationsDone();
}

// Only the lists are emptied; the objects they referred to are not destroyed here.
void GameController::ClearAnimationLists() {
    startAnimations.clear();
    if (!mapData) return;
    mapData->listEndAnimation.clear();
    mapData->listLoseAnimation.clear();
}

void GameController::DestroyStartAnimations() {
    for (const auto& object : startAnimations) {
        if (object) engine::Object::Destroy(object.get());
    }
    startAnimations.clear();
}

// Plays one object and returns when it is over. The first kind that fits decides: an animator in
// the object or its children, a dialogue box, an online video, then a video player. An object that
// has both an animator and a video is therefore timed by the animator's clip.
engine::Routine GameController::PlayAnimationObjectRoutine(engine::GameObject* object) {
    if (!object) co_return;
    InGameAnimationControl* control = ControlOf(object);
    if (control->isPlayed) co_return;
    // Marked before the first wait, so an object that is still playing already counts as played:
    // SkipAnimation then hides it instead of starting it again.
    control->isPlayed = true;
    // The raw pointer is good only up to the first wait. After that the object may have been
    // destroyed, so the code below a co_await asks this reference instead.
    const engine::Ref<engine::GameObject> target(object);
    if (auto* animator = object->GetComponentInChildren<engine::Animator>(true)) {
        object->SetActive(true);
        // A controller without clips shows nothing for no time; a standing state plays at speed 1.
        float length = 0.f;
        if (animator->runtimeAnimatorController) {
            const auto clips = animator->runtimeAnimatorController->animationClips();
            if (!clips.empty() && clips.front()) length = clips.front()->length();
        }
        const float speed = animator->GetCurrentAnimatorStateInfo(0).speed;
        // The clip's length is divided by the state's speed: a 3 second clip at speed 1.5 holds
        // the sequence for 2 seconds. At speed 0 or below the plain length is used, which avoids a
        // division by zero. Only the controller's first clip counts.
        co_await engine::WaitForSeconds(speed > 0.f ? length / speed : length);
        if (target) target->SetActive(false);
        co_return;
    }
    if (IDialogBoxes::Has(object)) {
        // The story dialogue of the chosen stage when one is in use, else of the song.
        const bool chosenStage = !selectedMapId.empty() && selectedMapId != "default-map" && mapData && mapData->isAllowChangeCharacter;
        // The id becomes part of the dialogue's path: "abc" gives "maps/abcDialogue".
        const std::string id = chosenStage ? selectedMapId : songID;
        // The flag is shared with the callback because the dialogue may report its end after this
        // coroutine is gone; a local bool would then be written through a dangling reference.
        auto ended = std::make_shared<bool>(false);
        object->SetActive(true);
        IDialogBoxes::Play(object, "maps/" + id + "Dialogue", [ended] { *ended = true; });
        // Named, not a temporary of the co_await: g++ 12 destroyed that temporary lambda twice
        // here, releasing `ended` once too often (heap corruption once the dialogue ended).
        engine::WaitUntil closed([ended, target] { return *ended || !target || !target->activeSelf(); });
        // Besides the callback, destroying or deactivating the object also ends the wait, so a
        // dialogue closed in another way does not hold up the sequence.
        co_await std::move(closed);
        co_return;
    }
    if (auto* online = object->GetComponent<YoutubeVideoPlayer>()) {
        const engine::Ref<YoutubeVideoPlayer> player(online);
        // Holds the online video for as long as it is the object being played; the normal end
        // below sets it back to null.
        currentVideoPlayer = online;
        object->SetActive(true);
        online->Preload();
        // A load error ends this wait as well. The video is then not played, and the sequence
        // moves on to the next object instead of waiting for good.
        engine::WaitUntil ready([player] { return !player || player->isYoutubeReadyToStart || player->isYoutubeLoadError; });
        co_await std::move(ready);  // named, as above
        if (player && !player->isYoutubeLoadError) {
            player->Play();
            // The length is read only after the player reported ready, and the wait covers the
            // whole video from its start.
            co_await engine::WaitForSeconds(player->GetLength());
        }
        if (player) player->Pause();
        if (target) target->SetActive(false);
        currentVideoPlayer = nullptr;
        co_return;
    }
    if (auto* video = object->GetComponent<engine::VideoPlayer>()) {
        const engine::Ref<engine::VideoPlayer> player(video);
        object->SetActive(true);
        // The camera is assigned before Play so that the first frames already have their target.
        video->targetCamera = mainCamera;
        video->Play();
        // One second is added to the length: a 10 second video is stopped and hidden after 11.
        co_await engine::WaitForSeconds(static_cast<float>(video->length()) + 1.f);
        if (player) player->Stop();
        if (target) target->SetActive(false);
        co_return;
    }
    // An object of no known kind costs only this log entry. It stays marked as played, and the
    // caller goes on with the next one.
    engine::Log::Error("Co animation null hoac khong hop le: " + object->name);
}

// Both the routine's own end and a skip lead here. The first call does the work and later ones
// return, so the count-in is not started twice.
void GameController::OnStartAnimationsDone() {
    if (startSequenceDone) return;
    startSequenceDone = true;
    AudioManager2::Instance()->StopBGM();
    // Has to come before startGame below, which returns at once while this is false.
    isStartAnimationsDone = true;
    DestroyStartAnimations();
    if (!isGameStarted) startGame(1);
}

// --- the count-in and play -------------------------------------------------------------------

void GameController::startGame(int mode) {
    // The mode decides two things. Mode 2 starts even when the music controller is missing or not
    // ready, and any mode above 0 also allows new notes to be generated. Mode 0, used after a
    // change of audio output, leaves note generation as it is.
    if (!isStartAnimationsDone) return;
    const bool canStart = musicController && musicController->CanStartGame();
    if (!canStart && mode != 2) return;
    // Set before the count-in runs: together with PREPARING and a loaded level this is what makes
    // IsCountingIn true, and so lets the count-in be paused.
    isGameStarted = true;
    if (mode > 0 && musicController) musicController->SetCanGenerateNextNote(true);
    StartCoroutine(StartGameRoutine(false));
}

// Starts the count-in at the end of the frame. A countdown that is still pending is stopped first,
// so a quick pause and resume cannot leave two of them each starting the music.
engine::Routine GameController::StartGameRoutine(bool isPause) {
    co_await engine::WaitForEndOfFrame{};
    if (countdownRoutine) StopCoroutine(countdownRoutine);
    // A fresh start waits the distance between timeMoving and 2 seconds, then timeMoving itself in
    // the countdown. With timeMoving 1.5 that is 0.5 + 1.5 = 2 seconds before the music; with 3 it
    // is 1 + 3 = 4. The absolute value keeps the wait from going negative. A resume waits a fixed
    // 2 seconds.
    const float wait = isPause ? 2.f : std::fabs(2.f - timeMoving);
    countdownRoutine = StartCoroutine(CountdownThenPlayRoutine(wait, isPause));
    if (gameUI) gameUI->StartGameCount();
    StartCameraZoomRoutine();
}

engine::Routine GameController::CountdownThenPlayRoutine(float wait, bool isPause) {
    co_await engine::WaitForSeconds(wait);
    // A pause during the wait ends this countdown for good; ResumeGame starts a new one rather
    // than continuing it.
    if (gameState == GameState::PAUSE) co_return;
    if (gameUI) gameUI->EndAnimation();
    co_await engine::WaitUntil([this] { return isLevelLoaded; });
    // The state changes before the music starts. A pause during the lead-in below is thus accepted
    // by PauseGame as a pause of a running play, and the check after the wait keeps the music
    // silent.
    gameState = GameState::PLAYING;
    if (isPause) {
        // On a resume only what timeToMusicStart still holds delays the music; at zero or below it
        // plays at once. A fresh start sets it to the whole lead-in, timeMoving.
        if (timeToMusicStart > 0.f) co_await engine::WaitForSeconds(timeToMusicStart);
    } else {
        timeToMusicStart = timeMoving;
        currentTimeMusic = static_cast<float>(timeWaitBeforStart);
        co_await engine::WaitForSeconds(timeMoving);
        if (gameState == GameState::PAUSE) co_return;
    }
    if (musicController) musicController->PlayMusic();
    ResumeMapAnimations();
    // The handle is dropped at the normal end, so the next StartGameRoutine has nothing to stop.
    countdownRoutine = {};
}

// --- the song's end --------------------------------------------------------------------------

void GameController::EndSong() {
    Logger::Log("Song end. Start bonus time");
    // Leaving PLAYING first shuts out PauseGame and PreGameOver, which both test the state: from
    // here the song can be neither paused nor lost.
    gameState = GameState::PRE_GAME_OVER;
    if (musicController) musicController->PauseMusic();
    if (LevelController* level = LevelController::ins()) {
        level->EndSong();
        // The flag is true for a finished song; gameOver and PreviousLevel pass false with their
        // score.
        level->AddScore(score, true);
    }
    FocusCharacter(nullptr);
    // Appends a dialog to the map's end list, so it plays after the map's own end animations and
    // through the same routine. It is created under the map's transform, and without a map or the
    // resource nothing is added.
    auto addDialog = [this](const char* path) {
        engine::GameObject* dialog = engine::Resources::Load<engine::GameObject>(path).get();
        if (!dialog || !mapData) return false;
        mapData->listEndAnimation.emplace_back(engine::Instantiate(*dialog, mapData->transform()));
        return true;
    };
    const LevelController* level = LevelController::ins();
    // The first tutorial play comes before the latency hint, so at most one of the two dialogs is
    // added. isTutorialDialogShown later sends the player home instead of to the result screen.
    if (PrefsStore::isTutorialFirstPlay) {
        addDialog("maps/TutorialWinDialogCanvas");
        PrefsStore::isTutorialFirstPlay = false;
        isTutorialDialogShown = true;
    } else if (GameConfig::ADJUST_LATENCY_ENABLE > 0 && !PrefsStore::IsLatencyDialogShown() &&
               BluetoothAudioProbe::IsBluetoothOutputConnected() && songID != Song::TutorialId && level &&
               level->CanShowRecommendAdjustLatencyAudioDialog()) {
        addDialog("maps/TutorialAdjustLatencyAudioCanvas");
        // Stored as soon as the dialog is queued, so this hint is offered once and not after every
        // song.
        PrefsStore::SetLatencyDialogShown(1);
    }
    // With nothing to play the finish runs directly, inside this call and without a coroutine.
    if (!mapData || mapData->listEndAnimation.empty()) {
        OnEndAnimationsDone();
        return;
    }
    // Despite its name this flag covers the end and lose sequences too: while it is false
    // startGame refuses to run.
    isStartAnimationsDone = false;
    playingAnimations = mapData->listEndAnimation;
    animationRoutine = StartCoroutine(PlayEndAnimationsRoutine());
}

engine::Routine GameController::PlayEndAnimationsRoutine() {
    IAdvertService::HideBanner(false);
    if (gameUI) gameUI->StartAnimation();
    // Set before the wait below, so a skip during that wait already finds the right finish.
    onAnimationsSkipped = [this] { OnEndAnimationsDone(); };
    FocusCharacter(nullptr);
    if (mapData && mapData->backgroundMusicEnd) AudioManager2::Instance()->PlayBGMusicTemp(mapData->backgroundMusicEnd.get(), false);
    co_await engine::WaitForSeconds(GameConfig::ANIM_TIME);
    const std::vector<engine::Ref<engine::GameObject>> list = playingAnimations;
    for (const auto& object : list) {
        if (object) co_await PlayAnimationObjectRoutine(object.get());
    }
    OnEndAnimationsDone();
}

// Same course as the end animations, but without music of its own, and both its normal end and a
// skip lead to OnLoseAnimationsDone.
engine::Routine GameController::PlayLoseAnimationsRoutine() {
    IAdvertService::HideBanner(false);
    if (gameUI) gameUI->StartAnimation();
    onAnimationsSkipped = [this] { OnLoseAnimationsDone(); };
    FocusCharacter(nullptr);
    co_await engine::WaitForSeconds(GameConfig::ANIM_TIME);
    const std::vector<engine::Ref<engine::GameObject>> list = playingAnimations;
    for (const auto& object : list) {
        if (object) co_await PlayAnimationObjectRoutine(object.get());
    }
    OnLoseAnimationsDone();
}

void GameController::OnEndAnimationsDone() {
    // Stops the music of the end animations before the song's instrumental takes its place on the
    // next lines.
    AudioManager2::Instance()->StopBGM();
    isStartAnimationsDone = true;
    if (mapData && mapData->musicInst) AudioManager2::Instance()->PlayBGMusicTemp(mapData->musicInst.get(), true);
    IActiveBoosts::ResetAll();
    IAdvertService::ShowBanner(false);
    // Story mode goes to the result without an advert between.
    if (IsStoryMode()) {
        GoToWinResult();
        return;
    }
    // The advert may answer when this controller no longer exists, so its callbacks hold a
    // reference they can test, not a bare this.
    const engine::Ref<GameController> self(this);
    IAdvertService::Interstitial(
        true,
        [self](bool shown) {
            if (self) self->OnEndAdvertResult(shown);
        },
        [self] {
            if (self) self->OnEndAdvertClosed();
        });
}

void GameController::OnEndAdvertResult(bool shown) {
    // An advert that was not shown has nothing to close, so the play goes on now. One that was
    // shown waits for OnEndAdvertClosed, and the guard in GoToResultScreen covers the case of both
    // arriving.
    if (!shown) GoToWinResult();
}

void GameController::OnEndAdvertClosed() { GoToWinResult(); }

// --- results ---------------------------------------------------------------------------------

void GameController::GoToWinResult() { GoToResultScreen(PlayOutcome::WIN); }

void GameController::GoToResultScreen(PlayOutcome result) {
    // One hand-over per play: an advert answering twice must not store the result again.
    if (resultHandedOver) return;
    resultHandedOver = true;
    // After a tutorial dialog no result is stored and no coins are given: this returns before
    // SaveResultToTransaction.
    if (isTutorialDialogShown) {
        SceneController::LoadScene(SCENE_HOME());
        return;
    }
    // Saved before the scene change, because DataTransaction is what carries the numbers out of
    // this controller.
    SaveResultToTransaction(result);
    SceneController::LoadScene(SCENE_GAME_RESULT());
}

// Copies the current counters into the record. It can run several times in one play, each time
// overwriting the last values. It does not touch isWin; callers that need it set it afterwards.
// Without a level controller the mode and week fields keep what they had.
void GameController::FillPlayResultRecord() {
    if (!playResultRecord) return;
    PlayResultRecord& record = *playResultRecord;
    const LevelController* level = LevelController::ins();
    if (level) {
        record.SetGameMode(level->gameMode);
        record.isClearWeek = level->IsClearWeek();
        record.isTryWeek = level->IsTryWeek();
    }
    record.missCount = missCount;
    record.accuracy = GetAccuracy();
    record.score = score;
    record.coolCount = coolCount;
    record.goodCount = goodCount;
    record.perfectCount = perfectCount;
    record.rating = GetTopPercent();
    record.SetDate(GameClock::Now());
}

void GameController::SaveResultToTransaction(PlayOutcome result) {
    FillPlayResultRecord();
    if (playResultRecord) playResultRecord->isWin = result == PlayOutcome::WIN;
    DataTransaction* transaction = DataTransaction::Instance();
    transaction->perfectCount = perfectCount;
    transaction->goodCount = goodCount;
    transaction->coolCount = coolCount;
    transaction->badCount = badCount;
    transaction->missCount = missCount;
    transaction->maxCombo = maxCombo;
    transaction->gameAccuracy = GetAccuracy();
    transaction->topPercent = GetTopPercent();
    // The transaction receives the same record that was just filled, so the record must be
    // complete, isWin included, before this point.
    transaction->matchRecorder = playResultRecord;
    transaction->ratingFC = GetRatingFC();
    transaction->gameResult = result;
    // Comes last and writes the reward fields of the same transaction: coins, multiplier and gacha
    // items.
    GiveCoinBonus(result);
}

void GameController::GiveCoinBonus(PlayOutcome result) {
    if (GameConfig::IS_COIN_SYSTEM_ENABLED == 0) return;
    DataTransaction* transaction = DataTransaction::Instance();
    const LevelController* level = LevelController::ins();
    // Bot play and practice earn nothing, and the return also passes over the gacha items.
    if (level && (level->isBotPlay || level->IsPracticeMode())) {
        transaction->coinBonus = 0;
        return;
    }
    // The amount is stored first and then paid out from that field, so the stored and the paid
    // number are the same.
    transaction->coinBonus = GetCoinBonus(result);
    PrefsStore::AddCoins(transaction->coinBonus);
    GrantGachaItemBonus(result);
}

// A win with a song bonus of 50 and a singer's multiplier of 2 gives 100, with xCoinTimes 2. A
// lost play starts from 0 and stays 0 whatever the multiplier. Note the side effect: xCoinTimes is
// reset to 1 and then set to the singer's value.
int GameController::GetCoinBonus(PlayOutcome result) {
    DataTransaction* transaction = DataTransaction::Instance();
    transaction->xCoinTimes = 1;
    int bonus = 0;
    const LevelController* level = LevelController::ins();
    if (result == PlayOutcome::WIN && level) {
        const Song* song = level->GetCurrentSong();
        bonus = song ? song->GetCoinBonus(level->gameDifficultMode) : -1;
        // Here -1 means that the song has no bonus of its own, or that there is no song. A bonus
        // of 0 is a real value and is kept.
        if (bonus == -1) bonus = GetDefaultCoinBonus(static_cast<int>(level->gameDifficultMode));
    }
    const CharacterBase* singer = mapData ? mapData->myPlayer.get() : nullptr;
    if (singer && singer->HasCharacterSlot()) {
        const int multiplier = singer->GetCoinMultiplier();
        transaction->xCoinTimes = multiplier;
        return bonus * multiplier;
    }
    return bonus;
}

// Difficulty 1 and any value not listed take the general amount.
int GameController::GetDefaultCoinBonus(int difficulty) const {
    switch (difficulty) {
        case 0: return GameConfig::NUM_COIN_BONUS_EACH_SONG_EASY;
        case 2: return GameConfig::NUM_COIN_BONUS_EACH_SONG_HARD;
        case 3: return GameConfig::NUM_COIN_BONUS_EACH_SONG_HELL;
        default: return GameConfig::NUM_COIN_BONUS_EACH_SONG;
    }
}

void GameController::GrantGachaItemBonus(PlayOutcome result) {
    DataTransaction* transaction = DataTransaction::Instance();
    // Cleared before the conditions are tested, so a lost play does not carry items left from an
    // earlier win.
    transaction->listGachaItemRewards.clear();
    const LevelController* level = LevelController::ins();
    // Items need a win, the gacha system switched on and a song index of at least 1; index 0 gives
    // none.
    if (result != PlayOutcome::WIN || GameConfig::GACHA_SYSTEM_ENABLE < 1 || !level || level->currentSongId < 1) return;
    if (IGachaItemBonus* gacha = ServicePort<IGachaItemBonus>::Get()) gacha->GrantItems(*transaction);
}

// Reports the play as lost whatever the record held before. This sets isWin on the shared record,
// and SaveResultToTransaction decides it anew at the hand-over.
void GameController::PushGameOverActivity() {
    FillPlayResultRecord();
    if (playResultRecord) playResultRecord->isWin = false;
    IPlayActivitySink::GameOver(playResultRecord);
}

// Sends the record as it stands. RecordAndPushFinishedGameActivity is the variant that refreshes
// the counters first.
void GameController::PushFinishedGameActivity() {
    engine::Log::Info("PushFinishedGameActivity: " + (playResultRecord ? playResultRecord->ToString() : std::string()));
    IPlayActivitySink::FinishedSong(playResultRecord);
}

void GameController::RecordAndPushFinishedGameActivity() {
    FillPlayResultRecord();
    PushFinishedGameActivity();
}

void GameController::OnMapDownloadFailed(const Song& song) {
    if (!ICommonPopup::Available()) {
        GoToHome();
    } else {
        // The loading screen is ended before the failure popup opens; without a popup service the
        // player is taken home instead.
        ISceneLoading::End();
        DownloadSongFailPopup(song);
    }
    AnalyticsEventHub::Instance().CustomGameEvents().OnDesignEvent("DownloadSongFail:" + song.id, 1);
    engine::Log::Error("Map is not found from downloaded asset " + song.id);
}

void GameController::SendProgressionStartEvent() { AnalyticsEventHub::Instance().CustomGameEvents().OnProgressionStart(ProgressionId()); }

void GameController::SendProgressionCompleteEvent() {
    AnalyticsEventHub::Instance().CustomGameEvents().OnProgressionComplete(ProgressionId(), score);
}

void GameController::SendProgressionFailEvent() { AnalyticsEventHub::Instance().CustomGameEvents().OnProgressionFail(ProgressionId(), score); }

// --- pause -----------------------------------------------------------------------------------

bool GameController::IsCountingIn() const {
    // PREPARING alone also holds before the count-in, so the two flags are needed to tell the
    // count-in from loading and the start animations.
    return gameState == GameState::PREPARING && isGameStarted && isLevelLoaded;
}

void GameController::PauseGame() {
    // Only a running play or its count-in can be paused: not the start animations, a lesson of
    // the tutorial, the song's end or a lost play.
    if (gameState != GameState::PLAYING && !IsCountingIn()) return;
    // Set first, as a countdown that is still waiting reads this state when it wakes and gives up.
    gameState = GameState::PAUSE;
    if (musicController) musicController->PauseMusic();
    if (!mapData) return;
    for (YoutubeVideoPlayer* video : mapData->gameObject()->GetComponentsInChildren<YoutubeVideoPlayer>(true)) {
        if (video->gameObject()->activeInHierarchy()) video->Pause();
    }
    for (engine::Animator* animator : mapData->gameObject()->GetComponentsInChildren<engine::Animator>(false)) {
        // try_emplace keeps a speed that is already stored. If the play is paused again during the
        // count-in of a resume, the animator still stands at 0; overwriting would replace its real
        // speed, say 1.2, with 0 and it would stay frozen.
        pausedAnimatorSpeeds.try_emplace(animator->GetInstanceID(), animator->speed);
        animator->speed = 0.f;
    }
}

void GameController::ResumeGame() {
    if (gameState != GameState::PAUSE) return;
    // Back to PREPARING, not PLAYING: the countdown sets PLAYING at its end, and until then
    // IsCountingIn allows another pause.
    gameState = GameState::PREPARING;
    // Once the notes have moved, the short resume count is used. With movedTime still 0 the play
    // has not got under way, so the full lead-in runs again.
    if (isGameStarted) StartCoroutine(StartGameRoutine(movedTime > 0.f));
    else startGame(1);
    IAdvertService::HideBanner(false);
}

// Runs at the end of every completed count-in, the first one included; then no speeds are stored
// and the animators are left alone.
void GameController::ResumeMapAnimations() {
    if (ServicePort<ILuckyItems>::Get() && IActiveBoosts::LuckyStarBoostPending()) {
        ServicePort<ILuckyItems>::Get()->GenerateLuckyStarItemBoost();
    }
    if (!mapData) return;
    for (YoutubeVideoPlayer* video : mapData->gameObject()->GetComponentsInChildren<YoutubeVideoPlayer>(false)) {
        // Only the first active video that was already playing is resumed; the loop then stops.
        if (video->isPlayed) {
            video->Play();
            break;
        }
    }
    // Each speed is given back once and forgotten: a later pause keeps the speed of that moment.
    for (engine::Animator* animator : mapData->gameObject()->GetComponentsInChildren<engine::Animator>(true)) {
        // The search includes inactive animators, so one that was switched off during the pause
        // gets its speed back too. Animators without an entry were not stopped by PauseGame and
        // are passed over.
        auto at = pausedAnimatorSpeeds.find(animator->GetInstanceID());
        if (at == pausedAnimatorSpeeds.end()) continue;
        animator->speed = at->second;
        pausedAnimatorSpeeds.erase(at);
    }
}

// A state of its own keeps a lesson apart from a player's pause: PauseGame and ResumeGame both
// ignore it. Only the music is stopped, and ResumeTutorial goes straight back to PLAYING without a
// count-in.
void GameController::PauseTutorial() {
    if (gameState != GameState::PLAYING) return;
    gameState = GameState::PAUSE_TUTORIAL;
    if (musicController) musicController->PauseMusic();
}

void GameController::ResumeTutorial() {
    if (gameState != GameState::PAUSE_TUTORIAL) return;
    gameState = GameState::PLAYING;
    if (musicController) musicController->PlayMusic();
}

void GameController::OnAudioOutputChanged(bool /*deviceWasChanged*/) {
    // Only a loaded play that is playing or paused has notes to roll back; a notice that comes
    // while the rollback is pending is the same change.
    if (!isLevelLoaded || (gameState != GameState::PLAYING && gameState != GameState::PAUSE) || isOutputRollbackPending) return;
    isOutputRollbackPending = true;
    // Leaving PLAYING keeps a death from being accepted while the rollback is pending.
    gameState = GameState::PREPARING;
    if (musicController) musicController->SetTimePlayMusic(musicController->currentTime);
    const engine::Ref<GameController> self(this);
    StartCoroutine(DelayedAction::WaitAndInvoke(0.5f, [self] {
        if (!self) return;
        self->isOutputRollbackPending = false;
        // Notes and container go back by the same time. With a rollback of 3 seconds and
        // timeMoving 1.5, movedTime falls by 4.5 and the container moves by -boxSpeed * 4.5, so
        // time and position still agree.
        const float back = GameConfig::TIME_MUSIC_ROLLBACK_AFTER_REVIVAL + self->timeMoving;
        self->movedTime -= back;
        self->MoveContainerBy(-self->boxSpeed * back);
        const float music = self->musicController ? self->musicController->GetCurrentTimePlay() : 0.f;
        // The end of the protection is given in music time, counted from the position after the
        // rollback, not from the clock.
        self->undyingEndTime = music + GameConfig::TIME_UNDYING_AFTER_REVIVAL;
        if (self->musicController) self->musicController->ChangeBPM(self->musicController->bpm);
    }));
    ICommonPopup::ShowPopup("", ITextTranslator::TextByEnglish("You have just changed audio device output, please wait a moment to continue"),
                            ITextTranslator::TextByEnglish("OK"), [self] {
                                ICommonPopup::HidePopup();
                                // Play goes on only when the player confirms. Mode 0 restarts the
                                // count-in without touching note generation.
                                if (self) self->startGame(0);
                            });
}

// --- the lose path and revival ---------------------------------------------------------------

void GameController::PreGameOver() {
    const LevelController* level = LevelController::ins();
    // The tutorial song cannot be lost in the two story modes; in other modes it can.
    if (level && songID == Song::TutorialId && (level->gameMode == GameMode::StoryMode || level->gameMode == GameMode::StoryModeNoteUp)) return;
    // A death happens in play: not twice, and not after the song ended (its end animations may
    // still take health) or while the play is paused.
    if (gameState != GameState::PLAYING) return;
    // Set before anything else, so further deaths reported in the same moment fail the state test
    // above and the fail event goes out once.
    gameState = GameState::GAME_OVER;
    if (musicController) musicController->PauseMusic();
    SendProgressionFailEvent();
    engine::Services::haptics().Play(engine::HapticPattern::Failure);
    PreGameOverController* preGameOver = PreGameOverController::Instance();
    // Without this controller there is no step in between, and the lose animations start at once.
    if (!preGameOver) {
        PlayLoseSequence();
        return;
    }
    const engine::Ref<GameController> self(this);
    StartCoroutine(DelayedAction::WaitAndInvoke(engine::Time::deltaTime(), [self] {
        // Fetched again rather than captured, because it may have gone during the delay. The lose
        // sequence then still runs, so the play cannot hang between death and result.
        PreGameOverController* controller = PreGameOverController::Instance();
        if (!self) return;
        if (!controller) {
            self->PlayLoseSequence();
            return;
        }
        // The controller takes over here; the play continues when it calls back.
        controller->PreGameOver([self] {
            if (self) self->PlayLoseSequence();
        });
    }));
}

void GameController::PlayLoseSequence() {
    // Brings the bar up to date before the lose animations begin.
    if (healthBar) healthBar->UpdateBar(false);
    if (PrefsStore::isTutorialFirstPlay && mapData) {
        if (engine::GameObject* dialog = engine::Resources::Load<engine::GameObject>("maps/TutorialLoseDialogCanvas").get()) {
            mapData->listLoseAnimation.emplace_back(engine::Instantiate(*dialog, mapData->transform()));
        }
        // Cleared even when the dialog could not be loaded: the first tutorial play is over either
        // way, and the player goes home after it.
        PrefsStore::isTutorialFirstPlay = false;
        isTutorialDialogShown = true;
    }
    if (!mapData || mapData->listLoseAnimation.empty()) {
        OnLoseAnimationsDone();
        return;
    }
    // Blocks startGame while the lose animations run; OnLoseAnimationsDone lifts it.
    isStartAnimationsDone = false;
    playingAnimations = mapData->listLoseAnimation;
    animationRoutine = StartCoroutine(PlayLoseAnimationsRoutine());
}

void GameController::OnLoseAnimationsDone() {
    AudioManager2::Instance()->StopBGM();
    isStartAnimationsDone = true;
    // A lost first tutorial play goes home and is offered neither a revival nor a result.
    if (isTutorialDialogShown) SceneController::LoadScene(SCENE_HOME());
    else ShowGameOver();
}

void GameController::ShowGameOver() {
    Logger::Log("GameOver");
    gameState = GameState::GAME_OVER;
    FocusCharacter(nullptr);
    // With a game UI its own screen comes first, with the map's custom animation if it has one;
    // without a UI the choice between revival and defeat is made directly.
    if (gameUI) gameUI->ShowGameOverScreen(mapData ? mapData->animCustomGameOver.get() : nullptr);
    else CheckAndShowRevivalPopup();
    IAdvertService::ShowBanner(false);
}

void GameController::CheckAndShowRevivalPopup() {
    const LevelController* level = LevelController::ins();
    // Practice mode has no limit on revivals. Elsewhere, with a limit of 2, the offer is made
    // while numRevival is 0 or 1. Without a level controller there is no offer.
    const bool offer = level && (level->IsPracticeMode() || level->numRevival < GameConfig::NUMBER_REVIVAL_TIME);
    // Without a revival panel in the scene there is nothing to offer: the play ends as lost.
    if (offer && gameUI && gameUI->HasReplayScreen()) gameUI->ShowReplayScreen();
    else gameOver();
}

// The final defeat, reached when no revival is offered. Boosts are reset here and not at the
// moment of death, so a revived play keeps them.
void GameController::gameOver() {
    if (LevelController* level = LevelController::ins()) level->AddScore(score, false);
    IActiveBoosts::ResetAll();
    GoToResultScreen(PlayOutcome::LOSE);
}

void GameController::Revival(bool halfHealth) {
    // Counted when the revival happens, not when it is offered; CheckAndShowRevivalPopup compares
    // this number with the limit.
    if (LevelController* level = LevelController::ins()) ++level->numRevival;
    if (PreGameOverController* preGameOver = PreGameOverController::Instance()) preGameOver->ResetCause();
    if (healthBar) healthBar->SetPlayerHealth(halfHealth ? healthBar->MAX_HEALTH * 0.5f : healthBar->MAX_HEALTH);
    if (PlayerHealth2* second = PlayerHealth2::ins()) second->RecoverFull();
    // Takes the music back from where it stood: at 60 seconds with a rollback of 3 it is set to
    // 57.
    if (musicController) musicController->SetTimePlayMusic(musicController->GetCurrentTimePlay() - GameConfig::TIME_MUSIC_ROLLBACK_AFTER_REVIVAL);
    const engine::Ref<GameController> self(this);
    StartCoroutine(DelayedAction::WaitAndInvoke(0.5f, [self] {
        // The rest of the rollback and the restart follow half a second after the music was
        // repositioned, and only if the controller still exists.
        if (self) self->RollbackAndRestart();
    }));
}

// Takes the same way back as Revival, but gives a lucky star boost and neither refills health nor
// counts as a revival.
void GameController::ResumeGameAndGetReward() {
    gameState = GameState::PREPARING;
    if (ILuckyItems* lucky = ServicePort<ILuckyItems>::Get()) lucky->GenerateLuckyStarItemBoost();
    if (musicController) musicController->SetTimePlayMusic(musicController->GetCurrentTimePlay() - GameConfig::TIME_MUSIC_ROLLBACK_AFTER_REVIVAL);
    const engine::Ref<GameController> self(this);
    StartCoroutine(DelayedAction::WaitAndInvoke(0.5f, [self] {
        if (self) self->RollbackAndRestart();
    }));
}

void GameController::SkipAnimation() {
    // Nothing is skipped when no sequence is running, so a late press does not fire an old finish
    // callback.
    if (!animationRoutine.IsRunning()) return;
    for (const auto& object : playingAnimations) {
        if (!object) continue;
        InGameAnimationControl* control = ControlOf(object.get());
        if (control->isPlayed) continue;
        // Marks objects as played up to the first one that may not be ignored. Suppose A is
        // playing, B can be ignored, C cannot and D can: B is marked, the loop stops at C, and
        // both C and D are still played.
        if (!control->canIgnore) break;
        control->isPlayed = true;
    }
    // The old routine must be stopped before the new one starts, or both would walk through the
    // same objects.
    StopCoroutine(animationRoutine);
    const std::vector<engine::Ref<engine::GameObject>> list = playingAnimations;
    // The controller and the list are passed as parameters, not captured: a coroutine keeps its
    // parameters, while the captures would go with the temporary lambda at its first suspension.
    // The new handle is stored in animationRoutine, so what remains can be skipped again.
    animationRoutine = StartCoroutine([](engine::Ref<GameController> self, std::vector<engine::Ref<engine::GameObject>> objects)
                                          -> engine::Routine {
        for (const auto& object : objects) {
            if (!self || !object) continue;
            // Objects already shown or marked above are only hidden; the rest play in their usual
            // order.
            if (ControlOf(object.get())->isPlayed) object->SetActive(false);
            else co_await self->PlayAnimationObjectRoutine(object.get());
        }
        if (!self) co_return;
        if (self->gameUI) self->gameUI->EndAnimation();
        // Whichever sequence was running left its own finish here, so one skip routine serves
        // start, end and lose animations.
        if (self->onAnimationsSkipped) self->onAnimationsSkipped();
    }(engine::Ref<GameController>(this), list));
}

void GameController::ReloadScene() {
    AudioManager2::Instance()->StopBGM();
    engine::SceneManager::LoadScene(SceneToLoad(LevelController::GetSceneGameName()));
}

// --- navigation ------------------------------------------------------------------------------

void GameController::StartLoadNextLevel() {
    // The scene is loaded in the background once; further calls return here, so the running load
    // is not replaced.
    if (hasNextSceneLoad) return;
    hasNextSceneLoad = true;
    const std::string scene = SceneToLoad(LevelController::GetSceneGameName());
    SetScreenOrientation(scene);
    nextSceneLoad = engine::SceneManager::LoadSceneAsync(scene);
    // Holds the loaded scene back until AllowActiveScene, so that it does not appear while the
    // advert is still open.
    nextSceneLoad.SetAllowSceneActivation(false);
}

void GameController::AllowActiveScene() {
    if (hasNextSceneLoad) {
        nextSceneLoad.AllowActivation();
        return;
    }
    // When this controller did not begin a load itself, the permission is passed on to
    // SceneController.
    SceneController::AllowActiveScene();
}

engine::Routine GameController::ChangeLevelRoutine() {
    ISceneLoading::Start();
    co_await engine::WaitForSeconds(GameConfig::ANIM_TIME);
    AudioManager2::Instance()->StopBGM();
    const engine::Ref<GameController> self(this);
    // The advert has two callbacks, and both copies of letIn share this one flag, so the scene is
    // let in once even if both report.
    auto once = std::make_shared<bool>(false);
    auto letIn = [self, once] {
        if (*once || !self) return;
        *once = true;
        self->AllowActiveScene();
    };
    IAdvertService::Interstitial(
        true,
        [letIn](bool shown) {
            if (!shown) letIn();
        },
        letIn);
}

void GameController::ReplayLevel() {
    gameState = GameState::PRE_GAME_OVER;
    LevelController* level = LevelController::ins();
    // The background load starts only after the level agreed to the replay; otherwise the player
    // goes home.
    if (level && level->ReplaySong()) {
        StartLoadNextLevel();
        StartCoroutine(ChangeLevelRoutine());
    } else {
        GoToHome();
    }
}

void GameController::NextLevel() {
    gameState = GameState::PRE_GAME_OVER;
    // Sent before NextSong is asked, because the event's key is built from the level's current
    // song and has to name the one just finished.
    SendProgressionCompleteEvent();
    LevelController* level = LevelController::ins();
    const Song* next = level ? level->NextSong() : nullptr;
    AudioManager2::Instance()->PlaySFX("confirmMenu", "");
    if (!next) {
        GoToHome();
        return;
    }
    PlayNextSong(*next);
}

void GameController::PlayNextSong(const Song& next) {
    LevelController* level = LevelController::ins();
    if (!level) return;
    // Works on a copy, so the song stays the same whatever the level does with its own data while
    // mode and unlock state change below.
    const Song song = next;
    // When the next song is not unlocked for the note-up mode, play falls back to plain free play.
    // This has to come before the unlock is stored, which files it under the level's current mode.
    if (level->gameMode == GameMode::FreePlayNoteUp && !song.IsNoteUpUnlocked(GameMode::FreePlay)) level->SetGameMode(GameMode::FreePlay);
    if (level->CanUnlockSong()) PrefsStore::SetSongUnlock(level->gameMode, song.id, 1);
    if (level->IsStoryMode()) StartCoroutine(PlaySongAndActivateRoutine(song, level->gameMode, level->gameDifficultMode, level->IsTryWeek()));
    else StartCoroutine(PlaySongRoutine(song, level->gameMode, level->gameDifficultMode, false, true));
}

void GameController::OnBtnNextClick() {
    const LevelController* level = LevelController::ins();
    // The week-clear screen comes first when a week was finished; its own button then leads on to
    // NextLevel through OnBtnClearWeekClick.
    if (level && level->IsClearWeek() && gameUI) gameUI->ShowWeekClearScreen();
    else NextLevel();
}

void GameController::OnBtnClearWeekClick() {
    // The week is closed before the next song is chosen.
    if (LevelController* level = LevelController::ins()) level->ClearWeek();
    NextLevel();
}

void GameController::PreviousLevel() {
    StartLoadNextLevel();
    gameState = GameState::PRE_GAME_OVER;
    LevelController* level = LevelController::ins();
    // The score is handed over before PreviousSong is called, while the level still stands at the
    // song it belongs to.
    if (level) level->AddScore(score, false);
    if (level && level->PreviousSong()) StartCoroutine(ChangeLevelRoutine());
    else GoToHome();
}

void GameController::GoToHome() {
    AudioManager2::Instance()->StopBGM();
    ISceneLoading::Start();
    IAdvertService::ShowBanner(false);
    StartCoroutine(GoToHomeRoutine());
}

engine::Routine GameController::GoToHomeRoutine() {
    co_await engine::WaitForSeconds(GameConfig::ANIM_TIME);
    const LevelController* level = LevelController::ins();
    // Each later line overrides the one before: level select by default, mode select for the two
    // story modes, and an event's own scene above both.
    std::string scene = SCENE_LEVEL_SELECT();
    if (level && (level->gameMode == GameMode::StoryMode || level->gameMode == GameMode::StoryModeNoteUp)) scene = SCENE_MODE_SELECT();
    if (level && !level->eventId.empty()) scene = level->eventId;
    const std::string target = SceneToLoad(scene);
    auto once = std::make_shared<bool>(false);
    // Holds only the target and the flag, not the controller, so leaving works even if this object
    // is gone when the advert closes. The shared flag keeps the change to one.
    auto leave = [target, once] {
        if (*once) return;
        *once = true;
        ChangeScene(target);
    };
    IAdvertService::Interstitial(
        true,
        [leave](bool shown) {
            if (!shown) leave();
        },
        leave);
}

#if STARCUE_DEV_TOOLS
// Jumps to a song by its index. Unlike NextLevel it sends no completion event; an index without a
// song leads home.
void GameController::DebugNextGame(int songIndex) {
    gameState = GameState::PRE_GAME_OVER;
    LevelController* level = LevelController::ins();
    const Song* next = level ? level->GetSongByIndex(songIndex) : nullptr;
    AudioManager2::Instance()->PlaySFX("confirmMenu", "");
    if (!next) {
        GoToHome();
        return;
    }
    PlayNextSong(*next);
}
#endif

}  // namespace starcue

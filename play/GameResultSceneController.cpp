/*
 * Shows the result of a finished play and takes the player onward: to the next song, back to a
 * menu, or into a replay. The exits share the isLeaving latch, so the first one taken blocks the
 * others, and each passes through AdvertGate before the scene changes. A replay also loads the
 * game scene early with its activation held back, so StartLoadNextLevel has to run before
 * AllowActiveScene releases it. After a lost play, a pressed replay may stop at a boost offer
 * first.
 */
#include "play/GameResultSceneController.h"

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "foundation/CommonUtils.h"
#include "foundation/DataTransaction.h"
#include "foundation/FeatureId.h"
#include "foundation/DelayedAction.h"
#include "foundation/GameConfig.h"
#include "foundation/OnlineServices.h"
#include "foundation/PrefsStore.h"
#include "foundation/ScreenServices.h"
#include "foundation/SingletonSlot.h"
#include "play/GameOverController.h"
#include "play/LevelController.h"
#include "play/CosmeticChoices.h"
#include "play/PlayPorts.h"
#include "play/PlayServices.h"
#include "songs/AudioManager2.h"

namespace starcue {

namespace {

bool IsCharacterTest(GameMode mode) { return mode == GameMode::CharacterTest || mode == GameMode::CharacterTestV2; }

bool IsLandscape(GameMode mode) { return mode == GameMode::FreePlayLandscape || mode == GameMode::FreePlayNoteUpLandscape; }

}  // namespace

GameResultSceneController* GameResultSceneController::ins() {
    return singleton_detail::InstanceOf<GameResultSceneController>().get();
}

void GameResultSceneController::Awake() {
    SceneController::Awake();
    singleton_detail::InstanceOf<GameResultSceneController>() = this;
}

void GameResultSceneController::OnDestroy() {
    auto& slot = singleton_detail::InstanceOf<GameResultSceneController>();
    // The slot is cleared only if it still holds this object: when a newer instance has already
    // taken it in Awake, that one stays reachable through ins().
    if (slot.get() == this) slot.Reset();
}

void GameResultSceneController::Start() {
    SceneController::Start();
    ISceneLoading::End();
    ShowResultAndPushActivity();
}

// --- showing -----------------------------------------------------------------------------------

void GameResultSceneController::ShowResultAndPushActivity() {
    const DataTransaction& result = *DataTransaction::Instance();
    ShowResultScreen();
    if (result.IsWin()) IPlayActivitySink::FinishedSong(result.matchRecorder);
    else IPlayActivitySink::GameOver(result.matchRecorder);
}

void GameResultSceneController::ShowResultScreen() {
    if (gGameResult) gGameResult->SetActive(true);
}

void GameResultSceneController::ShowGameOverScreen(engine::Animator* animator) {
    if (!gGameOver) return;
    if (animator) {
        // The panel keeps the animator so that the replay, home and next-button paths can fire its
        // Confirm trigger later. A null animator leaves the panel's present one in place.
        if (auto* panel = gGameOver->GetComponent<GameOverController>()) panel->animator = animator;
        animator->gameObject()->SetActive(true);
    }
    gGameOver->SetActive(true);
}

void GameResultSceneController::ShowWeekClearScreen() {
    const LevelController* level = LevelController::ins();
    // The seasonal panel needs a character still to unlock by advert, which only the cosmetics
    // know; without that knowledge the usual panel shows.
    const bool xmas = GameConfig::EVENT_XMAS > 0 && gWeekClearXmas && level && level->currentWeek > 0 &&
                      ICosmeticChoices::Current() && ICosmeticChoices::Current()->HasAdUnlockableResource();
    engine::GameObject* panel = xmas ? gWeekClearXmas.get() : gWeekClear.get();
    if (panel) panel->SetActive(true);
    if (gGameResult) gGameResult->SetActive(false);
}

bool GameResultSceneController::ShowBoostItemAutoUse(BoostKind kind) {
    engine::GameObject* offer = nullptr;
    switch (kind) {
        case BoostKind::LuckyStar: offer = itemLuckyStarBoostUseAutoPopup.get(); break;
        case BoostKind::GhostTap: offer = itemGhostTappingBoostUseAutoPopup.get(); break;
        case BoostKind::Health: offer = itemBoostUseAutoPopup.get(); break;
    }
    if (!offer) return false;
    offer->SetActive(true);
    return true;
}

// --- buttons -----------------------------------------------------------------------------------

bool GameResultSceneController::TakeLeave() {
    // A one-way latch: the first caller gets true, and nothing here sets it back, so a later press
    // on another exit gets false.
    if (isLeaving) return false;
    isLeaving = true;
    return true;
}

void GameResultSceneController::OnBtnNextClick() {
    const LevelController* level = LevelController::ins();
    // Opening the week panel leaves the latch free, because that panel's button must still take it
    // in OnBtnClearWeekClick.
    if (level && level->IsClearWeek()) ShowWeekClearScreen();
    else NextLevel();
}

void GameResultSceneController::OnBtnClearWeekClick() {
    // The week's coins are given once, whatever presses the button again.
    if (!TakeLeave()) return;
    if (LevelController* level = LevelController::ins()) level->ClearWeek();
    // GoToNextSong is called directly, since NextLevel would try the latch again, find it taken
    // and do nothing.
    GoToNextSong();
}

bool GameResultSceneController::ReserveReplay() {
    if (isLeaving) return false;
    isLeaving = true;
    // Beyond the latch, this marks the exit as a replay, which lets ReplayLevel through later and
    // permits a boost offer after a loss.
    isReplayPress = true;
    return true;
}

void GameResultSceneController::OnBtnReplayClick() {
    if (!ReserveReplay()) return;
    StartCoroutine(ReplayRoutine());
}

void GameResultSceneController::OnBtnHomeClick() {
    if (!TakeLeave()) return;
    StartCoroutine(GoHomeRoutine());
}

engine::Routine GameResultSceneController::ReplayRoutine() {
    AudioManager2::Instance()->StopBGM();
    AudioManager2::Instance()->PlaySFX("gameOverEnd", "");
    if (gGameOver) {
        auto* panel = gGameOver->GetComponent<GameOverController>();
        if (panel && panel->animator) panel->animator->SetTrigger("Confirm");
    }
    // Loading starts before the wait so the two overlap; the second call, inside ReplayLevel, then
    // returns at hasSceneLoad.
    StartLoadNextLevel();
    co_await engine::WaitForSeconds(GameConfig::ANIM_TIME);
    ReplayLevel();
}

// --- ways out ----------------------------------------------------------------------------------

void GameResultSceneController::AdvertGate(bool isMain, std::function<void()> then) {
    // Both callbacks hold copies of go that share one flag on the heap, so the continuation runs
    // at most once even if both fire. With shown true the first callback does nothing and the
    // continuation waits for the second.
    auto once = std::make_shared<bool>(false);
    auto go = [once, then = std::move(then)] {
        if (*once) return;
        *once = true;
        then();
    };
    IAdvertService::Interstitial(
        isMain,
        [go](bool shown) {
            if (!shown) go();
        },
        go);
}

void GameResultSceneController::NextLevel() {
    if (!TakeLeave()) return;
    GoToNextSong();
}

void GameResultSceneController::GoToNextSong() {
    AudioManager2::Instance()->PlaySFX("confirmMenu", "");
    LevelController* level = LevelController::ins();
    if (!level || IsCharacterTest(level->gameMode)) {
        StartCoroutine(GoHomeRoutine());
        return;
    }
    const Song* found = level->NextSong();
    if (!found) {
        StartCoroutine(GoHomeRoutine());
        return;
    }
    // Copied because the continuation may run after an advert, when the pointer from NextSong may
    // no longer be good.
    const Song next = *found;
    // The mode is changed before the gate because the continuation reads gameMode afresh: a next
    // song still locked in FreePlayNoteUp is therefore started in FreePlay.
    if (level->gameMode == GameMode::FreePlayNoteUp && !next.IsNoteUpUnlocked(GameMode::FreePlay)) {
        level->SetGameMode(GameMode::FreePlay);
    }
    // A song reached in the story is open in free play too.
    if (level->CanUnlockSong()) PrefsStore::SetSongUnlock(GameMode::FreePlay, next.id, 1);
    const engine::Ref<GameResultSceneController> self(this);
    AdvertGate(level->IsStoryMode(), [self, next] {
        LevelController* state = LevelController::ins();
        if (!self || !state) return;
        if (state->IsStoryMode()) {
            self->StartCoroutine(self->PlaySongAndActivateRoutine(next, state->gameMode, state->gameDifficultMode, state->IsTryWeek()));
        } else {
            self->StartCoroutine(self->PlaySongRoutine(next, state->gameMode, state->gameDifficultMode, false, true));
        }
    });
}

// More than a lookup: it picks a scene by mode, may clear the level's event id, and then lets an
// id that is not the default replace the choice. In FreePlay, for example, such an id wins over
// the level select scene.
std::string GameResultSceneController::HomeSceneName() {
    using S = SceneController;
    LevelController* level = LevelController::ins();
    if (!level) return S::SCENE_MODE_SELECT();
    std::string scene;
    switch (level->gameMode) {
        case GameMode::FreePlay:
        case GameMode::FreePlayNoteUp: scene = S::SCENE_LEVEL_SELECT(); break;
        case GameMode::LeaplineFreePlay: scene = S::SCENE_LEVEL_SELECT_LEAPLINE(); break;
        case GameMode::FreePlayShottingGame: scene = S::SCENE_LEVEL_SELECT_SHOTTING_GAME(); break;
        case GameMode::CharacterTest: scene = S::SCENE_LEVEL_SELECT_CHARACTER_TEST(); break;
        case GameMode::TwoCrooner: scene = S::SCENE_LEVEL_SELECT_TWO_CROONER(); break;
        case GameMode::CharacterTestV2: scene = S::SCENE_LEVEL_SELECT_CHARACTER_TEST_V2(); break;
        default: scene = S::SCENE_MODE_SELECT(); break;
    }
    // These five modes lose their event id before it is tested below, and the change stays in the
    // LevelController after the call. Food has no case in the switch above, so its scene is mode
    // select.
    switch (level->gameMode) {
        case GameMode::LeaplineFreePlay:
        case GameMode::FreePlayShottingGame:
        case GameMode::CharacterTest:
        case GameMode::Food:
        case GameMode::CharacterTestV2: level->eventId.clear(); break;
        default: break;
    }
    if (!level->IsDefaultEventID()) scene = level->eventId;
    return scene;
}

engine::Routine GameResultSceneController::GoHomeRoutine() {
    AudioManager2::Instance()->StopBGM();
    AudioManager2::Instance()->PlaySFX("gameOverEnd", "");
    if (gGameOver) {
        auto* panel = gGameOver->GetComponent<GameOverController>();
        if (panel && panel->animator) panel->animator->SetTrigger("Confirm");
    }
    co_await engine::WaitForSeconds(GameConfig::ANIM_TIME);
    // The name is worked out before the gate and captured by value, so the continuation needs
    // neither this controller nor the level.
    const std::string target = SceneToLoad(HomeSceneName());
    const LevelController* level = LevelController::ins();
    AdvertGate(level && level->IsStoryMode(), [target] { ChangeScene(target); });
}

void GameResultSceneController::ReplayLevel() {
    // A replay that was reserved goes on; otherwise it is a way out like the others.
    if (isReplayStarted || (isLeaving && !isReplayPress)) return;
    isLeaving = true;
    isReplayStarted = true;
    StartLoadNextLevel();  // the game scene loads behind the advert gate
    LevelController* level = LevelController::ins();
    if (level && level->ReplaySong()) StartCoroutine(ChangeLevelRoutine());
    else StartCoroutine(GoHomeRoutine());
}

engine::Routine GameResultSceneController::ChangeLevelRoutine() {
    ISceneLoading::Start();
    co_await engine::WaitForSeconds(GameConfig::ANIM_TIME);
    AudioManager2::Instance()->StopBGM();
    const LevelController* level = LevelController::ins();
    const engine::Ref<GameResultSceneController> self(this);
    AdvertGate(level && level->IsStoryMode(), [self] {
        if (self) self->NextLevelCorFinish();
    });
}

void GameResultSceneController::NextLevelCorFinish() {
    const LevelController* level = LevelController::ins();
    // Offers need a lost play, a reserved replay and a LevelController; otherwise the loaded scene
    // is let in at once.
    if (!DataTransaction::Instance()->IsWin() && isReplayPress && level) {
        // A boost that could help the next try, among those the scene can offer.
        std::vector<BoostKind> offers;
        if (!IActiveBoosts::HealthBoost()) offers.push_back(BoostKind::Health);
        if (level->HasGhostTappingItem() && !IActiveBoosts::GhostTapBoost()) offers.push_back(BoostKind::GhostTap);
        if (level->HasLuckyStarBoostItem(IRemoteConfig::RemoteInt(CommonUtils::EnumDescription(FeatureId::LUCKY_STAR_BOOST_ITEM), 1)) && !IActiveBoosts::LuckyStarBoost()) {
            offers.push_back(BoostKind::LuckyStar);
        }
        // An offer the scene does not have would leave the player with nothing to press.
        std::erase_if(offers, [this](BoostKind kind) {
            switch (kind) {
                case BoostKind::Health: return !itemBoostUseAutoPopup;
                case BoostKind::GhostTap: return !itemGhostTappingBoostUseAutoPopup;
                case BoostKind::LuckyStar: return !itemLuckyStarBoostUseAutoPopup;
            }
            return true;
        });
        if (!offers.empty()) {
            // One offer is drawn at random, and the index must stay below the list's size. With
            // the health boost already active, a usable ghost tap offer and no lucky star item,
            // the list has one entry and 0 is the only valid index.
            const BoostKind kind = offers[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(offers.size())))];
            ISceneLoading::End();
            ShowBoostItemAutoUse(kind);
            return;  // the offer lets the scene in (AllowActiveScene) once it is answered
        }
    }
    AllowActiveScene();
}

void GameResultSceneController::StartLoadNextLevel() {
    // Only the first call loads. The scene name is fixed at that moment, so a game mode changed
    // later does not alter which scene opens.
    if (hasSceneLoad) return;
    hasSceneLoad = true;
    nextSceneName = SceneToLoad(LevelController::GetSceneGameName());
    SetScreenOrientation(nextSceneName);
    sceneLoadOperation = engine::SceneManager::LoadSceneAsync(nextSceneName);
    // Loading may finish at any time; without this hold the scene could open before the wait, the
    // advert or the boost offer is over.
    sceneLoadOperation.SetAllowSceneActivation(false);
}

void GameResultSceneController::AllowActiveScene() {
    const LevelController* level = LevelController::ins();
    // Landscape modes set the orientation again and keep the loading screen up for one second
    // before the switch; other modes release the scene at once. If this controller is gone when
    // the second ends, the callback does nothing.
    if (level && IsLandscape(level->gameMode)) {
        SetScreenOrientation(nextSceneName);
        ISceneLoading::Start();
        const engine::Ref<GameResultSceneController> self(this);
        StartCoroutine(DelayedAction::WaitAndInvoke(1.f, [self] {
            if (self) self->sceneLoadOperation.AllowActivation();
        }));
        return;
    }
    sceneLoadOperation.AllowActivation();
}

void GameResultSceneController::Reflect(engine::Reflector& r) {
    // Scene references and button handlers are registered here; the exit latches and the load
    // operation are left out as state of the running scene.
    SceneController::Reflect(r);
    r.Field("gGameResult", gGameResult);
    r.Field("gGameOver", gGameOver);
    r.Field("gWeekClear", gWeekClear);
    r.Field("gWeekClearXmas", gWeekClearXmas);
    r.Field("itemBoostUseAutoPopup", itemBoostUseAutoPopup);
    r.Field("itemGhostTappingBoostUseAutoPopup", itemGhostTappingBoostUseAutoPopup);
    r.Field("itemLuckyStarBoostUseAutoPopup", itemLuckyStarBoostUseAutoPopup);
    r.Method("OnBtnNextClick", &GameResultSceneController::OnBtnNextClick, this);
    r.Method("OnBtnClearWeekClick", &GameResultSceneController::OnBtnClearWeekClick, this);
    r.Method("OnBtnReplayClick", &GameResultSceneController::OnBtnReplayClick, this);
    r.Method("OnBtnHomeClick", &GameResultSceneController::OnBtnHomeClick, this);
}

}  // namespace starcue

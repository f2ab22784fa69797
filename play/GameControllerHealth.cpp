// The shared health of the duel: what hits, misses and wrong presses do to it and to the score
// side, the feedback of a correct press, the protections, and auto play.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/services/Services.h"
#include "foundation/GameConfig.h"
#include "play/BoxBase.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/HealthBar.h"
#include "play/LevelController.h"
#include "play/PlayPorts.h"
#include "play/PlayResultRecord.h"
#include "play/PreGameOverController.h"
#include "songs/CharacterBase.h"
#include "songs/DataEventHandler.h"
#include "songs/GameHealthChangeEventHandler.h"
#include "songs/MapData.h"
#include "songs/MusicController.h"
#include "songs/MusicPlayer.h"

namespace starcue {

namespace {

// The stage's column of a difficulty (easy 0 to hell 3); none for another value.
const float* Column(int difficulty, const float& easy, const float& normal, const float& hard, const float& hell) {
    // The result points at the caller's own field, not at a copy, so it stays valid as long as the
    // config it was read from. Passing a temporary would leave a dangling pointer.
    switch (difficulty) {
        case 0: return &easy;
        case 1: return &normal;
        case 2: return &hard;
        case 3: return &hell;
        default: return nullptr;
    }
}

}  // namespace

// Copies the figures of one difficulty from the stage into the controller. A difficulty outside 0
// to 3 makes Column return null, and the damage ratio, note gaps and maximum health then keep
// their earlier values. Without a stage the two reset methods still run and fall back to the
// constant.
void GameController::ApplyDifficultyConfig(int difficulty) {
    hpBonusByLongNoteRatio = GameConfig::HP_BONUS_BY_LONG_NOTE_RATIO;
    if (mapData) {
        const MapDataConfig& c = mapData->mapDataConfig;
        if (const float* v = Column(difficulty, c.bfDamageReceivedRatioEasy, c.bfDamageReceivedRatioNormal,
                                    c.bfDamageReceivedRatioHard, c.bfDamageReceivedRatioHell)) {
            bfDamageReceivedRatio = *v;
            // These lookups are dereferenced without a test because the same difficulty has just
            // given a value above, and Column's answer depends on nothing else.
            minTimeBetweenTwoNote = *Column(difficulty, c.minTimeBetweenTwoNoteEasy, c.minTimeBetweenTwoNoteNormal,
                                            c.minTimeBetweenTwoNoteHard, c.minTimeBetweenTwoNoteHell);
            minTimeBetweenTwoSpecialNote = *Column(difficulty, c.minTimeBetweenTwoSpecialNoteEasy, c.minTimeBetweenTwoSpecialNoteNormal,
                                                   c.minTimeBetweenTwoSpecialNoteHard, c.minTimeBetweenTwoSpecialNoteHell);
            maxHealth = *Column(difficulty, c.maxHealthEasy, c.maxHealthNormal, c.maxHealthHard, c.maxHealthHell);
        }
    }
    ResetHpReduceWhenMissNote(difficulty);
    ResetHPReduceWhenPressWrongNote(difficulty);
    // Runs last, so whatever it writes into the stage comes too late for the figures read above.
    if (mapData) mapData->mapDataConfigV2.GetCurrentConfig().ApplyTo(*mapData);
}

// A column of -1 means "not set" and gives the constant, as does having no stage. Zero is a real
// value: a column of 0 makes a miss cost nothing, a column of 3 makes it cost 3.
void GameController::ResetHpReduceWhenMissNote(int difficulty) {
    if (!mapData) {
        damageReceivedWhenMissNote = static_cast<float>(GameConfig::HEALTH_DESCREASE_AMOUNT);
        return;
    }
    const MapDataConfig& c = mapData->mapDataConfig;
    const float* v = Column(difficulty, c.damageReceivedWhenMissNoteEasy, c.damageReceivedWhenMissNoteNormal,
                            c.damageReceivedWhenMissNoteHard, c.damageReceivedWhenMissNoteHell);
    if (!v) return;
    damageReceivedWhenMissNote = *v == -1.f ? static_cast<float>(GameConfig::HEALTH_DESCREASE_AMOUNT) : *v;
}

// Three levels decide the cost of a wrong press: the difficulty's column, then the stage's
// hpReduceWhenPressWrong, then the constant. With a column of -1 and a stage value of 5 the cost
// is 5; with -1 in both it is the constant.
void GameController::ResetHPReduceWhenPressWrongNote(int difficulty) {
    const int stageLevel = mapData ? mapData->hpReduceWhenPressWrong : -1;
    const float fallback =
        stageLevel == -1 ? static_cast<float>(GameConfig::HEALTH_DESCREASE_AMOUNT) : static_cast<float>(stageLevel);
    if (!mapData) {
        damageReceivedWhenPressWrongNote = fallback;
        return;
    }
    const MapDataConfig& c = mapData->mapDataConfig;
    const float* v = Column(difficulty, c.damageReceivedWhenPressWrongNoteEasy, c.damageReceivedWhenPressWrongNoteNormal,
                            c.damageReceivedWhenPressWrongNoteHard, c.damageReceivedWhenPressWrongNoteHell);
    if (!v) return;
    damageReceivedWhenPressWrongNote = *v == -1.f ? fallback : *v;
}

void GameController::HandleTouchSuccessNote(BoxBase* box) {
    if (!box) return;
    if (!box->isOpponent) {
        // Remembered for MissPressButton: a wrong press has no note of its own and borrows the tag
        // of this one.
        lastHitBox = box;
        if (healthBar) healthBar->Increase(1);
        return;
    }
    if (mapData && mapData->enemyDamage > 0.f && healthBar) {
        // The reason is written before the damage, so it is already in place if the bar runs empty
        // and its onDie leads to PreGameOver.
        if (PreGameOverController* preGameOver = PreGameOverController::Instance()) {
            preGameOver->gameOverReason = PreGameOverReason::OP_DAMAGE;
        }
        // This goes straight to the bar and not through DecreaseHP, so the undying time and the
        // lucky items have no say here. With an enemyDamage of 2 and a ratio of 1.5 the bar is
        // asked to lose 3, with the stage's minimum passed as the floor.
        healthBar->Decrease(mapData->enemyDamage * bfDamageReceivedRatio, mapData->minHPRemainWhenEnemyDamage);
    }
}

void GameController::MissNote(int lane, int damage, const std::string& noteTag) {
    if (PreGameOverController* preGameOver = PreGameOverController::Instance()) {
        preGameOver->gameOverReason = PreGameOverReason::MISS_NOTE;
    }
    ApplyMiss(lane, damage, noteTag);
}

void GameController::MissPressButton(int lane, bool isDownToUp) {
    PlayTouchAnimMiss(lane, isDownToUp);
    ILuckyItems* lucky = ServicePort<ILuckyItems>::Get();
    // With either protection the press ends after its animation: no health is lost, no miss is
    // counted and the combo goes on.
    if (IActiveBoosts::GhostTapBoost() || (lucky && lucky->IsNotLoseHpWhenTouchWrong())) return;
    const std::string tag = lastHitBox ? lastHitBox->gameObject()->tag : std::string();
    // The cast drops the fraction, so a configured 2.5 costs 2.
    ApplyMiss(lane, static_cast<int>(damageReceivedWhenPressWrongNote), tag);
    if (PreGameOverController* preGameOver = PreGameOverController::Instance()) {
        preGameOver->wrongTouchedLane = lane;
        preGameOver->gameOverReason = PreGameOverReason::WRONG_NOTE;
    }
}

// The common part of a missed note and a wrong press. A protection inside DecreaseHP holds back
// the health loss alone; the miss is still counted, the singers still react and the combo still
// ends. The counter goes up before the score display and the accuracy are refreshed, because
// GetAccuracy reads it.
void GameController::ApplyMiss(int lane, int damage, const std::string& tag) {
    DecreaseHP(static_cast<float>(damage), 0);
    if (mapData) {
        for (CharacterBase* singer : mapData->GetMyPlayer(tag)) singer->MissNote(lane);
    }
    // Stays silent until a correct press in TruePressButton sets the same volume back to 1.
    if (musicController && musicController->musicPlayer) musicController->musicPlayer->SetVolume(1, 0.f);
    ++missCount;
    if (playResultRecord) playResultRecord->missCount = missCount;
    if (gameUI) gameUI->UpdateScoreInfo();
    combo = 0;
    onMissOrWrongTapBox.Invoke(nullptr);
    OnUpdateAccuracy();
}

// The gate for damage from misses and wrong presses: the undying time is asked first, then the
// lucky items, and the bar is touched after both. A loss that is held back gives no lucky star
// either.
void GameController::DecreaseHP(float amount, int floor) {
#if STARCUE_DEV_TOOLS
    if (notDie) return;
#endif
    if (IsUnDying()) return;
    ILuckyItems* lucky = ServicePort<ILuckyItems>::Get();
    if (lucky && lucky->IsNotLoseHpWhenMissNote()) return;
    if (healthBar) healthBar->Decrease(amount, floor);
    if (amount > 0.f && lucky) lucky->GenerateLuckyStar();
}

bool GameController::IsUnDying() const {
    // The end is exclusive: with undyingEndTime at 12, a song time of 11.9 is protected and 12 is
    // not. Without a music controller there is no protection.
    return musicController && musicController->GetCurrentTimePlay() < undyingEndTime;
}

void GameController::TruePressButton(bool opponent) {
    if (mapData && mapData->HasVoicePlayer()) {
        // A singer with an enabled voice takes the early return, which leaves the music player's
        // volume as it is. Both ways restart the focus timer, and both give haptics for the
        // player's own press but not for the opponent's.
        CharacterBase* singer = opponent ? mapData->opPlayer.get() : mapData->myPlayer.get();
        if (singer && singer->IsVoiceEnabled()) {
            if (!opponent) engine::Services::haptics().Play(engine::HapticPattern::MediumImpact);
            timeSinceFocusChange = 0.f;
            return;
        }
    }
    if (musicController && musicController->musicPlayer) musicController->musicPlayer->SetVolume(1, 1.f);
    if (!opponent) engine::Services::haptics().Play(engine::HapticPattern::MediumImpact);
    timeSinceFocusChange = 0.f;
}

void GameController::OnUpdateHealthBar() {
    if (!mapData || !healthBar) return;
    const float share = GetHealthShare();
    // Looping over a copy keeps the iteration valid if a handler changes the stage's list while it
    // is being told the new share.
    const auto handlers = mapData->listGameHealthChangeHandlers;
    for (const auto& handler : handlers) {
        if (handler && handler->gameObject()->activeInHierarchy()) handler->OnGameValueChange(share);
    }
}

// Writes into the images of the current bar, so it has to run after LoadSelectedHealthBarRoutine,
// which may put another bar in place. Each side is independent, and a singer without a custom
// colour leaves its image alone.
void GameController::LoadCustomCharacterHealthBar(CharacterBase* player, CharacterBase* opponent) {
    if (!healthBar) return;
    if (player && player->isCustomHealthBarColor && healthBar->myHealthImage) healthBar->myHealthImage->color = player->healthBarColor;
    if (opponent && opponent->isCustomHealthBarColor && healthBar->opHealthImage) {
        healthBar->opHealthImage->color = opponent->healthBarColor;
    }
}

void GameController::AutoPlay() {
    // Both flags live outside the controller and outlast it, so an AutoPlay has to be ended
    // through StopAutoPlay and not by dropping the controller.
    GameConfig::AUTO_PLAY = true;
    AutoPlaySkill::TRIGGERED_AUTO_PLAY = true;
    if (gameUI) gameUI->UpdateScoreInfo();
}

void GameController::StopAutoPlay() {
    GameConfig::AUTO_PLAY = false;
    AutoPlaySkill::TRIGGERED_AUTO_PLAY = false;
    if (gameUI) gameUI->UpdateScoreInfo();
}

void GameController::DisableTouchAndMissEvents() {
    DataEventHandler* handler = DataEventHandler::ins();
    if (!handler) return;
    for (Vyn::NoteEventItem& item : handler->listNoteEvents) {
        if (item.eventType == EventHookType::TOUCHED_NOTE || item.eventType == EventHookType::MISS_NOTE) {
            // The items are changed in place and their old type is not kept, so there is no way
            // back from here short of filling the list again.
            item.eventType = EventHookType::NONE;
            item.ignoreGenerateNote = true;
        }
    }
}

}  // namespace starcue

/*
 * Names the stored per-difficulty settings for the reflector and turns the difficulty of the
 * current play into one override row. GetCurrentConfig reads that difficulty from Song, picks the
 * row and in hell may fill it. ApplyTo then writes two of the row's values into a stage and leaves
 * minSpeed to whoever holds the row.
 */
#include "songs/MapDataConfig.h"

#include <algorithm>

#include "foundation/GameConfig.h"
#include "songs/MapData.h"
#include "songs/Song.h"

namespace starcue {

// Each string is the key its value is stored under, so renaming one cuts it off from data already
// written with the old key.
void MapDataConfig::Reflect(engine::Reflector& r) {
    r.Field("bfDamageReceivedRatioEasy", bfDamageReceivedRatioEasy);
    r.Field("bfDamageReceivedRatioNormal", bfDamageReceivedRatioNormal);
    r.Field("bfDamageReceivedRatioHard", bfDamageReceivedRatioHard);
    r.Field("bfDamageReceivedRatioHell", bfDamageReceivedRatioHell);
    r.Field("minTimeBetweenTwoNoteEasy", minTimeBetweenTwoNoteEasy);
    r.Field("minTimeBetweenTwoNoteNormal", minTimeBetweenTwoNoteNormal);
    r.Field("minTimeBetweenTwoNoteHard", minTimeBetweenTwoNoteHard);
    r.Field("minTimeBetweenTwoNoteHell", minTimeBetweenTwoNoteHell);
    r.Field("minTimeBetweenTwoSpecialNoteEasy", minTimeBetweenTwoSpecialNoteEasy);
    r.Field("minTimeBetweenTwoSpecialNoteNormal", minTimeBetweenTwoSpecialNoteNormal);
    r.Field("minTimeBetweenTwoSpecialNoteHard", minTimeBetweenTwoSpecialNoteHard);
    r.Field("minTimeBetweenTwoSpecialNoteHell", minTimeBetweenTwoSpecialNoteHell);
    r.Field("maxHealthEasy", maxHealthEasy);
    r.Field("maxHealthNormal", maxHealthNormal);
    r.Field("maxHealthHard", maxHealthHard);
    r.Field("maxHealthHell", maxHealthHell);
    r.Field("damageReceivedWhenMissNoteEasy", damageReceivedWhenMissNoteEasy);
    r.Field("damageReceivedWhenMissNoteNormal", damageReceivedWhenMissNoteNormal);
    r.Field("damageReceivedWhenMissNoteHard", damageReceivedWhenMissNoteHard);
    r.Field("damageReceivedWhenMissNoteHell", damageReceivedWhenMissNoteHell);
    r.Field("damageReceivedWhenPressWrongNoteEasy", damageReceivedWhenPressWrongNoteEasy);
    r.Field("damageReceivedWhenPressWrongNoteNormal", damageReceivedWhenPressWrongNoteNormal);
    r.Field("damageReceivedWhenPressWrongNoteHard", damageReceivedWhenPressWrongNoteHard);
    r.Field("damageReceivedWhenPressWrongNoteHell", damageReceivedWhenPressWrongNoteHell);
}

// The two values are tested separately: a row of 0.25 and -1 over a stage holding 1 and 3 gives
// 0.25 and 3.
void MapConfig::ApplyTo(MapData& map) const {
    if (enemyDamage != -1.f) map.enemyDamage = enemyDamage;
    if (minHPRemainWhenEnemyDamage != -1) map.minHPRemainWhenEnemyDamage = minHPRemainWhenEnemyDamage;
}

void MapConfig::Reflect(engine::Reflector& r) {
    r.Field("enemyDamage", enemyDamage);
    r.Field("minHPRemainWhenEnemyDamage", minHPRemainWhenEnemyDamage);
    r.Field("minSpeed", minSpeed);
}

MapConfig MapDataConfigV2::GetCurrentConfig() {
    const GameDifficulty difficulty = Song::gameDifficultMode();
    MapConfig fresh;
    // Pointing at the local is fine with no rows, because the result leaves as a copy.
    MapConfig* row = &fresh;
    if (!difficultyConfigs.empty()) {
        const int last = static_cast<int>(difficultyConfigs.size()) - 1;
        // With three rows, hell is clamped to index 2, the last one.
        row = &difficultyConfigs[static_cast<size_t>(std::clamp(static_cast<int>(difficulty), 0, last))];
    }
    // enemyDamage alone decides, and all three values are then overwritten, a minSpeed of the
    // row's own included. Once filled, the row no longer holds -1 and later calls leave it alone.
    if (difficulty == GameDifficulty::hell && row->enemyDamage == -1.f) {
        row->enemyDamage = static_cast<float>(GameConfig::HELL_MODE_ENEMY_DAMAGE);
        row->minHPRemainWhenEnemyDamage = GameConfig::HELL_MODE_ENEMY_DAMAGE_MIN_HEALTH;
        row->minSpeed = static_cast<float>(GameConfig::HELL_MODE_MIN_SPEED);
    }
    return *row;
}

}  // namespace starcue

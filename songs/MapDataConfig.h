#pragma once
// Per-difficulty settings of a stage: the fixed columns of MapDataConfig (Easy, Normal, Hard,
// Hell) that the play reads when a level loads, and the override rows of MapDataConfigV2.
#include <vector>

#include "engine/core/Reflection.h"

namespace starcue {

class MapData;

struct MapDataConfig {
    void Reflect(engine::Reflector& r);

    // Share of the opponent's damage the player takes.
    float bfDamageReceivedRatioEasy = 0.f, bfDamageReceivedRatioNormal = 1.f, bfDamageReceivedRatioHard = 1.f,
          bfDamageReceivedRatioHell = 1.f;
    // Seconds; two ordinary notes closer than this are skipped.
    float minTimeBetweenTwoNoteEasy = 0.2f, minTimeBetweenTwoNoteNormal = -1.f, minTimeBetweenTwoNoteHard = -1.f,
          minTimeBetweenTwoNoteHell = -1.f;
    // Seconds; two special notes of one tag closer than this are skipped.
    float minTimeBetweenTwoSpecialNoteEasy = -1.f, minTimeBetweenTwoSpecialNoteNormal = -1.f,
          minTimeBetweenTwoSpecialNoteHard = -1.f, minTimeBetweenTwoSpecialNoteHell = -1.f;
    // -1: the default maximum.
    float maxHealthEasy = -1.f, maxHealthNormal = -1.f, maxHealthHard = -1.f, maxHealthHell = -1.f;
    // -1: HEALTH_DESCREASE_AMOUNT.
    float damageReceivedWhenMissNoteEasy = -1.f, damageReceivedWhenMissNoteNormal = -1.f,
          damageReceivedWhenMissNoteHard = -1.f, damageReceivedWhenMissNoteHell = -1.f;
    // -1: the stage's hpReduceWhenPressWrong, and when that is -1 too, HEALTH_DESCREASE_AMOUNT.
    float damageReceivedWhenPressWrongNoteEasy = -1.f, damageReceivedWhenPressWrongNoteNormal = -1.f,
          damageReceivedWhenPressWrongNoteHard = -1.f, damageReceivedWhenPressWrongNoteHell = -1.f;
};

// One override row; -1 keeps the stage's value.
struct MapConfig {
    // Writes enemyDamage and minHPRemainWhenEnemyDamage into the stage unless they are -1.
    void ApplyTo(MapData& map) const;
    void Reflect(engine::Reflector& r);

    float enemyDamage = -1.f;
    int minHPRemainWhenEnemyDamage = -1;
    float minSpeed = -1.f;  // lowest note speed, as a multiple of the base speed
};

struct MapDataConfigV2 {
    // The row of the current difficulty, clamped to the rows there are (a fresh row of -1 when
    // there are none). In hell, a row without its own enemy damage is filled with the hell
    // defaults; the fill-in is written into the stored row, which is returned as a copy.
    MapConfig GetCurrentConfig();
    void Reflect(engine::Reflector& r) { r.Field("difficultyConfigs", difficultyConfigs); }

    std::vector<MapConfig> difficultyConfigs;  // indexed by GameDifficulty
};

}  // namespace starcue

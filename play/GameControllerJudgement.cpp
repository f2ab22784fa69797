// Judgement of a hit by its distance from the hit line, what a judgement counts and shows, the
// combo, the score, and the figures computed from the counts.
#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/GameConfig.h"
#include "play/BoxBase.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/LevelController.h"
#include "play/PlayPorts.h"
#include "play/PlayResultRecord.h"
#include "songs/GameAccuracyHandler.h"
#include "songs/MapData.h"
#include "songs/MusicController.h"
#include "songs/TextScoreBonusEffect.h"

namespace starcue {

// The windows are tried from the narrowest to the widest, and the first that fits decides;
// reversing the order would turn perfect hits into cool ones. With the line at -3.6 and a scale of
// 1, a note at -3.3 is 0.3 away and PERFECT, one at -2.8 is 0.8 away and COOL. The box must not be
// null.
JudgementState GameController::GetJudgementByPosition(const BoxBase* box) const {
    const float y = box->boxPosition.y;
    const float line = GetPerfectAreaPosition(box->isNoteDownToUp).y;
    const float s = GetTouchAreaScale();
    // Both edges belong to the window, and the scale widens it equally on either side of the line:
    // at scale 2 the perfect window reaches 1.0.
    auto within = [&](float window) { return line - window * s <= y && y <= line + window * s; };
    if (within(0.5f)) return JudgementState::PERFECT;
    if (within(0.75f)) return JudgementState::GOOD;
    if (within(0.9f)) return JudgementState::COOL;
    return JudgementState::BAD;
}

namespace {

// The counters come in by reference, so the caller's own fields change, one of them per judgement.
void Count(JudgementState judgement, int& perfect, int& good, int& cool, int& bad) {
    switch (judgement) {
        case JudgementState::PERFECT: ++perfect; break;
        case JudgementState::GOOD: ++good; break;
        case JudgementState::COOL: ++cool; break;
        case JudgementState::BAD: ++bad; break;
    }
}

}  // namespace

std::string GameController::TimingText(float musicTime, float startTime) const {
    // The two constants are added to a note's start time as they are, in seconds, while
    // noteTimeDelay is in milliseconds and is divided first.
    const float lead = GameConfig::DELAY_TIME_PLAY_MUSIC + GameConfig::DELAY_TIME_CUSTOM_DEFAULT + noteTimeDelay / 1000.f;
    const float d = musicTime - (startTime + lead);
    // Turns seconds into milliseconds with two decimals, cut off and not rounded: a difference of
    // 0.0125 becomes 1250 and then 12.5. A negative figure means the hit came before its time.
    float shown = std::trunc(d * 100000.f) / 100.f;
    // Truncating a tiny negative difference gives a negative zero. It compares equal to 0, so this
    // assignment takes the sign away before formatting.
    if (shown == 0.f) shown = 0.f;  // no "-0ms"
    return fmt::format("{}ms", shown);
}

// Judges the hit, counts it and shows it, in that order. The combo goes up for every judgement,
// BAD included; it is ApplyMiss that sets it back to 0. Counting does not depend on the text: if
// none can be spawned, the judgement is still counted and returned.
JudgementState GameController::PlayBoxTouchedEffectText(BoxBase* box) {
    const JudgementState judgement = GetJudgementByPosition(box);
    Count(judgement, perfectCount, goodCount, coolCount, badCount);
    maxCombo = std::max(maxCombo, ++combo);
    if (playResultRecord) {
        playResultRecord->coolCount = coolCount;
        playResultRecord->goodCount = goodCount;
        playResultRecord->perfectCount = perfectCount;
    }
    TextScoreBonusEffect* text = SpawnTextScoreBonusEffect(box->textScoreBonusEffectTemplate.get());
    const float music = musicController ? musicController->GetCurrentTimePlay() : 0.f;
    ++textEffectOrder;
    if (text) text->PlayEffectByState(judgement, std::to_string(combo), TimingText(music, box->noteStartTime), textEffectOrder);
    return judgement;
}

// For a judgement that is given and not measured from a note. With no box there is no start time
// to compare, so the timing text stays empty, and the stage's own text template is used.
void GameController::PlayBoxTouchedEffectTextByState(JudgementState judgement) {
    Count(judgement, perfectCount, goodCount, coolCount, badCount);
    maxCombo = std::max(maxCombo, ++combo);
    TextScoreBonusEffect* text = SpawnTextScoreBonusEffect(nullptr);
    ++textEffectOrder;
    if (text) text->PlayEffectByState(judgement, std::to_string(combo), "", textEffectOrder);
}

TextScoreBonusEffect* GameController::SpawnTextScoreBonusEffect(TextScoreBonusEffect* effectTemplate) {
    TextScoreBonusEffect* source = effectTemplate;
    // A note's own template comes first, the stage's second. With neither, null is returned and
    // callers show nothing.
    if (!source && mapData) source = mapData->textScoreBonusEffect.get();
    if (!source) return nullptr;
    ObjectCache* pool = GetTextEffectPool(source->gameObject());
    engine::GameObject* object = pool ? pool->Get(true) : nullptr;
    if (!object) return nullptr;
    // Set on every spawn, because a text taken from the pool again may have been moved by its last
    // effect.
    object->transform()->SetPosition(textEffectPosition);
    return object->GetComponent<TextScoreBonusEffect>();
}

ObjectCache* GameController::GetTextEffectPool(engine::GameObject* effectObject) {
    if (!effectObject && mapData && mapData->textScoreBonusEffect) effectObject = mapData->textScoreBonusEffect->gameObject();
    if (!effectObject) return nullptr;
    const auto* effect = effectObject->GetComponent<TextScoreBonusEffect>();
    // The effect's id is the key, so templates with the same id share the pool made for the first
    // of them, and effect objects without the component share one under "default-id".
    const std::string key = effect ? effect->id : std::string("default-id");
    if (ObjectCache* found = textScoreBonusEffectPoolHash.Find(key)) return found;
    // The pool keeps this callback, so it holds a Ref that can be tested and not a bare pointer to
    // the controller.
    const engine::Ref<GameController> self(this);
    ObjectCache& pool = textScoreBonusEffectPoolHash.GetOrAdd(key, [self](engine::GameObject* text) {
        if (!self || !text) return;
        text->transform()->SetPosition(self->textEffectPosition);
        text->transform()->SetLocalScale(self->textEffectScale);
    });
    engine::Transform* parent = mapData ? mapData->transform() : transform();
    pool.CreateInstance(effectObject, parent);
    return &pool;
}

int GameController::GetScoreTouchedBonus(JudgementState judgement) const {
    switch (judgement) {
        // The perfect score grows with the combo, which already includes this hit if it was
        // counted first. With a combo of 5 and a base of 3 it is 5 + 3 - 1 = 7; the first hit of a
        // combo gives 3.
        case JudgementState::PERFECT: return combo + SCORE_TOUCHED_PERFECT - 1;
        case JudgementState::GOOD: return SCORE_TOUCHED_GOOD;
        case JudgementState::COOL: return SCORE_TOUCHED_COOL;
        default: return 0;
    }
}

void GameController::AddScore(int points) {
    // The boosted points lose their fraction: 7 points at a boost of 1.5 give 10.
    if (ILuckyItems* lucky = ServicePort<ILuckyItems>::Get()) points = static_cast<int>(static_cast<float>(points) * lucky->GetScoreBoost());
    updateScore(score + points);
}

void GameController::updateScore(int newScore) {
    const LevelController* level = LevelController::ins();
    // Bot play and practice leave the score, the record and the display as they are, and AddScore
    // is held back with them since it ends here.
    if (level && (level->isBotPlay || level->IsPracticeMode())) return;
    score = newScore;
    if (playResultRecord) playResultRecord->score = score;
    if (gameUI) gameUI->UpdateScoreInfo();
}

// A perfect weighs 1, a good 0.75, a cool 0.5, a bad 0.25 and a miss nothing, divided by the
// number of judgements. Before the first judgement the answer is 100, which also avoids dividing
// by zero.
float GameController::GetAccuracy() const {
    const int n = perfectCount + goodCount + coolCount + badCount + missCount;
    if (n == 0) return 100.f;
    const float a = (0.75f * static_cast<float>(goodCount) + static_cast<float>(perfectCount) + 0.5f * static_cast<float>(coolCount) +
                     0.25f * static_cast<float>(badCount)) /
                    static_cast<float>(n);
    // Cut off after two decimals, so a near-perfect 99.996 shows as 99.99 and not as 100.
    return std::trunc(a * 10000.f) / 100.f;
}

void GameController::OnUpdateAccuracy() {
    if (!mapData) return;
    const float accuracy = GetAccuracy();
    // A copy: a handler's event may change the stage.
    const auto handlers = mapData->listGameAccuracyChangeHandlers;
    for (const auto& handler : handlers) {
        // Handlers that are gone or on an inactive object are passed over and get no later notice
        // of this value from here.
        if (handler && handler->gameObject()->activeInHierarchy()) handler->OnGameValueChange(accuracy);
    }
}

// The divisor is the number of own notes that have passed, not the sum of the judgements that
// GetAccuracy uses, so the two can move apart. One perfect in two passed notes gives 50.
float GameController::GetPerfectPercent() const {
    if (ownBoxPassCount == 0) return 0.f;
    return std::trunc(static_cast<float>(perfectCount) / static_cast<float>(ownBoxPassCount) * 10000.f) / 100.f;
}

// A smaller figure is better, and the result stays within 1 to 99. Four goods in four notes have
// an accuracy of 75 and no perfects: 200 - 150 - 0 = 50. Four perfects give 200 - 200 - 50 = -50,
// which becomes 1.
int GameController::GetTopPercent() const {
    const float accuracy = GetAccuracy();
    const float perfect = GetPerfectPercent() * 0.5f;
    int top = static_cast<int>(std::trunc(200.f - 2.f * accuracy - perfect));
    if (top > 99) top = 99;
    if (top < 2) top = 1;
    return top;
}

// Counts whole units above the base speed: 2.7 above it gives 2, and a slower speed gives 0.
int GameController::GetScoreBonusBySpeed() const { return static_cast<int>(std::floor(std::max(0.f, boxSpeed - baseBoxSpeed))); }

// One point per tenth above normal speed: 1.5 gives 5. Below normal speed the figure is negative,
// so 0.5 gives -5.
int GameController::GetScoreBonusByGameSpeed() const { return static_cast<int>(std::trunc((gameSpeed - 1.f) * 10.f)); }

}  // namespace starcue

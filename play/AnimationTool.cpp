/*
 * Lets named events with at most one argument change the running play: its score, health, camera,
 * singers, stage and notes. Methods that need the play look it up through Play() on every call, do
 * nothing when there is none, and pass the work on to GameController or to the map, health bar and
 * chart it holds. Events that need two values carry them in one text, "first:second", which the
 * helpers at the top take apart. Reflect binds the names to the methods and kAllowedEvents lists
 * the same names, so a new event has to be entered in both.
 */
#include "play/AnimationTool.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/GameConfig.h"
#include "foundation/GameStatic.h"
#include "foundation/PrefsStore.h"
#include "play/GameController.h"
#include "play/HealthBar.h"
#include "play/LevelController.h"
#include "play/PlayerHealth2.h"
#include "play/PreGameOverController.h"
#include "songs/AudioManager2.h"
#include "songs/CharacterBase.h"
#include "songs/LevelData.h"
#include "songs/MapData.h"
#include "songs/MusicController.h"
#include "songs/NoteMappingData.h"
#include "songs/TextScoreBonusEffect.h"

namespace starcue {

// --- text arguments ----------------------------------------------------------------------------

bool SplitPair(std::string_view text, std::string& first, std::string& second) {
    // Cuts at the first colon only, so "a:b:c" gives "a" and "b:c". Either half may be empty.
    // Without a colon both outputs keep their old contents.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    first = std::string(text.substr(0, colon));
    second = std::string(text.substr(colon + 1));
    return true;
}

// Reads a number the same way under every locale, since from_chars takes a dot as the decimal
// point whatever the system language. Only blanks are trimmed at the ends, not tabs. Empty,
// malformed or out-of-range text gives the fallback.
float ParseInvariantFloat(std::string_view text, float fallback) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars accepts a leading minus but no plus, so "+5" would be refused without this.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0.f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "1.5x" gives the fallback instead of 1.5. The finite
    // check is needed because from_chars also reads "inf" and "nan" as numbers.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return fallback;
    return value;
}

namespace {

// Reads "x,y,z" and writes out only when all three numbers are good, so a failed call leaves it as
// it was.
bool ParseTriple(std::string_view text, engine::Vector3& out) {
    float parts[3];
    for (int i = 0; i < 3; ++i) {
        const size_t comma = text.find(',');
        // The first two pieces end at a comma and the third takes all that is left. In "1,2,3,4"
        // the last piece is therefore "3,4", which is no number, and the text is refused.
        const std::string_view piece = i < 2 ? text.substr(0, comma) : text;
        if (i < 2 && comma == std::string_view::npos) return false;
        // ParseInvariantFloat never returns NaN for text it could read, so NaN as the fallback
        // marks a failure without ruling out a real value such as 0.
        const float nan = std::nanf("");
        parts[i] = ParseInvariantFloat(piece, nan);
        if (std::isnan(parts[i])) return false;
        if (i < 2) text.remove_prefix(comma + 1);
    }
    out = {parts[0], parts[1], parts[2]};
    return true;
}

// Takes "x,y,z:x,y,z". When only the second triple is bad, low has already been written, so
// callers use the two vectors only on true.
bool ParseRange(const std::string& pair, engine::Vector3& low, engine::Vector3& high) {
    std::string a, b;
    return SplitPair(pair, a, b) && ParseTriple(a, low) && ParseTriple(b, high);
}

// Picks each axis on its own, so the result lies anywhere in the box between the two corners. The
// min and max let an event name the corners in either order: x values of 5 and -5 still give a
// range from -5 to 5.
engine::Vector3 Between(engine::Vector3 low, engine::Vector3 high) {
    return {engine::Random::Range(std::min(low.x, high.x), std::max(low.x, high.x)),
            engine::Random::Range(std::min(low.y, high.y), std::max(low.y, high.y)),
            engine::Random::Range(std::min(low.z, high.z), std::max(low.z, high.z))};
}

// The two numbers of a pair text; false when it is no pair.
bool Numbers(const std::string& pair, float& a, float& b) {
    // Only a missing colon makes this fail. A half that cannot be read takes the default fallback
    // of ParseInvariantFloat and the pair still counts as one.
    std::string first, second;
    if (!SplitPair(pair, first, second)) return false;
    a = ParseInvariantFloat(first);
    b = ParseInvariantFloat(second);
    return true;
}

// The mode as the plain int the controller's reset methods take, with normal standing in when no
// LevelController exists.
int Difficulty() {
    const LevelController* level = LevelController::ins();
    return static_cast<int>(level ? level->gameDifficultMode : GameDifficulty::normal);
}

}  // namespace

// --- the running play --------------------------------------------------------------------------

GameController* AnimationTool::Play() {
    // Asked again on each call and not kept, because the play can come and go while a tool object
    // lives on. Callers must check for null.
    GameStatic* holder = GameStatic::ins();
    return holder ? holder->gameController.get() : nullptr;
}

// With no LevelController the answer is false, so health events go through.
bool AnimationTool::HealthChangesIgnored() {
    const LevelController* level = LevelController::ins();
    return level && level->IsIgnoreHealthChangeFromTool();
}

bool AnimationTool::IsSwapped() {
    const LevelController* level = LevelController::ins();
    return level && level->isSwapCharacter;
}

// Gives the singer on the player's side: the map's myPlayer, or its opPlayer when the sides are
// swapped. Null without a map, and the slot itself may be empty too.
CharacterBase* AnimationTool::PlayerSinger(GameController& play) {
    if (!play.mapData) return nullptr;
    return IsSwapped() ? play.mapData->opPlayer.get() : play.mapData->myPlayer.get();
}

// The mirror of PlayerSinger; the two must keep opposite choices or both would name the same
// singer.
CharacterBase* AnimationTool::OtherSinger(GameController& play) {
    if (!play.mapData) return nullptr;
    return IsSwapped() ? play.mapData->myPlayer.get() : play.mapData->opPlayer.get();
}

// --- score and health --------------------------------------------------------------------------

void AnimationTool::AddGameScore(int points) {
    // updateScore takes the new total, not the increase: a score of 100 and 50 points send 150.
    if (GameController* play = Play()) play->updateScore(play->score + points);
}

void AnimationTool::AddGameScore(float factor) {
    if (GameController* play = Play()) play->updateScore(static_cast<int>(static_cast<float>(play->score) * factor));
}

void AnimationTool::ChangeMainPlayerHealth(int value) {
    GameController* play = Play();
    if (!play || HealthChangesIgnored()) return;
    if (value < 0) value = static_cast<int>(static_cast<float>(value) * play->bfDamageReceivedRatio);
    play->DecreaseHP(static_cast<float>(-value), 0);
}

// Keeps the fraction that the int overload drops: -5 at a ratio of 0.5 is a loss of 2.5.
void AnimationTool::ChangeMainPlayerHealth(float value) {
    GameController* play = Play();
    if (!play || HealthChangesIgnored()) return;
    if (value < 0.f) value *= play->bfDamageReceivedRatio;
    play->DecreaseHP(-value, 0);
}

// The part is what remains, not what is added: 0.5 turns 80 into 40. The ChangeBf percent events
// read the same 0.5 as a gain of 40. This one sets the bar directly, so neither the damage ratio
// nor HealthChangesIgnored has a say.
void AnimationTool::ChangeMainPlayerHealthPercent(float part) {
    GameController* play = Play();
    if (play && play->healthBar) SetPlayerHealth(play->healthBar->currentHealth * part);
}

void AnimationTool::SetPlayerHealth(float health) {
    GameController* play = Play();
    if (play && play->healthBar) play->healthBar->SetPlayerHealth(health);
}

void AnimationTool::SetPlayerMaxHealth(float maximum) {
    GameController* play = Play();
    if (play && play->healthBar) play->healthBar->SetMaxHealth(maximum);
}

// The value is meant for one fixed singer, so when the player has taken the other side its effect
// on the player's health is reversed. Unswapped, -10 at a ratio of 0.5 is a loss of 5. Swapped,
// +10 is the player's loss: it is scaled to 5, turned to -5 and reaches DecreaseHP as 5, while -10
// becomes an unscaled gain of 10.
void AnimationTool::ChangeBf(float value, int floor) {
    GameController* play = Play();
    if (!play || HealthChangesIgnored()) return;
    const bool swapped = IsSwapped();
    // The test reads the sign as the event gave it, so the scaling has to come before the flip
    // below.
    if ((!swapped && value < 0.f) || (swapped && value > 0.f)) value *= play->bfDamageReceivedRatio;
    if (swapped) value = -value;
    play->DecreaseHP(-value, floor);
    // Comes after DecreaseHP, so NONE is what stands whatever reason was set before.
    if (PreGameOverController* preGameOver = PreGameOverController::Instance()) preGameOver->gameOverReason = PreGameOverReason::NONE;
}

// Moves health by a part of what is left now, not of the maximum: with 80 left, 0.25 gives 20, or
// takes 20 when the sides are swapped. The damage ratio is not applied, unlike in ChangeBf.
void AnimationTool::ChangeBfPercent(float part, int floor) {
    GameController* play = Play();
    if (!play || !play->healthBar || HealthChangesIgnored()) return;
    const float amount = play->healthBar->currentHealth * part;
    play->DecreaseHP(IsSwapped() ? amount : -amount, floor);
    if (PreGameOverController* preGameOver = PreGameOverController::Instance()) preGameOver->gameOverReason = PreGameOverReason::NONE;
}

void AnimationTool::ChangeBfHealth(float value) { ChangeBf(value, 0); }

// Passes the map's own minimum as the floor instead of 0. A missing play needs no check of its
// own, since ChangeBf returns on it.
void AnimationTool::ChangeBfHealthHasMinHp(float value) {
    GameController* play = Play();
    ChangeBf(value, play && play->mapData ? play->mapData->minHPRemainWhenEnemyDamage : 0);
}

void AnimationTool::ChangeBfHealthPercent(float part) { ChangeBfPercent(part, 0); }

void AnimationTool::ChangeBfHealthPercentHasMinHp(float part) {
    GameController* play = Play();
    ChangeBfPercent(part, play && play->mapData ? play->mapData->minHPRemainWhenEnemyDamage : 0);
}

void AnimationTool::ChangeHPReduceWhenMissNote(float damage) {
    if (GameController* play = Play()) play->damageReceivedWhenMissNote = damage;
}

// The normal value depends on the difficulty, so the controller works it out afresh instead of
// this class remembering what was there before the change.
void AnimationTool::ResetHPReduceWhenMissNote() {
    if (GameController* play = Play()) play->ResetHpReduceWhenMissNote(Difficulty());
}

void AnimationTool::ChangeHPReduceWhenPressWrongNote(float damage) {
    if (GameController* play = Play()) play->damageReceivedWhenPressWrongNote = damage;
}

void AnimationTool::ResetHPReduceWhenPressWrongNote() {
    if (GameController* play = Play()) play->ResetHPReduceWhenPressWrongNote(Difficulty());
}

void AnimationTool::ChangeHpBonusByLongNoteRatio(float ratio) {
    if (GameController* play = Play()) play->hpBonusByLongNoteRatio = ratio;
}

// This ratio goes back to one configured value for every difficulty.
void AnimationTool::ResetHpBonusByLongNoteRatio() {
    if (GameController* play = Play()) play->hpBonusByLongNoteRatio = GameConfig::HP_BONUS_BY_LONG_NOTE_RATIO;
}

void AnimationTool::ChangeHealthIncreaseRatio(float ratio) {
    GameController* play = Play();
    if (play && play->healthBar) play->healthBar->ChangeHealthIncreaseRatio(ratio);
}

void AnimationTool::ResetHealthIncreaseRatio() {
    GameController* play = Play();
    if (play && play->healthBar) play->healthBar->ResetHealthIncreaseRatio();
}

void AnimationTool::ChangeEnemyDamage(float damage) {
    GameController* play = Play();
    if (play && play->mapData) play->mapData->enemyDamage = damage;
}

void AnimationTool::ChangeMinHPRemainWhenEnemyDamage(int floor) {
    GameController* play = Play();
    if (play && play->mapData) play->mapData->minHPRemainWhenEnemyDamage = floor;
}

// PlayerHealth2 is found through its own instance and not through the play; the check on Play()
// only keeps the event from acting outside a running play.
void AnimationTool::SetPlayerHealth2(int value) {
    if (!Play()) return;
    if (PlayerHealth2* second = PlayerHealth2::ins()) second->SetHP(value);
}

void AnimationTool::ChangePlayerHealth2(int delta) {
    if (!Play()) return;
    if (PlayerHealth2* second = PlayerHealth2::ins()) second->Change(delta);
}

// --- camera, speed, shakes ---------------------------------------------------------------------

void AnimationTool::ScreenShakePosition(const std::string& pair) {
    // The two halves go on as text, so reading them is left to the controller; the zoom and speed
    // events below turn theirs into numbers first.
    std::string a, b;
    GameController* play = Play();
    if (play && SplitPair(pair, a, b)) play->ScreenShakePosition(a, b);
}

void AnimationTool::ScreenShakeRotation(const std::string& pair) {
    std::string a, b;
    GameController* play = Play();
    if (play && SplitPair(pair, a, b)) play->ScreenShakeRotation(a, b);
}

void AnimationTool::ScreenShakeScale(const std::string& pair) {
    std::string a, b;
    GameController* play = Play();
    if (play && SplitPair(pair, a, b)) play->ScreenShakeScale(a, b);
}

// The text is "zoom:duration", so "5:0.5" asks for zoom 5 with a duration of 0.5. The zoom and
// scroll events that follow share this order, with the duration second.
void AnimationTool::SetCameraZoom(const std::string& pair) {
    float zoom = 0.f, duration = 0.f;
    GameController* play = Play();
    if (play && Numbers(pair, zoom, duration)) play->SetCameraZoom(zoom, duration);
}

void AnimationTool::SetMainCamZoom46(const std::string& pair) {
    float size = 0.f, duration = 0.f;
    GameController* play = Play();
    if (play && Numbers(pair, size, duration)) play->SetMainCamZoom46(size, duration);
}

// Here a marker object describes the shot: its local position and angles are the camera's goal,
// the y of its scale is the orthographic size and the z of its scale the time in seconds. A scale
// of (1, 4, 0.5) means size 4, reached in half a second. The three tweens share that time so that
// they arrive together.
void AnimationTool::SetMainCamZoom46(engine::Transform* marker) {
    GameController* play = Play();
    if (!play || !play->mainCamera || !marker) return;
    engine::Camera* camera = play->mainCamera.get();
    engine::Transform* t = camera->transform();
    const float seconds = marker->localScale().z;
    engine::TweenLocalPosition(t, marker->localPosition(), seconds).SetTarget(t);
    engine::TweenLocalRotation(t, marker->localEulerAngles(), seconds).SetTarget(t);
    engine::TweenOrthoSize(camera, marker->localScale().y, seconds).SetId(camera);
}

void AnimationTool::SetMapZoom(const std::string& pair) {
    float zoom = 0.f, duration = 0.f;
    GameController* play = Play();
    if (play && Numbers(pair, zoom, duration)) play->SetMapZoom(zoom, duration);
}

void AnimationTool::ChangeScrollSpeed(const std::string& pair) {
    float factor = 0.f, duration = 0.f;
    GameController* play = Play();
    if (play && Numbers(pair, factor, duration)) play->ChangeScrollSpeed(factor, duration);
}

void AnimationTool::AddScrollSpeed(const std::string& pair) {
    float delta = 0.f, duration = 0.f;
    GameController* play = Play();
    if (play && Numbers(pair, delta, duration)) play->AddScrollSpeed(delta, duration);
}

// Turns the object that carries this tool, so it works without a running play. "0,0,-10:0,0,10"
// picks a z angle between -10 and 10 and leaves x and y at 0; text that cannot be read changes
// nothing.
void AnimationTool::RandomRotation(const std::string& pair) {
    engine::Vector3 low, high;
    if (ParseRange(pair, low, high)) transform()->SetEulerAngles(Between(low, high));
}

void AnimationTool::RandomPosition(const std::string& pair) {
    engine::Vector3 low, high;
    if (ParseRange(pair, low, high)) transform()->SetPosition(Between(low, high));
}

// 0 is the girlfriend, 1 the singer on the player's side and any other number, negatives included,
// the singer opposite. The last two follow a swap of sides.
void AnimationTool::FocusCharacter(int who) {
    GameController* play = Play();
    if (!play || !play->mapData) return;
    if (who == 0) play->FocusCharacter(play->mapData->girlFriendPlayer.get());
    else if (who == 1) play->FocusCharacter(PlayerSinger(*play));
    else play->FocusCharacter(OtherSinger(*play));
}

void AnimationTool::LockFocusCharacter() {
    if (GameController* play = Play()) play->LockFocusCharacter();
}

void AnimationTool::UnlockFocusCharacter() {
    if (GameController* play = Play()) play->UnlockFocusCharacter();
}

void AnimationTool::FocusEntity(engine::GameObject* entity) {
    GameController* play = Play();
    if (play && entity) play->FocusObject(entity);
}

void AnimationTool::UnFocusEntityIn(float seconds) {
    if (GameController* play = Play()) play->SetTimeCameraFocusObject(seconds);
}

// --- singers, stage, notes, sounds -------------------------------------------------------------

namespace {

// An event with no controller set keeps the singer's present one instead of emptying the animator.
void UseController(CharacterBase* singer, engine::AnimatorController* controller) {
    if (singer && singer->animator && controller) singer->animator->runtimeAnimatorController = controller;
}

// The path is searched from the map's own transform, so it is written relative to the stage. An
// empty path is turned away before Find sees it.
engine::GameObject* StageChild(GameController& play, const std::string& path) {
    if (!play.mapData || path.empty()) return nullptr;
    engine::Transform* found = play.mapData->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

}  // namespace

void AnimationTool::ChangeMyPlayer(engine::AnimatorController* controller) {
    if (GameController* play = Play()) UseController(PlayerSinger(*play), controller);
}

void AnimationTool::ChangeOpponentPlayer(engine::AnimatorController* controller) {
    if (GameController* play = Play()) UseController(OtherSinger(*play), controller);
}

void AnimationTool::ChangeGirlfriendPlayer(engine::AnimatorController* controller) {
    GameController* play = Play();
    if (play && play->mapData) UseController(play->mapData->girlFriendPlayer.get(), controller);
}

// Looks the object up and hands it to the overload below; a path that leads nowhere leaves the
// singer unchanged.
void AnimationTool::ChangeMyPlayerInMap(const std::string& path) {
    GameController* play = Play();
    if (!play) return;
    if (engine::GameObject* found = StageChild(*play, path)) ChangeMyPlayerInMap(found);
}

void AnimationTool::ChangeMyPlayerInMap(engine::GameObject* entity) {
    GameController* play = Play();
    if (play && play->mapData && entity) play->mapData->ChangeMyPlayerInMap(entity);
}

void AnimationTool::ChangeOpPlayerInMap(const std::string& path) {
    GameController* play = Play();
    if (!play) return;
    if (engine::GameObject* found = StageChild(*play, path)) ChangeOpPlayerInMap(found);
}

void AnimationTool::ChangeOpPlayerInMap(engine::GameObject* entity) {
    GameController* play = Play();
    if (play && play->mapData && entity) play->mapData->ChangeOpPlayerInMap(entity);
}

void AnimationTool::ChangeGirlFriendInMap(engine::GameObject* entity) {
    GameController* play = Play();
    if (play && play->mapData && entity) play->mapData->ChangeGirlfriendInMap(entity);
}

void AnimationTool::ChangeTapArea(engine::GameObject* tapArea) {
    GameController* play = Play();
    if (play && tapArea) play->ChangeTapArea(tapArea);
}

// Null is let through here, unlike in the neighbouring events, so an event can also take the
// custom animation away.
void AnimationTool::ChangeCustomGameOver(engine::Animator* animator) {
    GameController* play = Play();
    if (play && play->mapData) play->mapData->animCustomGameOver = animator;
}

void AnimationTool::ChangeTextScoreBonusEffect_48(TextScoreBonusEffect* effect) {
    GameController* play = Play();
    if (play && play->mapData && effect) play->mapData->textScoreBonusEffect = effect;
}

// Lays the given rows over the stage's runtime rows, then has the chart processed again so that
// its notes follow them. Plays that use a custom map keep their rows.
void AnimationTool::MappingNote(NoteMappingData* mapping) {
    GameController* play = Play();
    if (!play || play->isUseCustomMap || !play->mapData || !mapping) return;
    NoteMappingData* stage = play->mapData->noteMappingData.get();
    if (!stage) return;
    auto& rows = stage->listRuntime;
    // A row is replaced when id, tag and noteType all agree; one that differs in any of the three
    // stays beside the new one. All removals are done before the insert, so given rows that repeat
    // each other are all kept instead of pushing one another out.
    for (const NoteMappingItem& given : mapping->list) {
        std::erase_if(rows, [&given](const NoteMappingItem& r) {
            return r.id == given.id && r.tag == given.tag && r.noteType == given.noteType;
        });
    }
    rows.insert(rows.end(), mapping->list.begin(), mapping->list.end());
    // Without a chart the merged rows still stand; only the refresh of the notes is left out.
    LevelData* chart = play->musicController ? play->musicController->levelData.get() : nullptr;
    if (!chart) return;
    // The rows moved: notes already handed to the feed keep no pointer to them.
    for (BoxBaseData& note : chart->boxes) {
        if (note.isGenerate) note.mappingItem = nullptr;
    }
    // Must come after the erase and insert, which shift or reallocate the vector: the address of a
    // row taken any earlier could be stale.
    chart->ProcessData();
}

void AnimationTool::PlaySound(engine::AudioClip* clip) {
    if (clip) AudioManager2::Instance()->PlaySFX(clip, "");
}

// --- the game's own code only ------------------------------------------------------------------

void AnimationTool::UnlockWeekStoryMode(const std::string& weekId) { PrefsStore::SetWeekUnlocked(GameMode::StoryMode, weekId, 1); }

// Unlocks the week under the note-up mode, a different GameMode from the one the plain story
// unlock writes.
void AnimationTool::UnlockWeekStoryModeNoteUp(const std::string& weekId) {
    PrefsStore::SetWeekUnlocked(GameMode::StoryModeNoteUp, weekId, 1);
}

// Outside story mode the call is dropped. The flag is raised only after the list has changed, so
// whoever acts on it finds the new songs.
void AnimationTool::ChangeListSongWeekStoryMode(const std::string& pair) {
    LevelController* level = LevelController::ins();
    if (!level || !level->IsStoryMode()) return;
    level->ChangeListSongWeek(pair);
    level->needUpdateListSong = true;
}

void AnimationTool::GoToHome() {
    if (GameController* play = Play()) play->GoToHome();
}

void AnimationTool::NextLevel() {
    if (GameController* play = Play()) play->NextLevel();
}

// --- calls by name -----------------------------------------------------------------------------

const std::vector<std::string>& AnimationTool::kAllowedEvents() {
    // Built on the first call and shared from then on. An overloaded event appears once, since the
    // name covers all its forms. The week, song list, home and next-level calls are absent here
    // and from Reflect, so an event cannot reach them by name.
    static const std::vector<std::string> allowed = {
        "AddGameScore", "ChangeMainPlayerHealth", "ChangeMainPlayerHealthPercent", "SetPlayerHealth", "SetPlayerMaxHealth",
        "ChangeBfHealth", "ChangeBfHealthHasMinHp", "ChangeBfHealthPercent", "ChangeBfHealthPercentHasMinHp",
        "ChangeHPReduceWhenMissNote", "ResetHPReduceWhenMissNote", "ChangeHPReduceWhenPressWrongNote",
        "ResetHPReduceWhenPressWrongNote", "ChangeHpBonusByLongNoteRatio", "ResetHpBonusByLongNoteRatio",
        "ChangeHealthIncreaseRatio", "ResetHealthIncreaseRatio", "ChangeEnemyDamage", "ChangeMinHPRemainWhenEnemyDamage",
        "SetPlayerHealth2", "ChangePlayerHealth2", "ScreenShakePosition", "ScreenShakeRotation", "ScreenShakeScale",
        "SetCameraZoom", "SetMainCamZoom46", "SetMapZoom", "ChangeScrollSpeed", "AddScrollSpeed", "RandomRotation",
        "RandomPosition", "FocusCharacter", "LockFocusCharacter", "UnlockFocusCharacter", "FocusEntity", "UnFocusEntityIn",
        "ChangeMyPlayer", "ChangeOpponentPlayer", "ChangeGirlfriendPlayer", "ChangeMyPlayerInMap", "ChangeOpPlayerInMap",
        "ChangeGirlFriendInMap", "ChangeTapArea", "ChangeCustomGameOver", "ChangeTextScoreBonusEffect_48", "MappingNote",
        "PlaySound",
    };
    return allowed;
}

void AnimationTool::Reflect(engine::Reflector& r) {
    // The base class registers its own members first, so this class adds to them and does not
    // replace them.
    engine::Component::Reflect(r);
    using T = AnimationTool;
    // The name alone of an overloaded method is ambiguous, so the cast picks the form. Both are
    // registered under one name and differ only in the argument type, which for this event decides
    // between adding and multiplying.
    r.Method("AddGameScore", static_cast<void (T::*)(int)>(&T::AddGameScore), this);
    r.Method("AddGameScore", static_cast<void (T::*)(float)>(&T::AddGameScore), this);
    r.Method("ChangeMainPlayerHealth", static_cast<void (T::*)(int)>(&T::ChangeMainPlayerHealth), this);
    r.Method("ChangeMainPlayerHealth", static_cast<void (T::*)(float)>(&T::ChangeMainPlayerHealth), this);
    r.Method("ChangeMainPlayerHealthPercent", &T::ChangeMainPlayerHealthPercent, this);
    r.Method("SetPlayerHealth", &T::SetPlayerHealth, this);
    r.Method("SetPlayerMaxHealth", &T::SetPlayerMaxHealth, this);
    r.Method("ChangeBfHealth", &T::ChangeBfHealth, this);
    r.Method("ChangeBfHealthHasMinHp", &T::ChangeBfHealthHasMinHp, this);
    r.Method("ChangeBfHealthPercent", &T::ChangeBfHealthPercent, this);
    r.Method("ChangeBfHealthPercentHasMinHp", &T::ChangeBfHealthPercentHasMinHp, this);
    r.Method("ChangeHPReduceWhenMissNote", &T::ChangeHPReduceWhenMissNote, this);
    r.Method("ResetHPReduceWhenMissNote", &T::ResetHPReduceWhenMissNote, this);
    r.Method("ChangeHPReduceWhenPressWrongNote", &T::ChangeHPReduceWhenPressWrongNote, this);
    r.Method("ResetHPReduceWhenPressWrongNote", &T::ResetHPReduceWhenPressWrongNote, this);
    r.Method("ChangeHpBonusByLongNoteRatio", &T::ChangeHpBonusByLongNoteRatio, this);
    r.Method("ResetHpBonusByLongNoteRatio", &T::ResetHpBonusByLongNoteRatio, this);
    r.Method("ChangeHealthIncreaseRatio", &T::ChangeHealthIncreaseRatio, this);
    r.Method("ResetHealthIncreaseRatio", &T::ResetHealthIncreaseRatio, this);
    r.Method("ChangeEnemyDamage", &T::ChangeEnemyDamage, this);
    r.Method("ChangeMinHPRemainWhenEnemyDamage", &T::ChangeMinHPRemainWhenEnemyDamage, this);
    r.Method("SetPlayerHealth2", &T::SetPlayerHealth2, this);
    r.Method("ChangePlayerHealth2", &T::ChangePlayerHealth2, this);
    r.Method("ScreenShakePosition", &T::ScreenShakePosition, this);
    r.Method("ScreenShakeRotation", &T::ScreenShakeRotation, this);
    r.Method("ScreenShakeScale", &T::ScreenShakeScale, this);
    r.Method("SetCameraZoom", &T::SetCameraZoom, this);
    // The text form carries size and duration, the transform form a marker object.
    r.Method("SetMainCamZoom46", static_cast<void (T::*)(const std::string&)>(&T::SetMainCamZoom46), this);
    r.Method("SetMainCamZoom46", static_cast<void (T::*)(engine::Transform*)>(&T::SetMainCamZoom46), this);
    r.Method("SetMapZoom", &T::SetMapZoom, this);
    r.Method("ChangeScrollSpeed", &T::ChangeScrollSpeed, this);
    r.Method("AddScrollSpeed", &T::AddScrollSpeed, this);
    r.Method("RandomRotation", &T::RandomRotation, this);
    r.Method("RandomPosition", &T::RandomPosition, this);
    r.Method("FocusCharacter", &T::FocusCharacter, this);
    r.Method("LockFocusCharacter", &T::LockFocusCharacter, this);
    r.Method("UnlockFocusCharacter", &T::UnlockFocusCharacter, this);
    r.Method("FocusEntity", &T::FocusEntity, this);
    r.Method("UnFocusEntityIn", &T::UnFocusEntityIn, this);
    r.Method("ChangeMyPlayer", &T::ChangeMyPlayer, this);
    r.Method("ChangeOpponentPlayer", &T::ChangeOpponentPlayer, this);
    r.Method("ChangeGirlfriendPlayer", &T::ChangeGirlfriendPlayer, this);
    // Text means a path within the stage, an object is used as it is; the opponent's pair below
    // works the same way.
    r.Method("ChangeMyPlayerInMap", static_cast<void (T::*)(const std::string&)>(&T::ChangeMyPlayerInMap), this);
    r.Method("ChangeMyPlayerInMap", static_cast<void (T::*)(engine::GameObject*)>(&T::ChangeMyPlayerInMap), this);
    r.Method("ChangeOpPlayerInMap", static_cast<void (T::*)(const std::string&)>(&T::ChangeOpPlayerInMap), this);
    r.Method("ChangeOpPlayerInMap", static_cast<void (T::*)(engine::GameObject*)>(&T::ChangeOpPlayerInMap), this);
    r.Method("ChangeGirlFriendInMap", &T::ChangeGirlFriendInMap, this);
    r.Method("ChangeTapArea", &T::ChangeTapArea, this);
    r.Method("ChangeCustomGameOver", &T::ChangeCustomGameOver, this);
    r.Method("ChangeTextScoreBonusEffect_48", &T::ChangeTextScoreBonusEffect_48, this);
    r.Method("MappingNote", &T::MappingNote, this);
    r.Method("PlaySound", &T::PlaySound, this);
}

}  // namespace starcue

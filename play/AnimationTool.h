#pragma once
// The stage author's scripting surface into the running play: a component of a stage whose
// methods its authored animations call by name (animation events) to change health and damage,
// the score, camera zoom and focus, the scroll speed, screen shakes, the singers and their
// animators, the touch area, the note mapping and to play sounds. Every method reaches the play
// through the scene's GameStatic and does nothing without a play controller (PlaySound and the
// object placements excepted).
//
// The one thing not to miss: stages may be downloaded, so animation events reach only the fixed
// table kAllowedEvents (registered with the engine's event policy); an unknown name is logged
// and ignored. Unlocking weeks, rewriting song lists and leaving the scene are C++ operations of
// this class for the game's own code and are never reachable from animation data.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AnimatorController;
class AudioClip;
class GameObject;
class Transform;
}  // namespace engine

namespace starcue {

class GameController;
class NoteMappingData;
class TextScoreBonusEffect;

class AnimationTool : public engine::Component {
    ENGINE_COMPONENT(AnimationTool)

public:
    // The methods animation events may call.
    static const std::vector<std::string>& kAllowedEvents();

    // --- score and health -----------------------------------------------------------------
    void AddGameScore(int points);
    void AddGameScore(float factor);  // score x factor, whole part
    void ChangeMainPlayerHealth(int value);
    void ChangeMainPlayerHealth(float value);
    void ChangeMainPlayerHealthPercent(float part);
    void SetPlayerHealth(float health);
    void SetPlayerMaxHealth(float maximum);
    // A change of the player singer's health (negated when the sides are swapped); damage is
    // scaled by the play's damage ratio. The cause of a death becomes NONE.
    void ChangeBfHealth(float value);
    void ChangeBfHealthHasMinHp(float value);
    void ChangeBfHealthPercent(float part);
    void ChangeBfHealthPercentHasMinHp(float part);
    void ChangeHPReduceWhenMissNote(float damage);
    void ResetHPReduceWhenMissNote();
    void ChangeHPReduceWhenPressWrongNote(float damage);
    void ResetHPReduceWhenPressWrongNote();
    void ChangeHpBonusByLongNoteRatio(float ratio);
    void ResetHpBonusByLongNoteRatio();
    void ChangeHealthIncreaseRatio(float ratio);
    void ResetHealthIncreaseRatio();
    void ChangeEnemyDamage(float damage);
    void ChangeMinHPRemainWhenEnemyDamage(int floor);
    void SetPlayerHealth2(int value);
    void ChangePlayerHealth2(int delta);

    // --- camera, speed, shakes ("a:b" pair texts) ----------------------------------------------
    void ScreenShakePosition(const std::string& pair);
    void ScreenShakeRotation(const std::string& pair);
    void ScreenShakeScale(const std::string& pair);
    void SetCameraZoom(const std::string& pair);
    void SetMainCamZoom46(const std::string& pair);
    // Position, rotation and size of the main camera towards the marker's local position,
    // rotation and scale y, over its scale z seconds.
    void SetMainCamZoom46(engine::Transform* marker);
    void SetMapZoom(const std::string& pair);
    void ChangeScrollSpeed(const std::string& pair);
    void AddScrollSpeed(const std::string& pair);
    // "x,y,z:x,y,z": this object at a rotation (position) drawn between the two.
    void RandomRotation(const std::string& pair);
    void RandomPosition(const std::string& pair);
    void FocusCharacter(int who);  // 0 the girlfriend, 1 the player singer, else the other one
    void LockFocusCharacter();
    void UnlockFocusCharacter();
    void FocusEntity(engine::GameObject* entity);
    void UnFocusEntityIn(float seconds);

    // --- singers, stage, notes, sounds ----------------------------------------------------------
    void ChangeMyPlayer(engine::AnimatorController* controller);
    void ChangeOpponentPlayer(engine::AnimatorController* controller);
    void ChangeGirlfriendPlayer(engine::AnimatorController* controller);
    void ChangeMyPlayerInMap(const std::string& path);
    void ChangeMyPlayerInMap(engine::GameObject* entity);
    void ChangeOpPlayerInMap(const std::string& path);
    void ChangeOpPlayerInMap(engine::GameObject* entity);
    void ChangeGirlFriendInMap(engine::GameObject* entity);
    void ChangeTapArea(engine::GameObject* tapArea);
    void ChangeCustomGameOver(engine::Animator* animator);
    void ChangeTextScoreBonusEffect_48(TextScoreBonusEffect* effect);
    // Replaces the stage's run-time mapping rows matching the given ones by them; the notes
    // still to come take the new mapping.
    void MappingNote(NoteMappingData* mapping);
    void PlaySound(engine::AudioClip* clip);

    // --- the game's own code only -----------------------------------------------------------------
    static void UnlockWeekStoryMode(const std::string& weekId);
    static void UnlockWeekStoryModeNoteUp(const std::string& weekId);
    static void ChangeListSongWeekStoryMode(const std::string& pair);
    void GoToHome();
    void NextLevel();

    void Reflect(engine::Reflector& r) override;

private:
    static GameController* Play();
    static bool HealthChangesIgnored();
    static bool IsSwapped();
    // The player's singer and the other one, by the swap.
    static class CharacterBase* PlayerSinger(GameController& play);
    static CharacterBase* OtherSinger(GameController& play);
    void ChangeBf(float value, int floor);
    void ChangeBfPercent(float part, int floor);
};

// "a:b" into its two parts; false when the text has no colon.
bool SplitPair(std::string_view text, std::string& first, std::string& second);
// A number in the invariant culture; `fallback` when the text is not one.
float ParseInvariantFloat(std::string_view text, float fallback = 0.f);

}  // namespace starcue

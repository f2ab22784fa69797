#pragma once
// A singer on the stage: turns the play's requests (sing a direction, hold and release a long
// note, miss, dance on the beat, play a named animation) into triggers and parameters of its
// animator, tints its sprites, reports the positions the camera and stage use, and carries its
// health-bar icons, health-bar colour and singing voice.
//
// Directions 0 left, 1 down, 2 up, 3 right; 4 to 7 the same on the extra lanes. A swapped
// character mirrors left and right. Animator parameters are used only when they exist. The
// folders below stage/ see it as its base songs/CharacterBase.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetField.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/TextAsset.h"
#include "songs/CharacterBase.h"
#include "stage/VynColor.h"

namespace starcue {

class CharacterSlot;
class SoundFontData;

class Character : public CharacterBase {
    ENGINE_COMPONENT(Character)

public:
    Character();
    ~Character() override;

    // --- authored fields (stage files set them; more in CharacterBase) ----------------------
    engine::Ref<engine::AnimationClip> idleClip;
    std::vector<engine::Ref<engine::AnimationClip>> singLongClip;  // by direction
    float idleSpeedScale = 1.f;
    int danceEveryNumBeats = 2;
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<engine::Sprite> iconDie;
    std::shared_ptr<engine::Sprite> iconFull;
    std::vector<std::shared_ptr<engine::Sprite>> iconAnimated;
    std::vector<std::shared_ptr<engine::Sprite>> iconDieAnimated;
    std::vector<std::shared_ptr<engine::Sprite>> iconFullAnimated;
    float offsetShowCam = 1.f;
    engine::Ref<engine::Transform> focusCameraTranform;
    float focusScale = 1.f;
    std::shared_ptr<VynColor> color;
    engine::Color colorChangeWhenMiss{85.f / 255.f, 40.f / 255.f, 193.f / 255.f, 1.f};
    bool isSwapCharacter = false;
    engine::Ref<engine::AudioClip> SoundFontClip;
    engine::Ref<engine::TextAsset> SoundFontTextAsset;
    int soundFontSampleRate = 48000;
    std::shared_ptr<starcue::SoundFontData> SoundFontData;

    // --- run-time state ---------------------------------------------------------------------
    bool forceVoice = false;
    float idleSpeed = 1.f;
    float currentBpm = 0.f;
    engine::Ref<engine::SpriteRenderer> mainRenderer;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    bool isPlayingSpecial = false;
    std::shared_ptr<CharacterSlot> characterResource;
    bool isHolding = false;
    float holdTimer = 0.f;
    float singDuration = 4.f;
    int holdDirection = 0;
    bool danced = false;
    std::string idleSuffix;
    bool danceIdle = false;
    bool isSkeletonCharacter = false;

    // --- singing (ISinger) and beats --------------------------------------------------------
    void Sing(int direction) override;
    void SingLongStart(int direction) override;
    void SingLongEnd(int direction) override;
    void MissNote(int direction) override;
    // Once a beat, with the tempo.
    void Tick(int bpm) override;
    virtual void Idle(float bpm);
    virtual void SetBpm(float bpm);
    virtual int MirrorDirection(int direction);

    // Sings a chart note with the character's own voice (lane = note id mod 4).
    void Sing(const BoxBaseData& note) override;
    bool HasVoiceData() const;
    bool IsVoiceEnabled() const override;
    void InitSoundFont(const LevelData& levelData, bool forceVoiceOn) override;

    void PlayAnimationByName(std::string_view animationName) override;
    void PlayAnimation(const engine::AnimationClip* clip);
    void SetSwapDirection(CharacterRole role) override;
    void ChangeAnimator(engine::Ref<engine::AnimatorController> controller);
    void ChangeColorWhenMiss(engine::Color missColor);

    // --- tint and transparency --------------------------------------------------------------
    virtual void SetColor(std::shared_ptr<VynColor> tint);
    virtual void SetColor(engine::Color tint);
    float GetAlpha() override;
    void SetAlpha(float alpha) override;

    // --- positions (world space) ------------------------------------------------------------
    engine::Vector3 GetCenterPosition() override;
    engine::Vector3 GetLeftPosition() override;
    engine::Vector3 GetRightPosition() override;
    virtual engine::Vector3 GetTopPosition();
    virtual engine::Vector3 GetBottomPosition();
    engine::Vector3 GetFootPosition() override;
    virtual engine::Vector3 GetFocusScale();
    engine::Transform* GetFocusTransform() override;
    void SetPosition(engine::Vector3 footPoint) override;
    void SetPosition(CharacterBase* other) override;
    void SetFootTransform(engine::Transform* anchor) override;
    void SetFocusTransform(engine::Transform* focus);

    // --- sorting and renderers --------------------------------------------------------------
    int GetSortingOrder() override;
    void SetSortingOrder(int order) override;
    void LoadSpriteRenderer() override;
    void PrepareCharacterIcon() override;
    HealthBarIcons GetHealthBarIcons() const override;
    bool HasCharacterSlot() const override;
    int GetCoinMultiplier() const override;
    std::shared_ptr<engine::Sprite> Sprite();
    void ResetSpritePosition() override;
    void ResetScale(bool flip);

    // The field-by-field copy of every reflected field.
    void CopyFieldsFrom(CharacterBase& source) override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void Reflect(engine::Reflector& r) override;

protected:
    // Every "SingLongStart0..7" and "SingLongEnd0..7" trigger reset; holdTimer 0.
    void ResetHoldTriggers();
    bool HasParameter(std::string_view parameter) const;
    void Trigger(std::string_view parameter);
    // The play's step length in seconds (a quarter beat); 0 without a running ticker.
    float StepCrochet() const;
    // The beats between idles during a play: `danceEveryNumBeats`, halved (at least 1) for a
    // dancing character once a tempo is in force. Derived, never written back, so any number
    // of tempo changes leaves it the same.
    int DanceInterval() const;
    // Whether a play is running; the play's beat index when it is.
    bool PlayRunning(int* beatIndex) const;

private:
    void PlayAnimationByNameText(std::string animationName) { PlayAnimationByName(animationName); }
    int specialGeneration = 0;  // the timer of an older named animation must not end a newer one
};

}  // namespace starcue

#pragma once
// The stage record of a play, on the root of a stage object ("maps/" + name, or from a bundle).
// It names the singers on the stage, the note, tap and effect templates, the song's clips and
// charts (one per difficulty, easy to hell, plus a voice chart), the note remapping, an optional
// video, the countdown asset and the health settings per difficulty; it answers which singer
// sings a note and replaces singers during a play. The clips, the two chart fields and the
// mapping are the song-specific part that the level loader may carry over to another stage.
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/storage/TextAsset.h"
#include "songs/CharacterBase.h"
#include "songs/ChartStage.h"
#include "songs/Food.h"
#include "songs/MapDataConfig.h"
#include "songs/NoteMappingData.h"

namespace engine {
class Animator;
class VideoPlayer;
}  // namespace engine

namespace starcue {

class IAllModLoader;
class GameAccuracyHandler;
class GameHealthChangeEventHandler;
class IntroData;
class TextScoreBonusEffect;
struct BoxBaseData;

class MapData : public engine::Component, public IChartStage {
    ENGINE_COMPONENT(MapData)

public:
    MapData();
    ~MapData() override;

    // --- singers ----------------------------------------------------------------------------
    // The singer of the side that sang last, else the side's main singer (may be none).
    CharacterBase* CurrentMyPlayer() const;
    CharacterBase* CurrentOpPlayer() const;
    CharacterBase* CurrentGirlFriendPlayer() const;
    // With a tag: the side's listed singers that exist, are active in the scene and carry the tag
    // (in `tags` or as `tag`). With an empty tag or no match: the side's main singer alone
    // (an empty list when the side has none).
    std::vector<CharacterBase*> GetMyPlayer(const std::string& tag) const;
    std::vector<CharacterBase*> GetOpPlayer(const std::string& tag) const;
    std::vector<CharacterBase*> GetGirlFriendPlayer(const std::string& tag) const;
    // All three sides for the tag; myPlayer alone when that is empty.
    std::vector<CharacterBase*> GetPlayer(const std::string& tag) const;
    // The singers of a note: the girlfriend's for a girlfriend section (when the stage uses them
    // and has a girlfriend), else the player's for the player's notes, else the opponent's. The
    // first one becomes the side's last singer.
    std::vector<CharacterBase*> GetPlayers(const BoxBaseData& note);

    // Replace a singer of the running play by the Character of `entity` and register it with
    // the play's beat ticker. Nothing without a running play; refused (warning) without a
    // Character. The player's slot is the opponent's while the sides are swapped.
    void ChangeMyPlayerInMap(engine::GameObject* entity);
    void ChangeOpPlayerInMap(engine::GameObject* entity);
    void ChangeGirlfriendInMap(engine::GameObject* entity);

    // Swaps the two sides: facing, main singers, lists and last singers.
    void SwapCharacter();
    // Exchanges the placement (parent, feet, sorting order, name, mirrored scale) of two singers.
    void SwapCharacter(CharacterBase* a, CharacterBase* b, bool scaleBySelection);
    // Puts `replacement` where `old` stands, scaled by their selection scales.
    void ReplaceCharacterObject(CharacterBase* old, CharacterBase* replacement);
    // Dresses the stage's singer as the loaded one, in the stage singer's place.
    void ChangeCharacterInfo(CharacterBase* inMap, CharacterBase* loaded, CharacterSide side);
    // A singer drawn by one sprite renderer directly under its root and no skeletal rig.
    static bool IsValidCharacterFormat(CharacterBase* character);

    // --- stage ------------------------------------------------------------------------------
    bool HasVoicePlayer() const;      // a voice chart and a singer of either side with a voice
    bool HasBothVoicePlayer() const;  // a voice chart and both main singers with a voice
    bool HasHellDifficulty() const { return noteDatas.size() > 3; }
    float CameraWidth() const;     // cameraWidth, or CAMERA_DEFAULT_WIDTH when not above 0
    float DataOffsetTime() const;  // milliseconds; 0 without mapping data
    void ResetVideoPlayerPositionToDefault();
    void DisableAllInGameTextAnimation();

    // --- chart stage ------------------------------------------------------------------------
    std::span<const engine::Ref<engine::TextAsset>> ChartTexts() const override { return noteDatas; }
    bool HasNoteMapping() const override { return static_cast<bool>(noteMappingData); }
    bool IsConvertBfToOpId4_7() const override;
    bool IsConvertOpToBfId4_7() const override;
    bool ApplyNoteMapping(int noteId, const std::string& tag, bool ownSide, BoxBaseData& note) const override;
    float VoiceBpmBefore() const override;  // beats; VOICE_BPM_BEFORE when not above 0
    float VoiceBpmAfter() const override;   // beats; VOICE_BPM_AFTER when not above 0

    void Start() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<CharacterBase> myPlayer, opPlayer, girlFriendPlayer;
    std::vector<engine::Ref<CharacterBase>> myPlayers, opPlayers, girlFriendPlayers;
    engine::Ref<TextScoreBonusEffect> textScoreBonusEffect;
    std::vector<engine::Ref<engine::GameObject>> listStartAnimation, listEndAnimation, listLoseAnimation;
    std::vector<engine::Ref<engine::GameObject>> listTick;  // registered with the beat ticker
    engine::Ref<engine::GameObject> tapArea, perfectArea, shortNote, longNote, tapEffect;  // templates
    engine::Ref<engine::AudioClip> backgroundMusicStart, backgroundMusicEnd;
    engine::Ref<engine::AudioClip> musicInst, musicVoice;
    std::vector<engine::Ref<engine::TextAsset>> noteDatas;  // easy, normal, hard, hell
    engine::Ref<engine::TextAsset> voiceData;
    float voiceBpmDeltaBefore = -1.f;  // beats
    float voiceBpmDeltaAfter = -1.f;
    float voiceBpmMaxTime = 2.f;  // beats, the longest voice note
    engine::Ref<NoteMappingData> noteMappingData;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    bool isYoutubeVideoOnly = false;
    float enemyDamage = 0.f;
    int minHPRemainWhenEnemyDamage = 0;
    int hpReduceWhenPressWrong = 1;  // -1: the default
    int maxHealth = 0;
    bool isAllowChangeCharacter = true;
    engine::Ref<engine::Animator> animCustomGameOver;
    engine::Ref<IAllModLoader> allModLoader;
    engine::Ref<engine::GameObject> healthBarCustom, timeBarCustom;
    MapDataConfig mapDataConfig;
    MapDataConfigV2 mapDataConfigV2;
    Food food;
    bool isShowOpNote = true;
    bool isUseGfSection = false;
    engine::Vector3 videoDefaultPosition;
    float cameraWidth = -1.f;
    std::vector<engine::Ref<GameAccuracyHandler>> listGameAccuracyChangeHandlers;
    std::vector<engine::Ref<GameHealthChangeEventHandler>> listGameHealthChangeHandlers;
    engine::Ref<CharacterBase> singingMyPlayer, singingOpPlayer, singingGirlFriendPlayer;
    engine::Ref<IntroData> introAsset;
    std::string youtubeUrl;
    int startYoutubeTime = 0, endYoutubeTime = 0;

private:
    enum class Slot { My, Op, Girlfriend };
    void ChangePlayerInMap(engine::GameObject* entity, Slot slot, const char* what);
};

}  // namespace starcue

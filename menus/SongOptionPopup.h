#pragma once
// The options of one free-play song before its play: which singer the player sings, notes from
// below, bot play, the difficulty and a practice range (start and end second). With every option
// at its default the song plays at once; with any option set, the options of that song and game
// mode must first be unlocked by one rewarded advert, after which they stay unlocked. Play stores
// the choices in the game state and takes the song cell's road into the game scene. Each opening
// starts from the defaults. The popup also leads back to the song's week in the story mode.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/GameMode.h"
#include "songs/Song.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace starcue {

class SelectMode;

class SongOptionPopup final : public engine::Component {
    ENGINE_COMPONENT(SongOptionPopup)

public:
    static SongOptionPopup* ins();  // the popup that woke last; none without one

    void Show(const Song& song, GameMode mode);
    void Hide();

    // --- the popup's buttons --------------------------------------------------------------
    void OnSelectCharacter1();
    void OnSelectCharacter2();
    void OnSelectNoteUp();
    void OnSelectNoteDown();
    void OnSelectBotPlay();
    void OnResetAll();
    void OnStartEndTimeValueChanged() { RefreshPlayButtons(); }
    void Play();
    void PlayWithAds();
    void OpenStoryMode();

    bool HasCustomOptions() const;
    // A field's whole number of seconds; 0 when empty or not a whole number.
    static int ParseSeconds(const std::string& text);

    void Awake() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Image> character1Enable, character1Disable, character2Enable, character2Disable;
    engine::Ref<engine::GameObject> noteUpEnable, noteDownEnable;
    engine::Ref<SelectMode> selectMode;
    engine::Ref<engine::InputField> startTime, endTime;
    engine::Ref<engine::GameObject> botPlayEnable;
    engine::Ref<engine::GameObject> buttonPlay, buttonPlayByAds;
    engine::Ref<engine::Text> guideText;

    Song song;
    GameMode gameMode = GameMode::FreePlay;
    bool isSwap = false;
    bool isNoteUp = false;
    bool isBotPlay = false;

private:
    void Init();
    void RefreshPlayButtons();
    void OnAdWatchedForOptions();
    void OnRewardedAdFailed();
    GameDifficulty Difficulty() const;
    std::string FieldText(const engine::Ref<engine::InputField>& field) const;
};

}  // namespace starcue

#pragma once
// The character test roster: the packaged data asset "CharacterConfig" listing each test
// character with its icon, voices, songs and instrument pitch offsets; the roster screen's list
// of characters (locked ones open with a rewarded advert); and the detail panel with the open
// character's songs.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/prefab/DataAsset.h"
#include "engine/render/AssetField.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "play/SceneController.h"
#include "songs/Song.h"

namespace starcue {

struct CharacterSongData {
    std::string songId;
    std::vector<int> instOffsets;
    void Reflect(engine::Reflector& r) {
        r.Field("songId", songId);
        r.Field("instOffsets", instOffsets);
    }
};

struct CharacterData {
    std::string characterID;
    std::shared_ptr<engine::Sprite> characterIcon;
    std::vector<engine::Ref<engine::AudioClip>> voices;
    std::vector<int> commonInstOffsets;
    std::vector<CharacterSongData> instOffsets;
    std::vector<std::string> songIds;  // the first opens with the character

    // The offsets of that song, else the common ones.
    const std::vector<int>& GetInstOffsets(const std::string& songId) const;
    void Reflect(engine::Reflector& r);
};

class CharacterConfig final : public engine::DataAsset {
    ENGINE_DATA_ASSET(CharacterConfig)

public:
    static constexpr const char* kPath = "CharacterConfig";
    void Reflect(engine::Reflector& r) override { r.Field("characterData", characterData); }

    std::vector<CharacterData> characterData;
};

// A song row of the character test mode, filled for one character.
class ICharacterTestSongRow {
public:
    virtual ~ICharacterTestSongRow() = default;
    virtual void SetCharacter(int characterIndex, const CharacterData& character) = 0;
    virtual void SetInfo(const std::string& number, const Song& song, int stars, int advertsRemaining, bool favourite,
                         bool unlocked, int advertsNeeded) = 0;
};

class CharacterDetailUI final : public engine::Component {
    ENGINE_COMPONENT(CharacterDetailUI)

public:
    static CharacterDetailUI* ins();

    // Rebuilds the song rows for another character, then shows the panel.
    void Show(int index, const CharacterData& data);
    void Hide();

    void Start() override;
    void Reflect(engine::Reflector& r) override;

    int charId = -1;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Transform> listSongContainer;
    engine::Ref<engine::GameObject> songUITemplate;
};

class CharacterItemUI final : public engine::Component {
    ENGINE_COMPONENT(CharacterItemUI)

public:
    void SetInfo(int index, const CharacterData& character);
    // A rewarded advert opens the character and its first song.
    void UnlockCharacter();
    void UnlockByAdvertReward();
    void ShowCharacterDetail();

    void Reflect(engine::Reflector& r) override;

    int id = 0;
    engine::Ref<engine::Image> icon;
    CharacterData data;
    engine::Ref<engine::GameObject> iconLock, btnDetail;

private:
    void ShowOwnership();
};

class ListCharacterController final : public engine::Component {
    ENGINE_COMPONENT(ListCharacterController)

public:
    void LoadListCharacter();
    // The characters named by UNLOCK_CHARACTER_ID_DEFAULT are owned with their first song.
    void UnlockCharacterDefault();

    void Reflect(engine::Reflector& r) override;

    engine::Ref<CharacterConfig> characterConfig;
    engine::Ref<engine::GameObject> itemTemplate;
    engine::Ref<engine::Transform> container;
    bool isLoaded = false;
};

class SelectCharacterController final : public SceneController {
    ENGINE_COMPONENT(SelectCharacterController)

public:
    void Start() override;
    void OnBackButtonClick();
    void Reflect(engine::Reflector& r) override;

    engine::Ref<ListCharacterController> listCharacterController;
};

// Stores the character as owned and its first song as open for it.
void OwnTestCharacter(const CharacterData& character);

}  // namespace starcue

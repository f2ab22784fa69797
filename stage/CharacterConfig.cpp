#include "stage/CharacterConfig.h"

#include "engine/core/Objects.h"
#include "engine/storage/Resources.h"
#include "foundation/GameConfig.h"
#include "foundation/GameStatic.h"
#include "foundation/LoadingOverlay.h"
#include "foundation/OnlineServices.h"
#include "foundation/PrefsStore.h"
#include "foundation/ScreenServices.h"
#include "foundation/SingletonSlot.h"
#include "foundation/UIObjectUtils.h"
#include "play/LevelController.h"

namespace starcue {

namespace {

void ShowIcon(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!image) return;
    image->sprite = sprite;
    UIObjectUtils::FitImageHeight(image);
}

std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!part.empty()) parts.push_back(part);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

}  // namespace

void OwnTestCharacter(const CharacterData& character) {
    PrefsStore::SetCharacterUnlocked(character.characterID, 1);
    if (!character.songIds.empty()) PrefsStore::SetCharacterTestSongUnlock(character.songIds.front(), character.characterID, 1);
}

// --- records ---------------------------------------------------------------------------------

const std::vector<int>& CharacterData::GetInstOffsets(const std::string& songId) const {
    for (const auto& song : instOffsets) {
        if (song.songId == songId) return song.instOffsets;
    }
    return commonInstOffsets;
}

void CharacterData::Reflect(engine::Reflector& r) {
    r.Field("characterID", characterID);
    r.Field("characterIcon", characterIcon);
    r.Field("voices", voices);
    r.Field("commonInstOffsets", commonInstOffsets);
    r.Field("instOffsets", instOffsets);
    r.Field("songIds", songIds);
}

// --- the roster ------------------------------------------------------------------------------

void ListCharacterController::UnlockCharacterDefault() {
    if (!characterConfig) return;
    for (const std::string& id : SplitCommas(GameConfig::UNLOCK_CHARACTER_ID_DEFAULT)) {
        for (const CharacterData& character : characterConfig->characterData) {
            if (character.characterID == id) OwnTestCharacter(character);
        }
    }
}

void ListCharacterController::LoadListCharacter() {
    if (isLoaded) return;
    if (!characterConfig) characterConfig = engine::Resources::Load<CharacterConfig>(CharacterConfig::kPath);
    UnlockCharacterDefault();
    isLoaded = true;
    if (!characterConfig || !itemTemplate || !container) return;
    int index = 0;
    for (const CharacterData& character : characterConfig->characterData) {
        engine::GameObject* made = engine::Instantiate(*itemTemplate, container.get(), false);
        made->SetActive(true);
        if (auto* item = made->GetComponent<CharacterItemUI>()) item->SetInfo(index, character);
        ++index;
    }
}

void ListCharacterController::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("characterConfig", characterConfig);
    r.Field("itemTemplate", itemTemplate);
    r.Field("container", container);
}

void CharacterItemUI::SetInfo(int index, const CharacterData& character) {
    id = index;
    data = character;
    ShowIcon(icon.get(), data.characterIcon);
    ShowOwnership();
}

void CharacterItemUI::ShowOwnership() {
    const bool owned = PrefsStore::IsCharacterUnlocked(data.characterID);
    if (btnDetail) btnDetail->SetActive(owned);
    if (iconLock) iconLock->SetActive(!owned);
}

void CharacterItemUI::UnlockCharacter() {
    engine::Ref<CharacterItemUI> self(this);
    auto failed = [] { IToastService::Show(ITextTranslator::Text("text_3001", "No ads or network is not available, please try again later")); };
    IAdvertService::RewardedAd(
        [self] {
            if (self) self->UnlockByAdvertReward();
        },
        failed);
}

void CharacterItemUI::UnlockByAdvertReward() {
    OwnTestCharacter(data);
    ShowOwnership();
}

void CharacterItemUI::ShowCharacterDetail() {
    if (LevelController* game = LevelController::ins()) game->currentCharacterIndex = id;
    if (CharacterDetailUI* detail = CharacterDetailUI::ins()) detail->Show(id, data);
}

void CharacterItemUI::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("icon", icon);
    r.Field("iconLock", iconLock);
    r.Field("btnDetail", btnDetail);
    r.Method("UnlockCharacter", &CharacterItemUI::UnlockCharacter, this);
    r.Method("ShowCharacterDetail", &CharacterItemUI::ShowCharacterDetail, this);
}

// --- the detail panel ------------------------------------------------------------------------

CharacterDetailUI* CharacterDetailUI::ins() { return singleton_detail::InstanceOf<CharacterDetailUI>().get(); }

void CharacterDetailUI::Start() { singleton_detail::InstanceOf<CharacterDetailUI>().Reset(this); }

void CharacterDetailUI::Show(int index, const CharacterData& data) {
    if (index != charId) {
        charId = index;
        ShowIcon(icon.get(), data.characterIcon);
        if (listSongContainer) {
            for (int i = listSongContainer->childCount() - 1; i >= 0; --i) {
                engine::Object::DestroyImmediate(listSongContainer->GetChild(i)->gameObject());
            }
        }
        LevelController* game = LevelController::ins();
        int number = 1;
        for (const std::string& songId : data.songIds) {
            const Song* song = game ? game->GetSong(songId) : nullptr;
            if (!song || !songUITemplate || !listSongContainer) continue;
            const bool unlocked = (song->IsOnline && song->costAds == 0) ||
                                  PrefsStore::IsCharacterTestSongUnlocked(song->id, data.characterID);
            const int stars = GameStatic::getHighScoreStar(song->id);
            const int needed = song->IsOnline ? song->costAds : GameConfig::NUMBER_ADS_TO_UNLOCK_SONG;
            const int remaining = song->unlock ? 0 : needed - PrefsStore::GetCharacterTestAdsWatched(song->id, data.characterID);
            engine::GameObject* row = engine::Instantiate(*songUITemplate, listSongContainer.get(), false);
            row->SetActive(true);
            if (auto* filled = row->GetComponent<ICharacterTestSongRow>()) {
                filled->SetCharacter(index, data);
                filled->SetInfo(std::to_string(number), *song, stars, remaining, false, unlocked, needed);
            }
            ++number;
        }
    }
    if (container) container->SetActive(true);
}

void CharacterDetailUI::Hide() {
    if (container) container->SetActive(false);
}

void CharacterDetailUI::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("icon", icon);
    r.Field("container", container);
    r.Field("listSongContainer", listSongContainer);
    r.Field("songUITemplate", songUITemplate);
    r.Method("Hide", &CharacterDetailUI::Hide, this);
}

// --- the scene -------------------------------------------------------------------------------

void SelectCharacterController::Start() {
    SceneController::Start();
    if (LevelController* game = LevelController::ins()) game->SetGameMode(GameMode::CharacterTest);
    ISceneLoading::End();
    if (listCharacterController) listCharacterController->LoadListCharacter();
}

void SelectCharacterController::OnBackButtonClick() {
    if (LevelController* game = LevelController::ins()) game->QuitEventMode();
    StartCoroutine(LoadSceneRoutine(SCENE_MODE_SELECT()));
}

void SelectCharacterController::Reflect(engine::Reflector& r) {
    SceneController::Reflect(r);
    r.Field("listCharacterController", listCharacterController);
    r.Method("OnBackButtonClick", &SelectCharacterController::OnBackButtonClick, this);
}

}  // namespace starcue

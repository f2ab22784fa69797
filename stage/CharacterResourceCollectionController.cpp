/*
 * Fills a role's list with cells made from its record collection, loads the clicked singer for
 * preview and hands the singer in use to the character manager. The base class runs the clicks,
 * buttons and stored state, and calls the overrides here for what is special to singers. A
 * record's place in the collection sets its coin price, so reordering the collection changes
 * prices. The skill panel is emptied on a click and filled again once a singer or its avatar is
 * shown.
 */
#include "stage/CharacterResourceCollectionController.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "foundation/AnalyticsEventHub.h"
#include "foundation/GameConfig.h"
#include "foundation/ObjectLoader.h"
#include "foundation/PrefsStore.h"
#include "foundation/ScreenServices.h"
#include "stage/Character.h"
#include "stage/ISkill.h"
#include "stage/SelectedCharacterResource.h"

namespace starcue {

// With a step of 5, a default price of 100 and an increase of 50, index 5 costs 100 and index 10
// costs 100 + (10 - 5) * 50 / 5 = 150, while index 7 gives 0.
int CharacterResourceCollectionController::CoinPrice(int index, bool canUnlockByAds) {
    const int every = GameConfig::NUM_CHARACTER_BEFORE_CHARACTER_MUST_UNLOCK_BY_COIN;
    // The zero test on the step must come before the remainder, which would otherwise divide by
    // zero.
    if (GameConfig::IS_COIN_SYSTEM_ENABLED < 1 || !canUnlockByAds || index == 0 || every == 0 || index % every != 0) return 0;
    const int cap = GameConfig::MAX_COIN_NEED_TO_UNLOCK_CHARACTER < 1 ? 99999999 : GameConfig::MAX_COIN_NEED_TO_UNLOCK_CHARACTER;
    // 32-bit arithmetic as authored: the product first, then the truncating division.
    const int64_t price = static_cast<int64_t>(GameConfig::NUM_COIN_UNLOCK_CHARACTER_DEFAULT) +
                          static_cast<int64_t>(static_cast<int32_t>(static_cast<int64_t>(index - every) *
                                                                    GameConfig::NUM_COIN_INCREASE_FOR_EACH_CHARACTER_NEED_UNLOCK) /
                                               every);
    return static_cast<int>(std::min<int64_t>(price, cap));
}

engine::Routine CharacterResourceCollectionController::BuildListRoutine() {
    // Keeps the last part of the path: "lists/Players" asks the manager for "Players".
    const std::string name = std::filesystem::path(collectionResourcePath).filename().string();
    currentCollection = SelectedCharacterResource::Instance()->GetCollection(name);
    if (!currentCollection) co_return;  // logged by the manager: the list stays empty
    DestroyCells();
    int index = 0;
    for (const auto& record : currentCollection->characterResources) {
        if (!record) {
            // An empty entry still uses up its index, so the prices of the records after it do not
            // shift.
            ++index;
            continue;
        }
        CharacterSelectCell* cell = AddCell(record->Shared());
        // Set before CharacterSelect::BuildList, whose click on the selected cell shows the
        // buttons from this price.
        if (cell) cell->coin = CoinPrice(index, record->CanUnlockByAds());
        ++index;
    }
    CharacterSelect::BuildList();
    co_yield true;
}

void CharacterResourceCollectionController::UnlockSelected() {
    // The cell is clicked again because it is no longer locked, so LoadPreviewRoutine can now load
    // the singer where it may have shown the avatar.
    if (CharacterSelectCell* cell = UnlockAndUseSelected()) OnCellClick(cell);
}

// Runs after the base has placed and scaled the preview, so this position is the last one set.
void CharacterResourceCollectionController::OnPreviewPlaced(engine::GameObject* preview) {
    auto* singer = preview ? preview->GetComponent<Character>() : nullptr;
    if (singer && singer->footTranform) singer->SetPosition(engine::Vector3::zero());
}

void CharacterResourceCollectionController::OnCellClick(CharacterSelectCell* cell) {
    CharacterSelect::OnCellClick(cell);
    if (skillContainer) skillContainer->Clear();
}

void CharacterResourceCollectionController::UseCell(CharacterSelectCell* cell) {
    CharacterSelect::UseCell(cell);
    // The base call returns quietly for a locked cell, so the lock is tested again here before the
    // manager is told. A list with none of the three role names tells it nothing.
    if (!cell || cell->isLock) return;
    SelectedCharacterResource* characters = SelectedCharacterResource::Instance();
    if (IsPlayerList()) characters->SetBoyfriend(std::make_shared<CharacterSlot>(CharacterSlot::CreateBoyfriend(cell->Resource())));
    else if (IsGirlfriendList()) characters->SetGirlfriend(std::make_shared<CharacterSlot>(CharacterSlot::CreateGirlfriend(cell->Resource())));
    else if (IsOpponentList()) characters->SetOpponent(std::make_shared<CharacterSlot>(CharacterSlot::CreateOpponent(cell->Resource())));
}

engine::Routine CharacterResourceCollectionController::PreviewCellRoutine(CharacterSelectCell* cell) {
    // The cell may be destroyed while the preview loads; the reference then reads as empty.
    engine::Ref<CharacterSelectCell> shown(cell);
    co_await CharacterSelect::PreviewCellRoutine(cell);
    if (shown) SetEventOnlyGuide(shown.get(), TranslatableText("This character is received from event only!"));
}

void CharacterResourceCollectionController::ShowSkills(CharacterSelectCell* cell) {
    if (!skillContainer || !cell) return;
    // The panel keeps the callback, which may run after this controller is gone.
    engine::Ref<CharacterResourceCollectionController> self(this);
    skillContainer->Show(cell->Resource()->Skills(), 0, [self](const ISkill* skill) {
        if (self) self->OnSkillClicked(skill);
    });
}

void CharacterResourceCollectionController::ShowAvatar(CharacterSelectCell* cell) {
    ObjectListBase::ShowAvatar(cell);
    ShowSkills(cell);
}

engine::Routine CharacterResourceCollectionController::LoadPreviewRoutine(CharacterSelectCell* cell) {
    engine::Ref<CharacterSelectCell> shown(cell);
    if (skillContainer) skillContainer->Clear();
    // Holds the record for the whole load, even if the cell goes away meanwhile.
    std::shared_ptr<CharacterResource> record = cell->Resource();
    const bool absent = GameConfig::ENABLE_DOWNLOAD_CHARACTER_BUTTON >= 1 && !record->IsDownloaded();
    // A locked singer is loaded just when the download button is enabled and the template is
    // already on the device, so a look at a locked cell starts no download. An unlocked singer is
    // loaded in any case, which may download it.
    if (cell->isLock && (absent || GameConfig::ENABLE_DOWNLOAD_CHARACTER_BUTTON < 1)) {
        ShowAvatar(cell);
        co_return;
    }
    engine::Routine load = record->LoadCor(this);
    while (load.MoveNext()) {
        if (const auto* failed = load.Current().As<LoadFailedResult>()) {
            (void)failed;
            engine::Log::Warning("LOAD CHARACTER FAILED: LoadFailedResult");
            if (shown) ShowAvatar(shown.get());
            co_return;
        }
        if (const auto* done = load.Current().As<LoadedObjectResult>()) {
            auto* singer = done->LoadedObject ? dynamic_cast<Character*>(done->LoadedObject.get()) : nullptr;
            // Goes on instead of returning, so the load still runs to its end when there is
            // nowhere to show the singer.
            if (!singer || !tCharacterShow || !shown) continue;
            tCharacterShow->gameObject()->SetActive(true);
            if (imgCharacterAvatar) imgCharacterAvatar->gameObject()->SetActive(false);
            engine::GameObject* preview = engine::Instantiate(*singer->gameObject(), tCharacterShow.get(), false);
            if (isResetPosition) preview->transform()->SetLocalPosition(engine::Vector3::zero());
            preview->transform()->SetLocalEulerAngles(engine::Vector3::zero());
            ShowSkills(shown.get());
            if (shown->downloadButton) shown->downloadButton->SetActive(false);
            // ShowPreviewRoutine picks the preview out by its type, GameObject*. The loop then
            // continues because LoadCor stores the remote bundle after its last yield.
            co_yield preview;
            continue;
        }
        // Waits and progress go up to the caller, which keeps the load running over several
        // frames.
        co_yield load.TakeCurrent();
    }
}

void CharacterResourceCollectionController::OnDisable() {
    ObjectListBase::OnDisable();
    if (skillContainer) skillContainer->Clear();
}

void CharacterResourceCollectionController::OnSkillClicked(const ISkill* skill) {
    if (skill) ICommonPopup::ShowPopup(skill->Name(), skill->Information(), ITextTranslator::TextByEnglish("OK"));
}

void CharacterResourceCollectionController::Reflect(engine::Reflector& r) {
    // The base's fields are registered along with the panel's.
    ObjectListBase::Reflect(r);
    r.Field("skillContainer", skillContainer);
}

}  // namespace starcue

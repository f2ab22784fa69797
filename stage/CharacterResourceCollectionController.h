#pragma once
// The character lists of the three roles: cells from the role's collection of the character
// manager, coin prices by position, the preview of the clicked singer (its icon and skills when
// it is locked or not on the device), and the singer put in use handed to the manager.
#include <string>

#include "stage/BaseObjectListController.h"
#include "stage/CharacterResourceCollection.h"

namespace starcue {

class ISkill;

class CharacterResourceCollectionController final : public ObjectListBase {
    ENGINE_COMPONENT(CharacterResourceCollectionController)

public:
    // The coin price of the character at `index` of its list (0: none, it cannot be bought):
    // every NUM_CHARACTER_BEFORE_CHARACTER_MUST_UNLOCK_BY_COIN-th one but the first, while coins
    // are on and it can be unlocked by advert, NUM_COIN_UNLOCK_CHARACTER_DEFAULT plus
    // NUM_COIN_INCREASE_FOR_EACH_CHARACTER_NEED_UNLOCK per step, capped by
    // MAX_COIN_NEED_TO_UNLOCK_CHARACTER (none below 1).
    static int CoinPrice(int index, bool canUnlockByAds);

    void BuildList() override { StartCoroutine(BuildListRoutine()); }
    engine::Routine BuildListRoutine();
    void UnlockSelected() override;
    void OnPreviewPlaced(engine::GameObject* preview) override;
    void OnCellClick(CharacterSelectCell* cell) override;
    void UseCell(CharacterSelectCell* cell) override;
    engine::Routine PreviewCellRoutine(CharacterSelectCell* cell) override;
    engine::Routine LoadPreviewRoutine(CharacterSelectCell* cell) override;
    void OnDisable() override;
    void ShowAvatar(CharacterSelectCell* cell) override;
    void OnSkillClicked(const ISkill* skill);

    void Reflect(engine::Reflector& r) override;

    engine::Ref<CharacterResourceCollection> currentCollection;
    engine::Ref<ISkillContainer> skillContainer;  // may be none

private:
    void ShowSkills(CharacterSelectCell* cell);
};

}  // namespace starcue

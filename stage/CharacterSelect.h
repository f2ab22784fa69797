#pragma once
// The base of every selection list of the dressing screen (singers of each role, note themes,
// stages, songs, health bars, combo texts, countdowns, touch effects): cell states from stored
// unlocks, a live preview of the clicked item, a use button, an unlock-with-coins button and an
// unlock-by-advert-or-event button, and the stored choice under `selectId` + "InUseCharacter".
// Subclasses override its virtual operations. A locked item is never put in use.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "songs/ICharacterSelect.h"
#include "stage/CharacterSelectCell.h"
#include "stage/SelectionPorts.h"

namespace starcue {

class CharacterSelect : public engine::Component, public ICharacterSelect {
    ENGINE_COMPONENT(CharacterSelect)

public:
    static constexpr float kReopenDelay = 0.6f;  // seconds before the last clicked cell shows again

    // --- virtual operations -----------------------------------------------------------------
    // After a coin purchase or a rewarded advert: the selected item is stored as unlocked and
    // put in use.
    virtual void UnlockSelected();
    virtual void OnPreviewPlaced(engine::GameObject* preview);
    virtual void BuildList();
    void OnDisable() override;
    virtual void OnCellClick(CharacterSelectCell* cell);
    virtual void UseCell(CharacterSelectCell* cell);
    void OnEnable() override;
    virtual void UpdateStateCell(CharacterSelectCell* cell);
    virtual engine::Routine PreviewCellRoutine(CharacterSelectCell* cell);
    // Yields the preview entity it placed (an engine::GameObject*); nothing when there is none.
    virtual engine::Routine LoadPreviewRoutine(CharacterSelectCell* cell);
    void Start() override;
    virtual void UpdateState();

    // --- operations -------------------------------------------------------------------------
    void Open();
    // Keeps `onChosen` for the next button, shows it, then opens.
    void Open(std::function<void()> onChosen) override;
    void Close();
    // The next button: runs the kept continuation once.
    void Choose();
    bool isOpen() const { return open; }
    void Reset();
    void OnSelectLastCell();
    void OnPreviewUse();
    void OnUnlockWithCoin();
    void OnPreviewUnlockWithAds();
    bool IsPlayerList() const;
    bool IsGirlfriendList() const;
    bool IsOpponentList() const;

    // The stored in-use id, `fallback` when nothing is stored.
    std::string InUseId(const std::string& fallback) const;
    std::vector<CharacterSelectCell*> Cells() const;
    CharacterSelectCell* SelectedCell() const { return selectedCell.get(); }

    void Reflect(engine::Reflector& r) override;

    // --- authored fields --------------------------------------------------------------------
    std::string selectId;
    std::string templateFolder = "chars";
    bool isResetPosition = true;
    bool isLoadAsync = true;
    float customScale = 1.f;
    std::vector<std::string> listSpriteDefault;  // owned from the start; the first is the default in use
    engine::Ref<engine::Transform> tParentIcon, tCharacterShow;
    engine::Ref<engine::GameObject> gButtonUse, gButtonUnlockAds, gButtonUnlockCoin, gButtonVoice;
    engine::Ref<engine::Text> tCoinNumber, tName, tDescription;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<ISelectionTab> tabCharacter;
    std::vector<engine::Ref<engine::GameObject>> listDisable;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Text> guideText;
    engine::Ref<CharacterSelectCell> lastCellSelected;
    engine::SceneEvent<> onCharacterChange;

protected:
    // Stores the selected item as owned (flushed), puts it in use and reports it; none without one.
    CharacterSelectCell* UnlockAndUseSelected();
    // Shows the unlock, coin and use buttons, the price, name and description for the cell.
    void RefreshButtons(CharacterSelectCell* cell);
    engine::Routine ShowPreviewRoutine(CharacterSelectCell* cell);
    void SetGuideText(const std::string& english);
    void DestroyPreview();

    engine::Ref<CharacterSelectCell> selectedCell;
    bool isListBuilt = false;
    std::function<void()> nextCallback;
    engine::RoutineHandle previewRoutine;

private:
    engine::Routine ReopenRoutine();
    engine::Routine ScrollToStart();

    bool open = false;
};

}  // namespace starcue

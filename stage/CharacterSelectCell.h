#pragma once
// One cell of a selection list: an item's icon and id, its lock, selected and in-use marks, its
// price and the event that grants it, and the download button of a character that is not on the
// device yet. A click hands the cell to its list.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetField.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "stage/CharacterResource.h"

namespace starcue {

class CharacterSelect;

class CharacterSelectCell : public engine::Component {
    ENGINE_COMPONENT(CharacterSelectCell)

public:
    // Takes the record's icon and id and keeps the record; the download button shows only
    // while GameConfig::ENABLE_DOWNLOAD_CHARACTER_BUTTON is 1 or more and the record is not on
    // the device, its loading mark while the queue holds the record.
    void Show(std::shared_ptr<CharacterResource> resource);
    void UpdateStatus(bool locked, bool selected, bool inUse);
    void OnClick();
    void OnClickDownloadButton();
    const std::string& GetName() const { return characterModel; }
    // The record, or an empty one when it has none.
    std::shared_ptr<CharacterResource> Resource();

    void Start() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<CharacterSelect> BGSelect;  // found among the parents at start when unset
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> gLock, gSelect, gInUse;
    std::string characterModel;  // the item id
    std::shared_ptr<engine::Sprite> sprite;
    engine::Ref<engine::GameObject> downloadButton, downloadLoading;
    int coin = 0;  // 0 or less: no coin price
    std::string eventId;
    std::string characterName, characterDescription;
    bool isLock = false, isSelect = false, isInUse = false;
    bool canUnlockByAds = true;
    std::shared_ptr<CharacterResource> resource;  // the item's record; may be none
};

}  // namespace starcue

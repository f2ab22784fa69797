#pragma once
// The lists of cosmetic items (health bars, touch effects, combo texts, countdowns): each fills
// its cells from the collection its selected-item manager holds, loads the preview of the
// clicked item, and shows a locked item's icon instead of loading it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/routine/Routine.h"
#include "foundation/ScreenServices.h"
#include "stage/CharacterSelect.h"
#include "stage/CustomObjectCollection.h"

namespace starcue {

// Shared by the cosmetic and the character lists: the avatar in place of a preview.
class ObjectListBase : public CharacterSelect {
public:
    // The avatar image takes the cell's icon (aspect kept); the preview area is hidden.
    virtual void ShowAvatar(CharacterSelectCell* cell);
    // Releases the loaded assets nothing uses any more.
    void ClearCollection();
    void OnDisable() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::GameObject> characterResourceTemplate;  // one cell; carries a CharacterSelectCell
    std::string collectionResourcePath;
    engine::Ref<engine::Image> imgCharacterAvatar;

protected:
    // A new cell for the record under the cell parent, showing it.
    CharacterSelectCell* AddCell(const std::shared_ptr<CharacterResource>& record);
    void DestroyCells();
    void SetEventOnlyGuide(CharacterSelectCell* cell, const char* english);
};

template <class CollectionType>
class BaseObjectListController : public ObjectListBase {
public:
    virtual CollectionType* LoadCollection() = 0;

    void BuildList() override { StartCoroutine(BuildListRoutine()); }

    engine::Routine BuildListRoutine() {
        currentCollection = LoadCollection();
        DestroyCells();
        const size_t count = currentCollection ? currentCollection->Collection().size() : 0;
        engine::Log::Info(std::string(TypeName()) + ", " + std::to_string(count) + ", " + CollectionType::StaticTypeName());
        if (currentCollection) {
            for (const auto& record : currentCollection->Collection()) {
                if (record) AddCell(record->Shared());
            }
        }
        CharacterSelect::BuildList();
        co_yield true;
    }

    engine::Routine PreviewCellRoutine(CharacterSelectCell* cell) override {
        engine::Ref<CharacterSelectCell> shown(cell);
        co_await CharacterSelect::PreviewCellRoutine(cell);
        if (shown) SetEventOnlyGuide(shown.get(), TranslatableText("This item is received from event only!"));
    }

    engine::Routine LoadPreviewRoutine(CharacterSelectCell* cell) override { return LoadCosmeticPreview(cell); }

    void Reflect(engine::Reflector& r) override {
        ObjectListBase::Reflect(r);
        r.Field("isShowAvatarWhenLocked", isShowAvatarWhenLocked);
    }

    bool isShowAvatarWhenLocked = true;
    engine::Ref<CollectionType> currentCollection;

private:
    engine::Routine LoadCosmeticPreview(CharacterSelectCell* cell);
};

// Removes the menus' show-in animation of a placed item (by its type name: the menus sit above
// the stage), so a preview or a capture stands still where it is put.
void RemoveShowAnimation(engine::GameObject* object);

// The cosmetic preview: the item's template placed in the preview area, or its icon when locked.
engine::Routine LoadCosmeticPreviewOf(ObjectListBase& list, CharacterSelectCell* cell, bool showAvatarWhenLocked);

template <class CollectionType>
engine::Routine BaseObjectListController<CollectionType>::LoadCosmeticPreview(CharacterSelectCell* cell) {
    return LoadCosmeticPreviewOf(*this, cell, isShowAvatarWhenLocked);
}

class ComboTextListController final : public BaseObjectListController<ComboTextCollection> {
    ENGINE_COMPONENT(ComboTextListController)

public:
    ComboTextCollection* LoadCollection() override;
};

class CountDownStartGameListController final : public BaseObjectListController<CountDownStartGameCollection> {
    ENGINE_COMPONENT(CountDownStartGameListController)

public:
    CountDownStartGameCollection* LoadCollection() override;
};

class TouchEffectListController final : public BaseObjectListController<TouchEffectCollection> {
    ENGINE_COMPONENT(TouchEffectListController)

public:
    TouchEffectCollection* LoadCollection() override;
};

class CustomObjectListController : public BaseObjectListController<CustomObjectCollection> {
    ENGINE_COMPONENT(CustomObjectListController)

public:
    // Not a list of its own: its subclass names the collection (logged, none).
    CustomObjectCollection* LoadCollection() override;
};

class HealthBarListController final : public CustomObjectListController {
    ENGINE_COMPONENT(HealthBarListController)

public:
    CustomObjectCollection* LoadCollection() override;
};

class TouchEffectSelectCell final : public CharacterSelectCell {
    ENGINE_COMPONENT(TouchEffectSelectCell)
};

class CustomObjectSelectCell final : public CharacterSelectCell {
    ENGINE_COMPONENT(CustomObjectSelectCell)
};

class HealthBarSelectCell final : public CharacterSelectCell {
    ENGINE_COMPONENT(HealthBarSelectCell)
};

}  // namespace starcue

/*
 * Builds the cells of the cosmetic lists and shows the clicked item, either as a live preview or
 * as an icon. The avatar image and the preview area share one place, so showing one hides the
 * other. BaseObjectListController asks LoadCollection for the records on each build, destroys the
 * old cells and calls AddCell for each record. The preview routine runs the record's own loading
 * step by step and places what it delivers.
 */
#include "stage/BaseObjectListController.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/storage/Resources.h"
#include "foundation/CommonUtils.h"
#include "foundation/ObjectLoader.h"
#include "stage/SelectedCustomObjectResource.h"

namespace starcue {

// --- shared by the lists ---------------------------------------------------------------------

void ObjectListBase::ShowAvatar(CharacterSelectCell* cell) {
    // The preview area is hidden even when there is no image or cell to show instead.
    if (tCharacterShow) tCharacterShow->gameObject()->SetActive(false);
    if (!imgCharacterAvatar || !cell) return;
    imgCharacterAvatar->sprite = cell->sprite;
    imgCharacterAvatar->preserveAspect = true;
    imgCharacterAvatar->gameObject()->SetActive(true);
}

void ObjectListBase::ClearCollection() { engine::Resources::UnloadUnusedAssets(); }

void ObjectListBase::OnDisable() {
    CharacterSelect::OnDisable();
    if (imgCharacterAvatar) imgCharacterAvatar->gameObject()->SetActive(false);
}

CharacterSelectCell* ObjectListBase::AddCell(const std::shared_ptr<CharacterResource>& record) {
    // Nothing is made without a template, a parent and a record; callers may ignore the null.
    if (!characterResourceTemplate || !tParentIcon || !record) return nullptr;
    engine::GameObject* made = engine::Instantiate(*characterResourceTemplate, tParentIcon.get(), false);
    made->SetActive(true);
    auto* cell = made->GetComponent<CharacterSelectCell>();
    if (!cell) {
        engine::Log::Error(std::string(TypeName()) + ": the cell template has no CharacterSelectCell");
        return nullptr;
    }
    // The link back to this list and the ad flag are set before Show, so they are in place when
    // the cell presents its record.
    cell->BGSelect = this;
    cell->canUnlockByAds = record->CanUnlockByAds();
    cell->Show(record);
    CommonUtils::SetParentResetScale(made->transform(), tParentIcon.get());
    return cell;
}

void ObjectListBase::DestroyCells() {
    if (!tParentIcon) return;
    // At once, so the list's own refresh right after sees only the new cells.
    for (CharacterSelectCell* cell : tParentIcon->gameObject()->GetComponentsInChildren<CharacterSelectCell>(true)) {
        engine::Object::DestroyImmediate(cell->gameObject());
    }
}

void ObjectListBase::SetEventOnlyGuide(CharacterSelectCell* cell, const char* english) {
    // An item that ads can unlock gets an empty guide text, which also clears the text of the item
    // shown before. The cell must not be null.
    SetGuideText(cell->canUnlockByAds ? "" : english);
}

void ObjectListBase::Reflect(engine::Reflector& r) {
    CharacterSelect::Reflect(r);
    r.Field("characterResourceTemplate", characterResourceTemplate);
    r.Field("collectionResourcePath", collectionResourcePath);
    r.Field("imgCharacterAvatar", imgCharacterAvatar);
}

// --- the cosmetic preview --------------------------------------------------------------------

void RemoveShowAnimation(engine::GameObject* object) {
    for (const auto& component : object->components()) {
        if (std::string_view(component->TypeName()) == "ShowAnimation") {
            // Returning at once matters: destroying the component changes the list being walked.
            // So only the first match is removed.
            engine::Object::DestroyImmediate(component.get());
            return;
        }
    }
}

engine::Routine LoadCosmeticPreviewOf(ObjectListBase& list, CharacterSelectCell* cell, bool showAvatarWhenLocked) {
    // The list may be destroyed while the load is waiting; this reference lets the later steps
    // notice.
    engine::Ref<ObjectListBase> self(&list);
    // With showAvatarWhenLocked off, a locked item is loaded and previewed like an unlocked one.
    const bool locked = cell->isLock && showAvatarWhenLocked;
    if (list.tCharacterShow) list.tCharacterShow->gameObject()->SetActive(!locked);
    if (list.imgCharacterAvatar) list.imgCharacterAvatar->gameObject()->SetActive(locked);
    if (locked) {
        list.ShowAvatar(cell);
        co_return;
    }
    std::shared_ptr<CharacterResource> record = cell->Resource();
    // The load is advanced by hand rather than awaited, so that each value it yields can be
    // inspected here.
    engine::Routine load = record->LoadCor(&list);
    while (load.MoveNext()) {
        // A failed load ends the preview quietly and leaves the preview area active.
        if (load.Current().As<LoadFailedResult>()) co_return;
        if (const auto* done = load.Current().As<LoadedObjectResult>()) {
            auto* loaded = done->LoadedObject ? dynamic_cast<engine::GameObject*>(done->LoadedObject.get()) : nullptr;
            if (!loaded || !self || !self->tCharacterShow) continue;
            engine::GameObject* preview = nullptr;
            // An object that is already live is moved in as it is; a template is copied, so the
            // shared original stays untouched.
            if (!loaded->IsTemplate()) {
                preview = loaded;
                preview->transform()->SetParent(self->tCharacterShow.get(), true);
            } else {
                preview = engine::Instantiate(*loaded, self->tCharacterShow.get(), false);
                if (self->isResetPosition) preview->transform()->SetLocalPosition(engine::Vector3::zero());
                preview->transform()->SetLocalEulerAngles(engine::Vector3::zero());
            }
            // Removed before activation, so the show-in animation gets no chance to start on the
            // preview.
            RemoveShowAnimation(preview);
            preview->SetActive(true);
            co_yield preview;
            continue;
        }
        // Anything else the load yields is handed on, so its waits still take effect in whoever
        // runs this routine.
        co_yield load.TakeCurrent();
    }
}

// --- the collections listed ------------------------------------------------------------------

ComboTextCollection* ComboTextListController::LoadCollection() { return SelectedComboTextResource::Instance()->Collection(); }

CountDownStartGameCollection* CountDownStartGameListController::LoadCollection() {
    return SelectedCountDownStartGameResource::Instance()->Collection();
}

TouchEffectCollection* TouchEffectListController::LoadCollection() { return SelectedTouchEffectResource::Instance()->Collection(); }

CustomObjectCollection* CustomObjectListController::LoadCollection() {
    // The null makes BuildListRoutine clear the old cells and list none.
    engine::Log::Error(std::string(TypeName()) + " lists no collection of its own");
    return nullptr;
}

CustomObjectCollection* HealthBarListController::LoadCollection() { return SelectedHealthBarResource::Instance()->Collection(); }

}  // namespace starcue

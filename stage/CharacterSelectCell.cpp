/*
 * Fills a cell's widgets from a record and passes clicks outward: a plain click goes to the parent
 * list, a download click to the current download queue. The cell does not work out whether it is
 * locked, selected or in use; the caller supplies all three through UpdateStatus. Show has to
 * store a record before a download click can do anything, because the queue is handed that record.
 * Widget references are optional and are tested before use.
 */
#include "stage/CharacterSelectCell.h"

#include "engine/core/Log.h"
#include "foundation/GameConfig.h"
#include "foundation/UIObjectUtils.h"
#include "stage/CharacterSelect.h"
#include "stage/SelectionPorts.h"

namespace starcue {

std::shared_ptr<CharacterResource> CharacterSelectCell::Resource() { return resource ? resource : EmptyCharacterResource::Default(); }

void CharacterSelectCell::Show(std::shared_ptr<CharacterResource> record) {
    // A null record still replaces the old one, but the previous icon, id and button states stay
    // in place; Resource() then answers with the empty record.
    resource = std::move(record);
    if (!resource) return;
    sprite = resource->Icon();
    characterModel = resource->Id();
    if (image) image->sprite = sprite;
    const bool offerDownload = GameConfig::ENABLE_DOWNLOAD_CHARACTER_BUTTON >= 1 && !resource->IsDownloaded();
    if (downloadButton) downloadButton->SetActive(offerDownload);
    ICharacterDownloads* downloads = ICharacterDownloads::Current();
    // Depends on the offer as well, so a record already on the device shows no loading mark even
    // while the queue still lists it.
    if (downloadLoading) downloadLoading->SetActive(offerDownload && downloads && downloads->IsDownloadingCharacter(resource.get()));
}

void CharacterSelectCell::UpdateStatus(bool locked, bool selected, bool inUse) {
    isLock = locked;
    isSelect = selected;
    isInUse = inUse;
    if (gLock) gLock->SetActive(locked);
    if (gSelect) gSelect->SetActive(selected);
    if (gInUse) gInUse->SetActive(inUse);
}

void CharacterSelectCell::OnClick() {
    if (BGSelect) BGSelect->OnCellClick(this);
}

void CharacterSelectCell::OnClickDownloadButton() {
    ICharacterDownloads* downloads = ICharacterDownloads::Current();
    if (!downloads || !resource) {
        engine::Log::Error("no download queue for the character " + characterModel);
        return;
    }
    // The callbacks capture copies of these references instead of `this`, so they do not touch the
    // cell's own members when the queue calls them.
    engine::Ref<engine::GameObject> button = downloadButton, loading = downloadLoading;
    downloads->DownloadCharacter(
        resource.get(),
        [button](CharacterResource*) {
            if (button) button->SetActive(false);
        },
        [loading](CharacterResource*) {
            if (loading) loading->SetActive(false);
        });
    if (downloadLoading) downloadLoading->SetActive(true);
}

void CharacterSelectCell::Start() {
    if (!BGSelect) BGSelect = gameObject()->GetComponentInParent<CharacterSelect>(true);
    // A sprite loaded through Reflect reaches the image here, without a call to Show.
    if (image && sprite) {
        image->sprite = sprite;
        image->preserveAspect = true;
    }
}

// The three status flags and the record are left out: they are runtime state, set by UpdateStatus
// and Show.
void CharacterSelectCell::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("BGSelect", BGSelect);
    r.Field("image", image);
    r.Field("gLock", gLock);
    r.Field("gSelect", gSelect);
    r.Field("gInUse", gInUse);
    r.Field("characterModel", characterModel);
    r.Field("sprite", sprite);
    r.Field("downloadButton", downloadButton);
    r.Field("downloadLoading", downloadLoading);
    r.Field("coin", coin);
    r.Field("eventId", eventId);
    r.Field("characterName", characterName);
    r.Field("characterDescription", characterDescription);
    r.Field("canUnlockByAds", canUnlockByAds);
    r.Method("OnClick", &CharacterSelectCell::OnClick, this);
    r.Method("OnClickDownloadButton", &CharacterSelectCell::OnClickDownloadButton, this);
}

}  // namespace starcue

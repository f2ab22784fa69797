/*
 * Opens the lists of the dressing screen and drives the voice switch of a previewed character. A
 * tab's method passes its list to OpenList, which shows the display group and starts a routine
 * that first sees to the collections, then activates the container and opens the list. The flag
 * collectionsLoaded is shared by these routines, so the fetch is begun once per component. The
 * voice button keeps the record given to Enable and sets its two objects from that record's state
 * after each change.
 */
#include "stage/SelectCharacterViewUI.h"

#include "foundation/LoadingOverlay.h"
#include "foundation/ScreenServices.h"
#include "stage/SelectedCharacterResource.h"
#include "stage/SelectedCustomObjectResource.h"
#include "stage/SelectedNoteResource.h"

namespace starcue {

void SelectCharacterViewUI::OpenList(CharacterSelect* list) {
    if (objectDisplayController) objectDisplayController->Show();
    // While this object is inactive in the scene the call ends here: the display group has been
    // shown, but no routine starts and the list is not opened.
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(OpenListRoutine(list));
}

engine::Routine SelectCharacterViewUI::OpenListRoutine(engine::Ref<CharacterSelect> list) {
    co_await EnsureCollectionsRoutine();
    if (container) container->SetActive(true);
    // The list is tested only now, so a tab without one still fetches the collections and shows
    // the container.
    if (list) list->Open();
}

engine::Routine SelectCharacterViewUI::EnsureCollectionsRoutine() {
    if (collectionsLoaded) co_return;
    // Set before the first wait, because a second tab opened during the fetch would otherwise
    // start the same downloads again. The flag therefore means that the fetch has begun, not that
    // it has ended.
    collectionsLoaded = true;
    ILoadingOverlay::Start(0.f);
    ILoadingOverlay::ShowText(ITextTranslator::TextByEnglish("Downloading data"));
    // Gives the overlay and its text a frame to appear before the downloads start.
    co_await engine::WaitForNextFrame{};
    co_await SelectedCharacterResource::Instance()->DownloadResourceManagerCor();
    co_await SelectedHealthBarResource::Instance()->DownloadCollectionCor();
    co_await SelectedNoteResource::Instance()->DownloadCollectionCor();
    co_await SelectedTouchEffectResource::Instance()->DownloadCollectionCor();
    co_await SelectedComboTextResource::Instance()->DownloadCollectionCor();
    co_await SelectedCountDownStartGameResource::Instance()->DownloadCollectionCor();
    ILoadingOverlay::End(0.f);
}

void SelectCharacterViewUI::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("objectDisplayController", objectDisplayController);
    r.Field("container", container);
    r.Field("listBoyfriends", listBoyfriends);
    r.Field("listNotes", listNotes);
    r.Field("listMaps", listMaps);
    r.Field("listSongs", listSongs);
    r.Field("listHealthBars", listHealthBars);
    r.Field("listTouchEffect", listTouchEffect);
    r.Field("listComboText", listComboText);
    r.Field("countDownStartGame", countDownStartGame);
    r.Field("listGirlfriends", listGirlfriends);
    r.Field("listOpponents", listOpponents);
    r.Method("OpenListSongs", &SelectCharacterViewUI::OpenListSongs, this);
    r.Method("OpenListBoyfriends", &SelectCharacterViewUI::OpenListBoyfriends, this);
    r.Method("OpenListGirlfriends", &SelectCharacterViewUI::OpenListGirlfriends, this);
    r.Method("OpenListOpponents", &SelectCharacterViewUI::OpenListOpponents, this);
    r.Method("OpenListNotes", &SelectCharacterViewUI::OpenListNotes, this);
    r.Method("OpenListMaps", &SelectCharacterViewUI::OpenListMaps, this);
    r.Method("OpenListHealthBars", &SelectCharacterViewUI::OpenListHealthBars, this);
    r.Method("OpenListComboText", &SelectCharacterViewUI::OpenListComboText, this);
    r.Method("OpenListCountDownStartGame", &SelectCharacterViewUI::OpenListCountDownStartGame, this);
    r.Method("OpenListTouchEffect", &SelectCharacterViewUI::OpenListTouchEffect, this);
}

void CharacterVoiceButton::Enable(engine::Object* record) {
    // A record of another type casts to null and is treated like no record: the switch shows off
    // and toggling does nothing.
    resource = record ? dynamic_cast<CharacterResource*>(record) : nullptr;
    Refresh();
}

void CharacterVoiceButton::OnTogged() {
    if (!resource) return;
    resource->SetVoiceEnabled(!resource->IsVoiceEnabled());
    Refresh();
}

void CharacterVoiceButton::Refresh() {
    // No record counts as off, so when both objects are set exactly one of them is active.
    const bool on = resource && resource->IsVoiceEnabled();
    if (gEnable) gEnable->SetActive(on);
    if (gDisable) gDisable->SetActive(!on);
}

void CharacterVoiceButton::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("gEnable", gEnable);
    r.Field("gDisable", gDisable);
    r.Method("Enable", &CharacterVoiceButton::Enable, this);
    r.Method("OnTogged", &CharacterVoiceButton::OnTogged, this);
}

}  // namespace starcue

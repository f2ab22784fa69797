/*
 * Holds the note theme collection and turns the player's stored theme id into a loaded theme. Init
 * takes the packaged collection and then starts the cache load, whose callback swaps in a newer
 * copy; a requested download replaces it the same way. Every lookup reads the collection held at
 * that moment, so a record pointer from it must not be kept across a replacement.
 */
#include "stage/SelectedNoteResource.h"

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "foundation/CloudAssetLoader.h"
#include "foundation/GameConfig.h"
#include "foundation/Logger.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/ServiceLocator.h"
#include "stage/CosmeticPath.h"
#include "stage/NoteThemeData.h"
#include "stage/SelectedCustomObjectResource.h"

namespace starcue {

void SelectedNoteResource::Init() {
    if (!noteCollection) noteCollection = engine::Resources::Load<ListNoteResourceCollection>(kPackagedPath);
    if (!noteCollection) engine::Log::Error(std::string("no packaged note themes at ") + kPackagedPath);
    // Comes after the packaged load because the address may have to be taken from that collection.
    LoadCollection();
}

std::string SelectedNoteResource::CollectionAddress() const {
    if (!GameConfig::NOTE_CLOUD_URL.empty()) return GameConfig::NOTE_CLOUD_URL;
    return noteCollection ? noteCollection->CloudAssetUrl() : std::string();
}

void SelectedNoteResource::LoadCollection() {
    const std::string address = CollectionAddress();
    Logger::Log("START LOAD NOTE THEME COLLECTION FROM CACHE: " + address);
    engine::Ref<SelectedNoteResource> self(this);
    StartCoroutine(CloudAssetLoader::LoadFromCache<ListNoteResourceCollection>(
        noteCollection.get(), ListNoteResourceCollection::kId, address,
        [self](ListNoteResourceCollection* cached) {
            // A load that brings nothing leaves the held collection in place.
            if (self && cached) self->noteCollection = cached;
        },
        nullptr));
}

engine::Routine SelectedNoteResource::DownloadCollectionCor() {
    const std::string address = CollectionAddress();
    Logger::Log("START DOWNLOAD NOTE THEME COLLECTION FROM SERVER: " + address);
    // Ends before any request is made, and the held collection stays.
    if (address.empty()) co_return;
    engine::Ref<SelectedNoteResource> self(this);
    // Made outside the co_await: g++ 12 destroys closures made inside one twice.
    engine::Routine download = CloudAssetLoader::DownloadFromServer<ListNoteResourceCollection>(
        noteCollection.get(), ListNoteResourceCollection::kId, address,
        [self](ListNoteResourceCollection* downloaded) {
            if (self && downloaded) self->noteCollection = downloaded;
        },
        nullptr);
    co_await std::move(download);
}

// The result points into the held collection; the first match wins when ids differ only in letter
// case.
const NoteThemeDataResource* SelectedNoteResource::Find(const std::string& id) const {
    if (!noteCollection) return nullptr;
    for (const auto& record : noteCollection->Collection()) {
        if (SameIdIgnoringCase(record.id, id)) return &record;
    }
    return nullptr;
}

// Yields a theme pointer that may be null, or passes on the download's other values. It ends
// without a value when the default is in use or the id is unknown.
engine::Routine SelectedNoteResource::GetInUseNote() {
    IPlayerSelectionStore& choices = ServiceLocator::Instance().GetPlayerSelectionStore();
    if (!choices.IsNoteChanged()) co_return;
    const std::string id = choices.GetNoteInUse();
    const NoteThemeDataResource* found = Find(id);
    if (!found) {
        engine::Log::Warning("Use note: " + id + ": no such note theme, the stage's own notes stay");
        co_return;
    }
    const NoteThemeDataResource record = *found;  // the collection may be replaced meanwhile
    Logger::Log("Use note: " + id + ", " + record.cloudAssetUrl);
    // A record without an address names a packaged theme, loaded from the theme folder by its id.
    if (record.cloudAssetUrl.empty()) {
        NoteThemeData* theme = nullptr;
        if (std::optional<std::string> path = CosmeticPath::Of(kThemeFolder, record.id, "note theme")) {
            if (engine::GameObject* made = engine::Resources::Load<engine::GameObject>(*path).get()) {
                theme = made->GetComponent<NoteThemeData>();
            }
        }
        // Yielded even when null, so the caller can tell a theme that failed to load from no
        // choice at all.
        co_yield theme;
        co_return;
    }
    // The download is given the address of the local copy, which lives in this routine's frame for
    // as long as the load is stepped.
    engine::Routine load =
        CloudAssetLoader::DownloadFromServer<NoteThemeData>(&record, record.id, record.cloudAssetUrl, nullptr, nullptr);
    while (load.MoveNext()) {
        if (const auto* done = load.Current().As<LoadedObjectResult>()) {
            // A missing object and one of another type both become a null theme.
            NoteThemeData* theme = done->LoadedObject ? dynamic_cast<NoteThemeData*>(done->LoadedObject.get()) : nullptr;
            Logger::Log(std::string("LOAD CUSTOM NOTE: ") + (theme ? theme->TypeName() : "none"));
            co_yield theme;
            continue;
        }
        co_yield load.TakeCurrent();
    }
}

// Unlike the load, this falls back to the first theme for an unknown id, and returns null only
// when there are no themes.
const NoteThemeDataResource* SelectedNoteResource::GetCustomNote() const {
    const std::string id = ServiceLocator::Instance().GetPlayerSelectionStore().GetNoteInUse();
    Logger::Log("Use note: " + id);
    if (const NoteThemeDataResource* chosen = Find(id)) return chosen;
    if (!noteCollection || noteCollection->Collection().empty()) return nullptr;
    return &noteCollection->Collection().front();
}

void SelectedNoteResource::DeleteAllDownloadedAssetFiles() {
    if (!noteCollection) return;
    // Only the cached files go; the records stay in the collection.
    for (const auto& record : noteCollection->Collection()) CloudAssetLoader::DeleteCachedAsset(record);
}

}  // namespace starcue

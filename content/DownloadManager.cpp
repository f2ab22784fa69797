/*
 * Queues song and character downloads and works through them from the front. Update starts the
 * head whenever isDownloading is false, and a routine for its kind runs the load and reports the
 * outcome to Finish, which takes the item out and informs the player and the caller. The item is
 * owned by the list and seen by the routines as a raw pointer, so nothing may read it after
 * Finish.
 */
#include "content/DownloadManager.h"

#include <algorithm>

#include "content/AssetDeliveryDownload.h"
#include "engine/core/Log.h"
#include "foundation/ObjectLoader.h"
#include "foundation/ScreenServices.h"
#include "foundation/SingletonSlot.h"

namespace starcue {

DownloadManager* DownloadManager::Instance() { return singleton_detail::InstanceOf<DownloadManager>().get(); }

void DownloadManager::Awake() { singleton_detail::InstanceOf<DownloadManager>().Reset(this); }

void DownloadManager::DownloadSong(const Song& song, std::function<void(const Song&)> onSuccess,
                                   std::function<void(const Song&)> onFailure, std::function<void(float)> onProgress) {
    // A repeated request is dropped together with its callbacks; only those of the first request
    // will be called.
    if (IsDownloadingSong(song)) return;
    auto item = std::make_unique<SongDownloadInfo>(song);
    item->OnSuccess = std::move(onSuccess);
    item->OnFailure = std::move(onFailure);
    item->OnProgress = std::move(onProgress);
    listItemDownloads.push_back(std::move(item));
}

void DownloadManager::DownloadCharacter(CharacterResource* characterResource, std::function<void(CharacterResource*)> onSuccess,
                                        std::function<void(CharacterResource*)> onFailure, std::function<void(float)> onProgress) {
    if (!characterResource || IsDownloadingCharacter(characterResource)) return;
    auto item = std::make_unique<CharacterDownloadInfo>(characterResource);
    item->OnSuccess = std::move(onSuccess);
    item->OnFailure = std::move(onFailure);
    item->OnProgress = std::move(onProgress);
    listItemDownloads.push_back(std::move(item));
}

bool DownloadManager::IsDownloadingSong(const Song& song) const {
    return std::any_of(listItemDownloads.begin(), listItemDownloads.end(), [&](const auto& item) {
        const auto* info = dynamic_cast<const SongDownloadInfo*>(item.get());
        // The list mixes both kinds, and the cast gives null for a character, which then simply
        // does not match.
        return info && info->song.id == song.id;
    });
}

bool DownloadManager::IsDownloadingCharacter(const CharacterResource* characterResource) const {
    return std::any_of(listItemDownloads.begin(), listItemDownloads.end(), [&](const auto& item) {
        const auto* info = dynamic_cast<const CharacterDownloadInfo*>(item.get());
        // Characters are compared by object, not by id: two resources with equal ids count as
        // different items.
        return info && info->characterResource.get() == characterResource;
    });
}

void DownloadManager::Update() {
    if (listItemDownloads.empty() || isDownloading) return;
    StartNextDownload();
}

void DownloadManager::StartNextDownload() {
    // Set before the routine starts: if it finished during the start, setting the flag afterwards
    // would undo its clearing and block the queue for good.
    isDownloading = true;
    ItemDownloadInfo* head = listItemDownloads.front().get();
    engine::Log::Info("START DOWNLOAD :: " + head->ToString());
    if (dynamic_cast<SongDownloadInfo*>(head)) downloadRoutine = StartCoroutine(DownloadSongRoutine(head));
    else downloadRoutine = StartCoroutine(DownloadCharacterRoutine(head));
}

void DownloadManager::Finish(ItemDownloadInfo* item, bool succeeded) {
    auto it = std::find_if(listItemDownloads.begin(), listItemDownloads.end(), [item](const auto& i) { return i.get() == item; });
    if (it == listItemDownloads.end()) return;
    // Ownership is taken out before the entry is erased, so the item survives its own callback. As
    // it has already left the list, the callback can queue the same song or character again, and a
    // list that grows meanwhile does no harm.
    std::unique_ptr<ItemDownloadInfo> ended = std::move(*it);
    listItemDownloads.erase(it);
    IToastService::Show(succeeded ? ITextTranslator::Text("text_3005", "Downloaded successfully")
                                  : ITextTranslator::Text("text_3006", "Download failed"));
    if (auto* song = dynamic_cast<SongDownloadInfo*>(ended.get())) {
        const auto& callback = succeeded ? song->OnSuccess : song->OnFailure;
        if (callback) callback(song->song);
    } else if (auto* character = dynamic_cast<CharacterDownloadInfo*>(ended.get())) {
        const auto& callback = succeeded ? character->OnSuccess : character->OnFailure;
        if (callback) callback(character->characterResource.get());
    }
}

engine::Routine DownloadManager::DownloadSongRoutine(ItemDownloadInfo* item) {
    auto* info = static_cast<SongDownloadInfo*>(item);
    // Finish destroys the item while the delivery may still be running, so the song is copied into
    // the routine's frame.
    const Song song = info->song;
    bool answered = false;
    // Only the first answer counts. Later ones must not reach Finish, because by then the item
    // pointer refers to a destroyed object.
    auto answer = [this, item, &answered](bool succeeded) {
        if (answered) return;
        answered = true;
        Finish(item, succeeded);
    };
    // Made outside the co_await: g++ 12 destroys closures made inside one twice.
    engine::Routine download = AssetDeliveryDownload::Instance()->DownloadMap(
        song, true, [answer] { answer(true); }, [answer] { answer(false); }, info->OnProgress);
    co_await std::move(download);
    answer(false);  // the delivery ended without an answer: the item must not start again
    // Cleared only after the delivery has ended completely, even if the answer came earlier, so
    // the next item waits for this routine.
    isDownloading = false;
}

engine::Routine DownloadManager::DownloadCharacterRoutine(ItemDownloadInfo* item) {
    auto* info = static_cast<CharacterDownloadInfo*>(item);
    engine::Ref<CharacterResource> resource = info->characterResource;
    // The resource can go away while its item waits in the queue. The item then ends as failed,
    // and its failure callback receives null.
    if (!resource) {
        Finish(item, false);
        isDownloading = false;
        co_return;
    }
    engine::Routine load = resource->LoadCor(this);
    bool answered = false;
    while (load.MoveNext()) {
        const engine::Step& step = load.Current();
        if (step.IsValue()) engine::Log::Info(std::string("Loader: ") + step.value.type().name());
        if (answered) {
            co_yield load.TakeCurrent();  // the resource finishes its own work
            continue;
        }
        if (step.As<LoadFailedResult>() || step.As<LoadedObjectResult>()) {
            // Set before Finish, which destroys the item; the branch above then keeps later
            // results from using it again.
            answered = true;
            Finish(item, step.As<LoadedObjectResult>() != nullptr);
            // The flag is cleared at the result, so unlike with songs Update may start the next
            // item while this load is still finishing its remaining steps.
            isDownloading = false;
            // The result itself is not passed on; a wait of one frame takes its place before the
            // load continues.
            co_yield engine::WaitForNextFrame();
            continue;
        }
        co_yield load.TakeCurrent();
    }
    if (!answered) {
        Finish(item, false);  // the load ended without a result: the queue goes on
        isDownloading = false;
    }
}

void DownloadManager::OnDestroy() {
    // Stops the routine last started, since it works on this object's list. Items still waiting
    // are destroyed with the list and get no callback.
    if (downloadRoutine) StopCoroutine(downloadRoutine);
}

}  // namespace starcue

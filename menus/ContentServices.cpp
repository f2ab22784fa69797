/*
 * Forwards the menus' static calls to whichever provider ServicePort currently holds, and picks
 * the answer when there is none. The port is asked afresh on each call and the pointer is not
 * kept, so a provider may come or go between calls.
 */
#include "menus/ContentServices.h"

#include <utility>

namespace starcue {

bool ISongDownloadQueue::Available() { return ServicePort<ISongDownloadQueue>::Get() != nullptr; }

void ISongDownloadQueue::Download(const Song& song, std::function<void(const Song&)> onSuccess,
                                  std::function<void(const Song&)> onFailure) {
    // The callbacks are moved into the queue, so they are spent here after the call. Without a
    // queue onFailure runs before Download returns, so a caller must have its state ready
    // beforehand.
    if (ISongDownloadQueue* queue = ServicePort<ISongDownloadQueue>::Get()) {
        queue->DownloadSong(song, std::move(onSuccess), std::move(onFailure));
    } else if (onFailure) {
        onFailure(song);
    }
}

bool ISongDownloadQueue::IsDownloading(const Song& song) {
    ISongDownloadQueue* queue = ServicePort<ISongDownloadQueue>::Get();
    return queue && queue->IsDownloadingSong(song);
}

void ISongCatalogueDownload::AddLoader(engine::GameObject* host) {
    if (ISongCatalogueDownload* download = ServicePort<ISongCatalogueDownload>::Get()) download->AddLoaderTo(host);
}

bool ISongCatalogueDownload::LoaderExists() {
    ISongCatalogueDownload* download = ServicePort<ISongCatalogueDownload>::Get();
    return download && download->HasLoader();
}

bool ISongCatalogueDownload::Downloaded() {
    ISongCatalogueDownload* download = ServicePort<ISongCatalogueDownload>::Get();
    // The order matters: the provider is asked about its download only once it has confirmed a
    // loader.
    return !download || !download->HasLoader() || download->IsDownloadedSongData();
}

bool IModListHost::Available() { return ServicePort<IModListHost>::Get() != nullptr; }

void IModListHost::AddModList(engine::GameObject* host, const ModListViews& views) {
    if (IModListHost* mods = ServicePort<IModListHost>::Get()) mods->AddModListTo(host, views);
}

}  // namespace starcue

#include "content/AssetDeliveryDownload.h"

#include "engine/storage/File.h"
#include "engine/storage/KeyValueStore.h"
#include "songs/Song.h"

namespace starcue {

bool AssetDeliveryDownload::IsDownloaded(const Song& song) const {
    if (song.NeedToDownloadAsset()) {
        const std::string path = song.GetLocalAssetPath(song.gameDifficultMode());
        return !path.empty() && engine::File::Exists(path);
    }
    if (isAssetPackMode) return engine::KeyValueStore::Default().GetInt("IsDownloaded" + song.weekId, 0) > 0;
    return false;
}

void AssetDeliveryDownload::Reflect(engine::Reflector& r) {
    Singleton::Reflect(r);
    r.Field("isAssetPackMode", isAssetPackMode);
}

}  // namespace starcue

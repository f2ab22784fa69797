#include "content/AssetDeliveryDownload.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "songs/ContentId.h"
#include "songs/Song.h"

namespace starcue {

bool AssetDeliveryDownload::IsDownloaded(const Song& song) {
    if (song.NeedToDownloadAsset()) {
        const std::string path = song.GetLocalAssetPath(song.gameDifficultMode());
        return !path.empty() && engine::File::Exists(path);
    }
    if (isAssetPackMode) return engine::KeyValueStore::Default().GetInt("IsDownloaded" + song.weekId, 0) > 0;
    return false;
}

namespace {

engine::GameObject* LoadMapObject(const std::string& name, bool builtIn) {
    if (!builtIn) return nullptr;
    if (!ContentId::IsValid(name)) {
        engine::Log::Error("AssetDeliveryDownload: \"" + name + "\" may not name a stage");
        return nullptr;
    }
    return engine::Resources::Load<engine::GameObject>("maps/" + name).get();
}

}  // namespace

engine::GameObject* AssetDeliveryDownload::GetMap(const Song& song) {
    engine::GameObject* map = LoadMapObject(song.GetIdWithDifficulty(), song.isIncludeInBuild);
    if (!map && Song::gameDifficultMode() != GameDifficulty::normal) map = LoadMapObject(song.id, song.isIncludeInBuild);
    return map;
}

void AssetDeliveryDownload::Reflect(engine::Reflector& r) {
    Singleton::Reflect(r);
    r.Field("isAssetPackMode", isAssetPackMode);
}

}  // namespace starcue

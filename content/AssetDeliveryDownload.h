#pragma once
// Only what the song catalogue and the tap calibration need so far; its own issue fills it in.
// The stage download service: here only the question whether a song's stage is on the device,
// and the stage templates of built-in songs.
#include <string>

#include "engine/core/Component.h"
#include "foundation/Singleton.h"
#include "songs/MapDelivery.h"

namespace engine {
class GameObject;
}

namespace starcue {


class AssetDeliveryDownload final : public Singleton<AssetDeliveryDownload>, public IMapDelivery {
    ENGINE_COMPONENT(AssetDeliveryDownload)

public:
    // A song whose stage is downloaded: its local bundle for the current difficulty exists.
    // Otherwise, only when stages come in asset packs (`isAssetPackMode`): the stored int
    // "IsDownloaded" + week id is above 0. Else false.
    bool IsDownloaded(const Song& song) override;

    // The song's stage template: for a built-in song the packaged "maps/" + the song id with
    // the difficulty suffix, else (easy, hard, hell) "maps/" + the plain id. None when there is
    // none; stages of downloaded bundles are not read here yet.
    engine::GameObject* GetMap(const Song& song) override;
    engine::Routine CheckAndDownloadMap(Song, bool, bool) override { co_return; }
    engine::GameObject* GetMapAssetFromBunlde(const std::string&) override { return nullptr; }
    bool IsLoaded(const Song& song) override { return song.isIncludeInBuild; }
    void UnloadAllCurrentAssets() override {}

    void Reflect(engine::Reflector& r) override;

    bool isAssetPackMode = false;
};

}  // namespace starcue

#pragma once
// Where a song's stage template comes from, and making it present. A song built in takes it from
// the packaged "maps/"; a song with a download address for the current difficulty (or normal)
// takes it from a bundle downloaded once into the data folder's "bundles/" and opened through
// the bundle registry; every other song from its week's install-time asset pack, which builds
// of this game do not ship (`isAssetDeliverySupported` is off), so such a song has no stage.
//
// Menus run CheckAndDownloadMap before they start a song and then ask IsLoaded; the game scene
// runs it again and takes the template with GetMap; the download queue uses DownloadMap, which
// ends with exactly one of its callbacks. Main thread only; the routines share `isDone`,
// `currentBundle` and `lastSong`, and the last bundle made current wins.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/storage/Bundle.h"
#include "foundation/Singleton.h"
#include "songs/MapDelivery.h"

namespace engine {
class GameObject;
}

namespace starcue {

class AssetDeliveryDownload final : public Singleton<AssetDeliveryDownload>, public IMapDelivery {
    ENGINE_COMPONENT(AssetDeliveryDownload)

public:
    engine::Routine CheckAndDownloadMap(Song song, bool autoUnloadAsset, bool unloadAllLoadedObjects) override;
    // The download queue's form: makes the song available and reports through the callbacks
    // (each may be empty): success once the file is present (it is not opened here), failure
    // when neither the download nor the week pack gave it.
    engine::Routine DownloadMap(Song song, bool autoUnloadAsset, std::function<void()> onSuccess,
                                std::function<void()> onFail, std::function<void(float)> onProgress);

    // The template "<song id><difficulty text>", else (easy, hard, hell) "<song id>": packaged
    // under "maps/" for a built-in song, else from the current bundle. None when missing.
    engine::GameObject* GetMap(const Song& song) override;
    engine::GameObject* GetMapAssetFromBunlde(const std::string& name) override;
    // Built in; for a downloadable song its bundle file is present; else the current bundle is
    // alive and was made current for this song.
    bool IsLoaded(const Song& song) override;
    // For a downloadable song its bundle file is present; else, with asset packs, the week's
    // pack loaded once ("IsDownloaded" + week id above 0); else false.
    bool IsDownloaded(const Song& song) override;
    // Unloads every bundle made current since the last call, with what was loaded from them.
    void UnloadAllCurrentAssets() override;

    // Starts the week-pack load on this component; its first step runs at once.
    void LoadPack(const Song& song, std::function<void()> onSuccess, std::function<void()> onFail, bool autoUnloadAsset,
                  bool unloadAllLoadedObjects);

    void Reflect(engine::Reflector& r) override;

    bool isDone = false;  // the last pack load or download handling has finished
    engine::Ref<engine::Bundle> currentBundle;
    std::vector<engine::Ref<engine::Bundle>> loadedBundles;
    std::optional<Song> lastSong;
    bool isAssetDeliverySupported = false;

private:
    engine::GameObject* LoadMapObject(const std::string& name, bool builtIn);
    engine::Routine LoadPackRoutine(Song song, std::function<void()> onSuccess, std::function<void()> onFail);
    void OnPackLoaded(const Song& song, const std::function<void()>& onSuccess, engine::Bundle* bundle);
    void OnPackLoadFailed(const Song& song, const std::function<void()>& onFail, const std::string& message);
    bool IsCurrentBundleAlive() const { return currentBundle && currentBundle->IsOpen(); }
    void ShowProgress(const Song& song, float progress);

    std::vector<std::unique_ptr<engine::Bundle>> packBundles;  // week packs are not in the registry
};

}  // namespace starcue

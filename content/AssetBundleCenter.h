#pragma once
// The registry of bundle files opened from the persistent data folder (downloaded stages,
// cached characters and cosmetics): a file already open is not opened twice, and a bundle is
// released with the scene that was active when it was first asked for, once a scene of that
// name has finished loading after the first request and is then unloaded. The registry owns
// the bundles; users hold engine::Ref<engine::Bundle>, which reads none once one is dropped.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/storage/Bundle.h"
#include "foundation/Singleton.h"

namespace starcue {

class LoadedBundleEntry {
public:
    LoadedBundleEntry(std::unique_ptr<engine::Bundle> bundle, std::string absolutePath, bool isPersistent,
                      std::string sceneName)
        : AbsolutePath(std::move(absolutePath)), Bundle(std::move(bundle)), IsPersistent(isPersistent),
          SceneName(std::move(sceneName)) {}

    // Set and not unloaded by anyone.
    bool IsAlive() const { return Bundle && Bundle->IsOpen(); }

    std::string AbsolutePath;  // the key, compared exactly
    std::unique_ptr<engine::Bundle> Bundle;
    bool IsPersistent;
    std::string SceneName;  // the active scene at the first request; never changes
    bool IsSceneLoaded = false;
};

class AssetBundleCenter final : public Singleton<AssetBundleCenter> {
    ENGINE_COMPONENT(AssetBundleCenter)

public:
    // The open bundle of that file, opened now when it is not; none (logged) when the file does
    // not open. A bundle someone unloaded is opened again into the same entry.
    engine::Bundle* LoadLocalAssetBundle(const std::string& absolutePath, bool isPersistent);

    void OnSceneLoaded(const std::string& sceneName);
    void OnSceneUnloaded(const std::string& sceneName);

    const std::vector<std::unique_ptr<LoadedBundleEntry>>& Entries() const { return bundles; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void StopListening();

    std::vector<std::unique_ptr<LoadedBundleEntry>> bundles;
    int loadedListener = 0;
    int unloadedListener = 0;
};

}  // namespace starcue

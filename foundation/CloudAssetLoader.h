#pragma once
// How the cosmetic collections take their newer copy from a file server: from the cache first
// (whatever its age, never fetching), from the server later (a fresh cached copy, else a new
// download), both through RemoteBundleLoader, whose results they pass on. An empty address
// ends at once without a result or a callback.
#include <functional>
#include <string>

#include "foundation/ICloudAssetCollection.h"
#include "foundation/ObjectLoader.h"

namespace starcue {

class CloudAssetLoader {
public:
    CloudAssetLoader() = delete;

    template <class T>
    static engine::Routine LoadFromCache(const ICloudAssetCollection* /*collection*/, std::string assetName,
                                         std::string url, std::function<void(T*)> onSuccess, FailedCallback onFailed) {
        return Run(std::move(url), std::move(assetName), LoadType::Of<T>(), TypedCallback<T>(std::move(onSuccess)),
                   std::move(onFailed), /*ignoreCacheExpired=*/true, /*download=*/false);
    }
    template <class T>
    static engine::Routine DownloadFromServer(const ICloudAssetCollection* /*collection*/, std::string assetName,
                                              std::string url, std::function<void(T*)> onSuccess, FailedCallback onFailed) {
        return Run(std::move(url), std::move(assetName), LoadType::Of<T>(), TypedCallback<T>(std::move(onSuccess)),
                   std::move(onFailed), /*ignoreCacheExpired=*/false, /*download=*/true);
    }
    // Deletes the cached bundle of the collection's address.
    static void DeleteCachedAsset(const ICloudAssetCollection& collection);

private:
    static engine::Routine Run(std::string url, std::string assetName, LoadType type, LoadedCallback onSuccess,
                               FailedCallback onFailed, bool ignoreCacheExpired, bool download);
};

}  // namespace starcue

/*
 * Runs a remote bundle load as a routine and passes its steps on to the caller, and drops cached
 * files through the current bundle client.
 */
#include "foundation/CloudAssetLoader.h"

#include "engine/core/Log.h"
#include "foundation/IAssetBundleClient.h"
#include "foundation/RemoteBundleLoader.h"

namespace starcue {

// The strings are taken by value so the suspended routine owns its copies.
engine::Routine CloudAssetLoader::Run(std::string url, std::string assetName, LoadType type, LoadedCallback onSuccess,
                                      FailedCallback onFailed, bool ignoreCacheExpired, bool download) {
    if (url.empty()) co_return;
    // The loader is a local of the routine and so stays alive across each yield until the inner
    // load has finished.
    RemoteBundleLoader loader(url, assetName, ignoreCacheExpired, download);
    engine::Routine load = loader.LoadTyped(type, std::move(onSuccess), std::move(onFailed));
    while (load.MoveNext()) co_yield load.TakeCurrent();
}

void CloudAssetLoader::DeleteCachedAsset(const ICloudAssetCollection& collection) {
    if (IAssetBundleClient* client = IAssetBundleClient::Current()) client->DeleteCachedFile(collection.CloudAssetUrl());
    else engine::Log::Error("no bundle client to delete the cached file of " + collection.CloudAssetUrl());
}

}  // namespace starcue

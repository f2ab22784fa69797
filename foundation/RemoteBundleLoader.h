#pragma once
// Loads an object out of a bundle on a file server: asks the bundle client (IAssetBundleClient)
// for the bundle, downloaded or cached, and takes the first asset whose name contains
// `assetName`, both in lower case. Only the typed load is offered (LoadAs / LoadTyped); the
// untyped Load fails. Download progress and waits are passed on; a failed download, a missing
// or expired cache, a file that is not a bundle and a bundle without the asset each end the
// load with the failure callback and one LoadFailedResult. The bundle is unloaded once the
// routine is stepped past its result (or dropped); what was loaded from it stays usable.
#include <string>

#include "engine/storage/Bundle.h"
#include "foundation/ObjectLoader.h"

namespace starcue {

class RemoteBundleLoader final : public ObjectLoaderBase, public IRemoteBundleSource {
public:
    // download: fetch unless a fresh cached copy exists (true), or take the cached copy only
    // (false), whatever its age when ignoreCacheExpired.
    RemoteBundleLoader(std::string url, std::string assetName, bool ignoreCacheExpired, bool download)
        : url(std::move(url)), assetName(std::move(assetName)), ignoreCacheExpired(ignoreCacheExpired), download(download) {}

    engine::Routine LoadTyped(LoadType type, LoadedCallback onSuccess, FailedCallback onFailed) override;
    engine::Routine Load(LoadedCallback onSuccess, FailedCallback onFailed) override;

    std::string AssetName() const override { return assetName; }
    std::string Url() const override { return url; }
    engine::Bundle* Bundle() const override { return bundle.get(); }
    // The client holds an unexpired cached file of the address.
    bool IsDownloaded() const override;

private:
    std::string url;
    std::string assetName;
    bool ignoreCacheExpired = false;
    bool download = true;
    engine::Ref<engine::Bundle> bundle;
};

}  // namespace starcue

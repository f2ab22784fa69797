#pragma once
// The loader of an install-time asset-pack bundle. Builds of this game ship no asset packs, so
// it never loads anything: it fails at once (also while ENABLE_GOOGLE_ASSET_BUNDLE is on, so a
// chain goes on to its next loader instead of stopping without an answer).
#include <string>

#include "foundation/ObjectLoader.h"

namespace starcue {

class AssetPackBundleLoader final : public ObjectLoaderBase, public IBundleFileSource {
public:
    AssetPackBundleLoader(std::string bundleFilePath, std::string assetName)
        : bundleFilePath(std::move(bundleFilePath)), assetName(std::move(assetName)) {}

    // Whether the pack's bundle is on the device: never, as no pack ships.
    static bool IsDownloaded(const std::string& bundleFilePath, const std::string& assetName);

    engine::Routine LoadTyped(LoadType type, LoadedCallback onSuccess, FailedCallback onFailed) override;
    std::string BundleFilePath() const override { return bundleFilePath; }
    std::string AssetName() const override { return assetName; }

private:
    std::string bundleFilePath;
    std::string assetName;
};

}  // namespace starcue

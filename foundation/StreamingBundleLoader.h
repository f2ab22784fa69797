#pragma once
// Loads an object from a loose bundle file, opened directly (not through the bundle registry):
// the first asset whose name contains the asked name, both in lower case. The bundle stays open
// while the loader lives, so what was loaded from it stays usable.
#include <memory>
#include <string>

#include "engine/storage/Bundle.h"
#include "foundation/ObjectLoader.h"

namespace starcue {

class StreamingBundleLoader final : public ObjectLoaderBase, public IBundleFileSource {
public:
    StreamingBundleLoader(std::string bundleFilePath, std::string assetName)
        : bundleFilePath(std::move(bundleFilePath)), assetName(std::move(assetName)) {}

    engine::Routine LoadTyped(LoadType type, LoadedCallback onSuccess, FailedCallback onFailed) override;
    std::string BundleFilePath() const override { return bundleFilePath; }
    std::string AssetName() const override { return assetName; }
    void Dispose() override;

private:
    std::string bundleFilePath;
    std::string assetName;
    std::unique_ptr<engine::Bundle> bundle;
};

}  // namespace starcue

/*
 * Answers every load request with a failure, after logging what was asked for.
 */
#include "foundation/AssetPackBundleLoader.h"

#include "engine/core/Log.h"
#include "foundation/GameConfig.h"
#include "foundation/Logger.h"

namespace starcue {

bool AssetPackBundleLoader::IsDownloaded(const std::string&, const std::string&) { return false; }

engine::Routine AssetPackBundleLoader::LoadTyped(LoadType, LoadedCallback onSuccess, FailedCallback onFailed) {
    // Reads the names through this, so the loader must still exist when the lambda runs.
    auto load = [this]() -> std::optional<engine::Object*> {
        Logger::Log("START LOAD BUNDLE FROM GG DELIVERY: " + assetName + ", " + bundleFilePath);
        if (!bundleFilePath.empty() && !assetName.empty() && GameConfig::ENABLE_GOOGLE_ASSET_BUNDLE > 0) {
            engine::Log::Warning("no asset pack ships with this build; " + assetName + " is not loaded from " + bundleFilePath);
        }
        // Both paths end here; the condition above only decides whether a warning is logged first.
        return std::nullopt;
    };
    return LoadAtOnce(std::move(load), std::move(onSuccess), std::move(onFailed));
}

}  // namespace starcue

/*
 * Opens a bundle directly from its path, picks an asset by part of its name and wraps this in a
 * step that LoadAtOnce receives together with both callbacks. An empty path, a bundle that does
 * not open or a failed object load makes the step return an empty optional.
 */
#include "foundation/StreamingBundleLoader.h"

#include "engine/core/Log.h"
#include "foundation/Logger.h"

namespace starcue {

engine::Routine StreamingBundleLoader::LoadTyped(LoadType type, LoadedCallback onSuccess, FailedCallback onFailed) {
    auto load = [this, type]() -> std::optional<engine::Object*> {
        if (bundleFilePath.empty()) return std::nullopt;
        Logger::Log("START LOAD OBJECT FROM STREAMING ASSET: " + bundleFilePath);
        // Kept in the member so the bundle outlives this lambda; loading again replaces and closes
        // the one held before.
        bundle = engine::Bundle::Open(bundleFilePath);  // logs why when it does not open
        if (!bundle) return std::nullopt;
        std::string names;
        for (const std::string& name : bundle->Names()) names += (names.empty() ? "" : ", ") + name;
        engine::Log::Info(names);
        const std::string target = FirstAssetNameContaining(*bundle, assetName);
        engine::Log::Info(target);
        engine::Object* loaded = nullptr;
        if (!LoadFromBundle(*bundle, target, type, loaded)) return std::nullopt;
        return loaded;
    };
    return LoadAtOnce(std::move(load), std::move(onSuccess), std::move(onFailed));
}

void StreamingBundleLoader::Dispose() { Logger::Log("DISPOSE"); }

}  // namespace starcue

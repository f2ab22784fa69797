/*
 * Steps the bundle client's fetch routine by hand and turns what it yields into load results. An
 * opened bundle is searched for the asset, an error becomes the failure callback plus a failure
 * record, and other items go on to the consumer untouched. The untyped load reports failure
 * without asking the client.
 */
#include "foundation/RemoteBundleLoader.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/IAssetBundleClient.h"
#include "foundation/Logger.h"
#include "foundation/RequestResult.h"

namespace starcue {

namespace {

// Unloads the bundle (keeping what was loaded from it) when the routine moves on or is dropped.
struct UnloadWhenDone {
    engine::Ref<engine::Bundle> bundle;
    ~UnloadWhenDone() {
        // The bundle can be reached through Bundle() while the routine is suspended, so it may
        // have been closed by then.
        if (bundle && bundle->IsOpen()) bundle->Unload(false);
    }
};

}  // namespace

bool RemoteBundleLoader::IsDownloaded() const {
    IAssetBundleClient* client = IAssetBundleClient::Current();
    return client && client->IsBundleCached(url, true);
}

engine::Routine RemoteBundleLoader::Load(LoadedCallback, FailedCallback onFailed) {
    engine::Log::Error("RemoteBundleLoader loads only by type (LoadAs): " + url);
    if (onFailed) onFailed();
    LoadFailedResult failed;
    co_yield failed;
}

engine::Routine RemoteBundleLoader::LoadTyped(LoadType type, LoadedCallback onSuccess, FailedCallback onFailed) {
    Logger::Log("START LOAD BUNDLE FROM URL: " + url + ", " + assetName);
    IAssetBundleClient* client = IAssetBundleClient::Current();
    if (url.empty() || assetName.empty() || !client) {
        if (!client) engine::Log::Error("no bundle client to load " + assetName + " from " + url);
        if (onFailed) onFailed();
        LoadFailedResult failed;
        co_yield failed;
        co_return;
    }
    engine::Routine fetch = download ? client->DownloadBundle(url, true) : client->LoadCachedBundle(url, ignoreCacheExpired);
    while (fetch.MoveNext()) {
        if (const auto* error = fetch.Current().As<RequestErrorResult>()) {
            engine::Log::Error(fmt::format("Couldn't load pack {0} : {1} from {2}", assetName, url, download ? "server" : "cache") +
                               " (" + error->Message + ")");
            if (onFailed) onFailed();
            LoadFailedResult failed;
            co_yield failed;
            // Going on instead of returning steps the fetch through to its own end.
            continue;
        }
        const auto* opened = fetch.Current().As<AssetBundleResult>();
        if (!opened) {
            co_yield fetch.TakeCurrent();  // progress and waits pass on
            continue;
        }
        // The guard lives in the routine's frame across the yields below, so the bundle is still
        // open while the consumer looks at the result. Stepping on ends this pass of the loop and
        // runs the destructor; dropping the routine destroys the frame with the same effect.
        UnloadWhenDone guard{opened->Bundle};
        engine::Object* loaded = nullptr;
        bool found = false;
        if (engine::Bundle* got = opened->Bundle.get()) {
            // Bundle() answers from this member, which is null until a fetch has delivered a
            // bundle.
            bundle = opened->Bundle;
            std::string names;
            for (const std::string& name : got->Names()) names += (names.empty() ? "" : ", ") + name;
            Logger::Log(assetName + " - " + names);
            const std::string target = FirstAssetNameContaining(*got, assetName);
            found = LoadFromBundle(*got, target, type, loaded);
            if (found) Logger::Log(type.IsComponent() ? "entity target: " + std::string(type.type.name()) : "targetAssetName: " + target);
            else engine::Log::Error("bundle " + url + " holds no asset named like " + assetName);
        }
        // The flag decides, not the pointer: a load that reports found with a null object still
        // counts as a success.
        if (!found) {
            if (onFailed) onFailed();
            LoadFailedResult failed;
            co_yield failed;
            continue;
        }
        // The callback runs before the yield, while the guard still holds the bundle open.
        if (onSuccess) onSuccess(loaded);
        LoadedObjectResult result{engine::Ref<engine::Object>(loaded)};
        co_yield result;
    }
}

}  // namespace starcue

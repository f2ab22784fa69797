/*
 * Loads an item's template and makes its record. LoadCor picks the source by `cloudAssetUrl`:
 * empty means the packaged loaders, anything else a remote bundle, and the chosen loader's results
 * are passed on one by one. Load takes the packaged way whatever the URL holds.
 */
#include "stage/CustomObjectResource.h"

#include "foundation/RemoteBundleLoader.h"
#include "foundation/ResourceListLoader.h"

namespace starcue {

engine::Routine CustomObjectResource::LoadCor(engine::Component* host) {
    if (cloudAssetUrl.empty()) {
        auto chain = PackagedLoaders(host);
        if (!chain) {
            // A missing chain still yields one failure, so the caller's loop sees a result instead
            // of an empty routine.
            LoadFailedResult failed;
            co_yield failed;
            co_return;
        }
        engine::Routine load = chain->LoadRoutine();
        while (load.MoveNext()) co_yield load.TakeCurrent();
        co_return;
    }
    RemoteBundleLoader loader(cloudAssetUrl, Id(), /*ignoreCacheExpired=*/false, /*download=*/true);
    engine::Routine load = loader.LoadTyped(LoadType::Template(), nullptr, nullptr);
    while (load.MoveNext()) co_yield load.TakeCurrent();
}

void CustomObjectResource::Load(engine::Component* host, std::function<void(engine::Object*)> onLoaded,
                                std::function<void()> onFailed) {
    auto chain = PackagedLoaders(host);
    // Without a chain `onFailed` runs before this call returns.
    if (!chain) {
        if (onFailed) onFailed();
        return;
    }
    chain->Load(std::move(onLoaded), std::move(onFailed));
}

std::shared_ptr<CustomObjectResource> CustomObjectResource::CreateCustomObjectResource(std::string id,
                                                                                       std::shared_ptr<engine::Sprite> icon,
                                                                                       std::string templateFolder) {
    // A null icon leaves the record's `iconSprite` as constructed.
    return Create<CustomObjectResource>(std::move(id), std::move(icon), std::move(templateFolder));
}

}  // namespace starcue

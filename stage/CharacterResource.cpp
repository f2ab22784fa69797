#include "stage/CharacterResource.h"

#include "foundation/AssetPackBundleLoader.h"
#include "foundation/RemoteBundleLoader.h"
#include "foundation/ResourceListLoader.h"
#include "foundation/ResourcesObjectLoader.h"
#include "stage/Character.h"

namespace starcue {

engine::Routine CharacterResource::LoadCor(engine::Component* host) {
    if (cloudAssetUrl.empty()) {
        auto chain = ResourceListLoader::Create(host);
        chain->Add(std::make_unique<AssetPackBundleLoader>(assetBundleFilePath, Id()))
            .Add(std::make_unique<ResourcesObjectLoader>(templateFolder + "/" + Id()));
        engine::Routine load = chain->LoadAs<Character>();
        while (load.MoveNext()) co_yield load.TakeCurrent();
        co_return;
    }
    RemoteBundleLoader loader(cloudAssetUrl, Id(), /*ignoreCacheExpired=*/false, /*download=*/true);
    engine::Routine load = loader.LoadAs<Character>(nullptr, nullptr);
    while (load.MoveNext()) co_yield load.TakeCurrent();
    if (loader.Bundle()) assetBundle = loader.Bundle();
}

void CharacterResource::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("id", id);
    r.Field("assetBundleFilePath", assetBundleFilePath);
    r.Field("cloudAssetUrl", cloudAssetUrl);
    r.Field("templateFolder", templateFolder);
    r.Field("canUnlockByAds", canUnlockByAds);
    r.Field("cloudAssetItems", cloudAssetItems);
}

}  // namespace starcue

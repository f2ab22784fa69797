#pragma once
// Only what the download queue and the character collections' bundle need so far; its own
// issue fills it in (icons, skills, voice switch, the factories and the cosmetic subclasses).
// The record of a selectable singer: its id, and where its template comes from: a bundle of its
// own on a file server (`cloudAssetUrl`), an install-time asset pack, or the packaged folder
// `templateFolder` + "/" + id.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/storage/Bundle.h"
#include "foundation/ICloudAssetCollection.h"

namespace starcue {

class CharacterResource : public engine::Object, public ICloudAssetCollection {
public:
    std::string Id() const override { return id; }
    std::string CloudAssetUrl() const override { return cloudAssetUrl; }
    void SetCloudAssetUrl(std::string url) override { cloudAssetUrl = std::move(url); }
    std::vector<CloudAssetItem> CloudAssetItems() const override { return cloudAssetItems; }
    void SetCloudAssetItems(std::vector<CloudAssetItem> items) override { cloudAssetItems = std::move(items); }
    bool IsBundled() const { return !assetBundleFilePath.empty(); }

    // Loads the template and yields what the loaders yield, ending with one LoadedObjectResult
    // (the template's Character) or one LoadFailedResult. Without a cloud address: the asset
    // pack, then the packaged template; with one: the remote bundle, downloaded unless a fresh
    // cached copy exists, whose bundle is kept in `assetBundle`. Nested loads run on `host`.
    virtual engine::Routine LoadCor(engine::Component* host);

    const char* TypeName() const override { return "CharacterResource"; }
    void Reflect(engine::Reflector& r) override;

    std::string id;
    std::string assetBundleFilePath;
    std::string cloudAssetUrl;
    std::string templateFolder = "chars";
    bool canUnlockByAds = true;
    std::vector<CloudAssetItem> cloudAssetItems;
    engine::Ref<engine::Bundle> assetBundle;  // run time: the bundle the template last came from
};

}  // namespace starcue

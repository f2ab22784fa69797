#pragma once
// The record of a selectable singer, and the base of every cosmetic record but note themes: its
// id, its icon, and where its template comes from: a bundle of its own on a file server
// (`cloudAssetUrl`), an install-time asset pack, or the packaged folder `templateFolder` + "/" +
// id. Records are data assets (".asset" files) shared by everyone who holds them; only
// `assetBundle` changes at run time.
//
//     {"type": "CharacterResource", "fields": {"id": "bf-neon", "iconSprite": {"resource": "icons/bf-neon"}}}
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/prefab/DataAsset.h"
#include "engine/render/AssetField.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/storage/Bundle.h"
#include "foundation/ICloudAssetCollection.h"

namespace starcue {

class ISkill;
class ResourceListLoader;

class CharacterResource : public engine::DataAsset, public ICloudAssetCollection {
    ENGINE_DATA_ASSET(CharacterResource)

public:
    std::string Id() const override { return id; }
    std::string CloudAssetUrl() const override { return cloudAssetUrl; }
    void SetCloudAssetUrl(std::string url) override { cloudAssetUrl = std::move(url); }
    std::vector<CloudAssetItem> CloudAssetItems() const override { return cloudAssetItems; }
    void SetCloudAssetItems(std::vector<CloudAssetItem> items) override { cloudAssetItems = std::move(items); }
    std::shared_ptr<engine::Sprite> IconSprite() const { return iconSprite; }
    void SetIconSprite(std::shared_ptr<engine::Sprite> sprite) { iconSprite = std::move(sprite); }
    bool CanUnlockByAds() const { return canUnlockByAds; }

    // `iconSprite`, else the sprite `iconRenderer` shows, else none.
    std::shared_ptr<engine::Sprite> Icon() const;
    bool IsBundled() const { return !assetBundleFilePath.empty(); }
    // The skills, or none while GameConfig::ENABLE_CHARACTER_SKILL is below 1. Entries that are
    // not skills are left out.
    std::vector<const ISkill*> Skills() const;
    // The stored switch "CharacterVoice" + id (default on).
    bool IsVoiceEnabled() const;
    void SetVoiceEnabled(bool enabled);

    // Loads the template and yields what the loaders yield, ending with one LoadedObjectResult
    // (the template's Character) or one LoadFailedResult. Without a cloud address: the asset
    // pack, then the packaged template; with one: the remote bundle, downloaded unless a fresh
    // cached copy exists, whose bundle is kept in `assetBundle`. Nested loads run on `host`. An
    // id or folder that is not plain fails without looking anywhere.
    virtual engine::Routine LoadCor(engine::Component* host);
    // Whether the template is on the device: a fresh cached bundle of the cloud address; else
    // the asset pack or a packaged template file.
    virtual bool IsDownloaded() const;
    // Deletes the cached download of `cloudAssetUrl` (nothing to delete without one).
    void DeleteCachedFile() const;

    // This record as a shared owner (records come shared from the resources, bundles and the
    // factories); none for one held no other way.
    std::shared_ptr<CharacterResource> Shared();

    static std::shared_ptr<CharacterResource> CreateWithRenderer(std::string id, engine::SpriteRenderer* renderer);
    static std::shared_ptr<CharacterResource> CreateWithSprite(std::string id, std::shared_ptr<engine::Sprite> sprite);

    void Reflect(engine::Reflector& r) override;

    std::string name;  // for authoring; nothing reads it
    std::string id;
    engine::Ref<engine::SpriteRenderer> iconRenderer;  // run time only: the icon's source when there is no sprite
    std::shared_ptr<engine::Sprite> iconSprite;
    std::string assetBundleFilePath;
    std::string cloudAssetUrl;
    std::string templateFolder = "chars";
    std::vector<engine::Ref<engine::DataAsset>> skills;  // skill assets (ISkill)
    bool canUnlockByAds = true;
    std::vector<CloudAssetItem> cloudAssetItems;
    engine::Ref<engine::Bundle> assetBundle;  // run time: the bundle the template last came from

protected:
    // The resource path of the packaged template; none (logged) for an id or folder that is not plain.
    std::optional<std::string> TemplatePath() const;
    // The loaders of a record without a cloud address, run on `host`: the asset pack, then the
    // packaged template. None when the template path is refused.
    std::shared_ptr<ResourceListLoader> PackagedLoaders(engine::Component* host) const;
};

// Stands in wherever a record is missing: every load fails at once.
class EmptyCharacterResource final : public CharacterResource {
    ENGINE_DATA_ASSET(EmptyCharacterResource)

public:
    // A new empty record on every call.
    static std::shared_ptr<CharacterResource> Default() { return std::make_shared<EmptyCharacterResource>(); }
    engine::Routine LoadCor(engine::Component* host) override;
};

}  // namespace starcue

/*
 * Turns a singer record into its icon, skills, voice switch and template. Loading and the download
 * check follow the same order: a cloud address decides alone, otherwise the asset pack comes
 * before the packaged template. LoadCor is stepped by its caller and hands on what the loader
 * yields, so a failure arrives as a yielded result.
 */
#include "stage/CharacterResource.h"

#include "engine/core/Log.h"
#include "engine/storage/AssetLoaders.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "foundation/AssetPackBundleLoader.h"
#include "foundation/GameConfig.h"
#include "foundation/IAssetBundleClient.h"
#include "foundation/RemoteBundleLoader.h"
#include "foundation/ResourceListLoader.h"
#include "foundation/ResourcesObjectLoader.h"
#include "stage/Character.h"
#include "stage/CosmeticPath.h"
#include "stage/ISkill.h"

namespace starcue {

std::shared_ptr<engine::Sprite> CharacterResource::Icon() const {
    if (iconSprite) return iconSprite;
    return iconRenderer ? iconRenderer->sprite : nullptr;
}

// The pointers are borrowed from the record's skill assets, so they must not outlive those. The
// cast gives null for an empty entry too, which drops it.
std::vector<const ISkill*> CharacterResource::Skills() const {
    std::vector<const ISkill*> list;
    if (GameConfig::ENABLE_CHARACTER_SKILL < 1) return list;
    for (const auto& skill : skills) {
        if (auto* s = dynamic_cast<const ISkill*>(skill.get())) list.push_back(s);
    }
    return list;
}

// The key holds the id alone, as in "CharacterVoicebf-neon", so records with the same id share one
// switch.
bool CharacterResource::IsVoiceEnabled() const { return engine::KeyValueStore::Default().GetInt("CharacterVoice" + Id(), 1) > 0; }

void CharacterResource::SetVoiceEnabled(bool enabled) {
    engine::KeyValueStore::Default().SetInt("CharacterVoice" + Id(), enabled ? 1 : 0);
}

std::optional<std::string> CharacterResource::TemplatePath() const { return CosmeticPath::Of(templateFolder, Id(), "template"); }

std::shared_ptr<ResourceListLoader> CharacterResource::PackagedLoaders(engine::Component* host) const {
    // The path is checked before any loader is made, so a refused id keeps the asset pack from
    // being tried as well.
    std::optional<std::string> path = TemplatePath();
    if (!path) return nullptr;
    auto chain = ResourceListLoader::Create(host);
    chain->Add(std::make_unique<AssetPackBundleLoader>(assetBundleFilePath, Id())).Add(std::make_unique<ResourcesObjectLoader>(*path));
    return chain;
}

engine::Routine CharacterResource::LoadCor(engine::Component* host) {
    if (cloudAssetUrl.empty()) {
        auto chain = PackagedLoaders(host);
        if (!chain) {
            LoadFailedResult failed;
            co_yield failed;
            co_return;
        }
        // The chain is a local of this coroutine, which keeps the loaders alive across the yields
        // below.
        engine::Routine load = chain->LoadAs<Character>();
        while (load.MoveNext()) co_yield load.TakeCurrent();
        co_return;
    }
    RemoteBundleLoader loader(cloudAssetUrl, Id(), /*ignoreCacheExpired=*/false, /*download=*/true);
    engine::Routine load = loader.LoadAs<Character>(nullptr, nullptr);
    while (load.MoveNext()) co_yield load.TakeCurrent();
    // Reached when the caller steps once more after the last result; a caller that stops at that
    // result leaves assetBundle unset. A load without a bundle keeps the earlier one.
    if (loader.Bundle()) assetBundle = loader.Bundle();
}

bool CharacterResource::IsDownloaded() const {
    // Takes the same arguments as the loader in LoadCor, so both judge the same cached copy. A
    // packaged template does not count for a record with a cloud address.
    if (!cloudAssetUrl.empty()) return RemoteBundleLoader(cloudAssetUrl, Id(), false, true).IsDownloaded();
    if (AssetPackBundleLoader::IsDownloaded(assetBundleFilePath, Id())) return true;
    // A packaged template is one the packaged resources can find, wherever they are installed.
    std::optional<std::string> path = TemplatePath();
    // The prefab kind supplies the file extensions to look for; if none is registered, the answer
    // is false.
    const engine::AssetKind* prefabs = engine::AssetLoaders::Find(typeid(engine::GameObject));
    return path && prefabs && engine::Resources::Find(*path, prefabs->extensions).has_value();
}

void CharacterResource::DeleteCachedFile() const {
    if (IAssetBundleClient* client = IAssetBundleClient::Current()) client->DeleteCachedFile(cloudAssetUrl);
}

std::shared_ptr<CharacterResource> CharacterResource::Shared() {
    // Locking the weak pointer gives null when no shared owner exists, where shared_from_this
    // would throw.
    return std::dynamic_pointer_cast<CharacterResource>(weak_from_this().lock());
}

std::shared_ptr<CharacterResource> CharacterResource::CreateWithRenderer(std::string id, engine::SpriteRenderer* renderer) {
    auto record = std::make_shared<CharacterResource>();
    record->id = std::move(id);
    // Icon reads the renderer's sprite when asked, so the icon follows later changes of that
    // renderer.
    record->iconRenderer = renderer;
    return record;
}

std::shared_ptr<CharacterResource> CharacterResource::CreateWithSprite(std::string id, std::shared_ptr<engine::Sprite> sprite) {
    auto record = std::make_shared<CharacterResource>();
    record->id = std::move(id);
    record->iconSprite = std::move(sprite);
    return record;
}

// The names are the keys of the authored asset files, so renaming one cuts off the values stored
// under it. iconRenderer and assetBundle are left out as run-time state.
void CharacterResource::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("id", id);
    r.Field("iconSprite", iconSprite);
    r.Field("assetBundleFilePath", assetBundleFilePath);
    r.Field("cloudAssetUrl", cloudAssetUrl);
    r.Field("templateFolder", templateFolder);
    r.Field("skills", skills);
    r.Field("canUnlockByAds", canUnlockByAds);
    r.Field("cloudAssetItems", cloudAssetItems);
}

// Yields the failure on the first step, without using the host or any loader.
engine::Routine EmptyCharacterResource::LoadCor(engine::Component* /*host*/) {
    LoadFailedResult failed;
    co_yield failed;
}

}  // namespace starcue

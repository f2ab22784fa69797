/*
 * Reads the three character collections as one and loads a replacement record from a remote
 * bundle. Players, partners and opponents are taken in that order, which decides the record that
 * wins when an id occurs twice. Both public loaders run through LoadRemote and differ in one flag;
 * the routine only passes on what the loader yields and does not assign the loaded record
 * anywhere.
 */
#include "content/ResourceManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/GameConfig.h"
#include "foundation/RemoteBundleLoader.h"

namespace starcue {

// A collection that is not set counts as empty, so callers can loop without a null test.
std::vector<engine::Ref<CharacterResource>> ResourceManager::ResourcesOf(const engine::Ref<CharacterResourceCollection>& collection) {
    return collection ? collection->characterResources : std::vector<engine::Ref<CharacterResource>>{};
}

std::vector<engine::Ref<CharacterResource>> ResourceManager::SelectedCharacters() const {
    std::vector<engine::Ref<CharacterResource>> selected = Boyfriends();
    // Looks at the list as it grows, so an opponent already added as a partner is skipped too.
    // Players go in unfiltered, duplicates and null refs included.
    auto listed = [&](const CharacterResource& r) {
        return std::any_of(selected.begin(), selected.end(), [&](const auto& s) { return s && s->Id() == r.Id(); });
    };
    for (const auto& more : {Girlfriends(), Opponents()}) {
        for (const auto& r : more) {
            if (r && !listed(*r)) selected.push_back(r);
        }
    }
    return selected;
}

CharacterResource* ResourceManager::FindById(const std::string& id) const {
    for (const auto& list : {Boyfriends(), Girlfriends(), Opponents()}) {
        for (const auto& r : list) {
            if (r && r->Id() == id) return r.get();
        }
    }
    return nullptr;
}

// An id found only among partners or opponents gives false.
bool ResourceManager::IsBundled(const std::string& id) const {
    for (const auto& r : Boyfriends()) {
        if (r && r->Id() == id) return r->IsBundled();
    }
    return false;
}

engine::Routine ResourceManager::LoadRemote(bool download) {
    const std::string url = GameConfig::CHARACTER_CLOUD_URL;
    if (url.empty()) co_return;
    if (download) engine::Log::Info("DOWNLOAD CHARACTER: " + url);
    // One flag sets both options: cache mode ignores expiry and does not download, while download
    // mode respects expiry.
    RemoteBundleLoader loader(url, "resourceManager", /*ignoreCacheExpired=*/!download, download);
    engine::Routine load = loader.LoadAs<ResourceManager>(nullptr, nullptr);
    while (load.MoveNext()) co_yield load.TakeCurrent();
}

engine::Routine ResourceManager::LoadCharactersFromCache() { return LoadRemote(false); }

engine::Routine ResourceManager::DownloadCharacters(engine::Component*) { return LoadRemote(true); }

void ResourceManager::Reflect(engine::Reflector& r) {
    r.Field("boyfriends", boyfriends);
    r.Field("girlfriends", girlfriends);
    r.Field("opponents", opponents);
    r.Field("allCharacters", allCharacters);
    r.Field("assetUrl", assetUrl);
}

}  // namespace starcue

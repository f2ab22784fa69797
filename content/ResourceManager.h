#pragma once
// The three character collections held together (player singers, partner singers, opponents),
// so one remote bundle can replace all of them: a packaged copy ships at
// "characters/ResourceManager", and a newer copy may be published as the record asset
// "resourceManager" of a bundle at GameConfig::CHARACTER_CLOUD_URL (empty: none). The remote
// record replaces the collections whole.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/prefab/DataAsset.h"
#include "engine/routine/Routine.h"
#include "stage/CharacterCollectionsSource.h"
#include "stage/CharacterResourceCollection.h"

namespace starcue {

class ResourceManager : public engine::DataAsset, public ICharacterCollections {
    ENGINE_DATA_ASSET(ResourceManager)

public:
    const std::string& AssetUrl() const { return assetUrl; }
    CharacterResourceCollection* BoyfriendCollections() const override { return boyfriends.get(); }
    CharacterResourceCollection* GirlfriendCollections() const override { return girlfriends.get(); }
    CharacterResourceCollection* OpponentCollections() const override { return opponents.get(); }
    std::vector<engine::Ref<CharacterResource>> Boyfriends() const { return ResourcesOf(boyfriends); }
    std::vector<engine::Ref<CharacterResource>> Girlfriends() const { return ResourcesOf(girlfriends); }
    std::vector<engine::Ref<CharacterResource>> Opponents() const { return ResourcesOf(opponents); }
    bool HasBoyfriends() const { return static_cast<bool>(boyfriends); }
    bool HasGirlfriends() const { return static_cast<bool>(girlfriends); }
    bool HasOpponents() const { return static_cast<bool>(opponents); }
    void SetBoyfriends(CharacterResourceCollection* collection) { boyfriends = collection; }
    // Every player singer, then each partner and each opponent whose id is not listed yet.
    std::vector<engine::Ref<CharacterResource>> SelectedCharacters() const;
    // The first player, partner or opponent record with that id; none when there is none.
    CharacterResource* FindById(const std::string& id) const;
    // Whether the player singer of that id ships inside the app.
    bool IsBundled(const std::string& id) const;

    // From the cached bundle of CHARACTER_CLOUD_URL alone, whatever its age; nothing when the
    // address is empty. Yields what the loader yields: one LoadedObjectResult with the record,
    // or one LoadFailedResult.
    static engine::Routine LoadCharactersFromCache();
    // The same in download mode (a fresh cached copy, else a new download). `host` is unused.
    static engine::Routine DownloadCharacters(engine::Component* host);

    void Reflect(engine::Reflector& r) override;

    engine::Ref<CharacterResourceCollection> boyfriends, girlfriends, opponents;
    std::vector<engine::Ref<CharacterResource>> allCharacters;
    std::string assetUrl;

private:
    static std::vector<engine::Ref<CharacterResource>> ResourcesOf(const engine::Ref<CharacterResourceCollection>& collection);
    static engine::Routine LoadRemote(bool download);
};

}  // namespace starcue

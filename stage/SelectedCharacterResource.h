#pragma once
// The process-wide manager of the three singer roles: the candidate collections of the player's
// singer, the third singer and the opponent, and one cached slot per role made from the stored
// choice. The packaged collections are there from its first use; a newer set cached from an
// earlier download replaces them once it has loaded.
#include <memory>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "foundation/Singleton.h"
#include "stage/CharacterResourceCollection.h"
#include "stage/CharacterSlot.h"

namespace starcue {

class ICharacterCollections;

class SelectedCharacterResource final : public Singleton<SelectedCharacterResource> {
    ENGINE_COMPONENT(SelectedCharacterResource)

public:
    static constexpr const char* kResourceManagerPath = "characters/ResourceManager";
    static constexpr const char* kBoyfriendsPath = "characters/collections/boyfriends";
    static constexpr const char* kGirlfriendsPath = "characters/collections/girlfriends";
    static constexpr const char* kOpponentsPath = "characters/collections/opponents";

    // Takes the packaged collections at once, then starts the cache load on this object.
    void Init() override;
    engine::Routine LoadResourceManagerCor();
    engine::Routine DownloadResourceManagerCor();

    // The collection whose asset name is `name` (boyfriends, girlfriends, opponents in that
    // order); none, logged, for a name that matches none.
    CharacterResourceCollection* GetCollection(std::string_view name) const;

    // The role's slot: the cached one, else one over the record whose id equals the stored
    // choice exactly (the empty record without one), which is then cached.
    std::shared_ptr<CharacterSlot> Boyfriend();
    std::shared_ptr<CharacterSlot> Girlfriend();
    std::shared_ptr<CharacterSlot> Opponent();
    void SetBoyfriend(std::shared_ptr<CharacterSlot> slot) { boyfriend = std::move(slot); }
    void SetGirlfriend(std::shared_ptr<CharacterSlot> slot) { girlfriend = std::move(slot); }
    void SetOpponent(std::shared_ptr<CharacterSlot> slot) { opponent = std::move(slot); }

    // Stores the id of the record at `index` mod count (-1: a random one other than the first)
    // as the role's choice, only when the role has two candidates or more; clears the cached
    // slot either way. Whether there were two or more.
    bool RandomBoyfriendSelect(int index);
    bool RandomGirlfriendSelect(int index);
    bool RandomOPSelect(int index);

    // Deletes the downloaded bundle of every candidate of the three roles.
    void DeleteAllDownloadedAssetFiles();

    engine::Ref<CharacterResourceCollection> boyfriends, girlfriends, opponents;
    engine::Ref<engine::Object> resourceManager;  // the record the collections last came from

private:
    void Adopt(engine::Object* record);
    void LoadPackagedCollections();
    static std::shared_ptr<CharacterSlot> MakeSlot(CharacterResourceCollection* collection, const std::string& chosen,
                                                   CharacterSlot (*factory)(std::shared_ptr<CharacterResource>));
    static bool RandomSelect(CharacterResourceCollection* collection, int index, std::string_view key,
                             std::shared_ptr<CharacterSlot>& cached);

    std::shared_ptr<CharacterSlot> boyfriend, girlfriend, opponent;
};

}  // namespace starcue

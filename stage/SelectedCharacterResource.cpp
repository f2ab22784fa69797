/*
 * Holds the character collections of the three roles and the slot built for each role's chosen
 * character. Init fills the collections from the packaged assets and then starts the cache load; a
 * cached or downloaded record replaces all three through Adopt. Boyfriend, Girlfriend and Opponent
 * build their slot on first use from the collection and the stored choice, and hand out that same
 * slot afterwards. Adopt leaves existing slots alone, while the random selectors drop the slot of
 * their role so that the next request builds a new one.
 */
#include "stage/SelectedCharacterResource.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefab/DataAsset.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "foundation/Logger.h"
#include "foundation/ObjectLoader.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/ServiceLocator.h"
#include "stage/CharacterCollectionsSource.h"

namespace starcue {

void SelectedCharacterResource::Init() {
    // The packaged collections first: a role asked for before the cache load ends gets them.
    LoadPackagedCollections();
    StartCoroutine(LoadResourceManagerCor());
}

// Fills gaps only: a field that is already set is skipped, so this can run again after the cache
// load without replacing what that load brought.
void SelectedCharacterResource::LoadPackagedCollections() {
    if (!resourceManager) {
        // Adopt may set all three collections at once; the separate loads below then serve only
        // the roles still empty.
        if (engine::DataAsset* packaged = engine::Resources::Load<engine::DataAsset>(kResourceManagerPath).get()) Adopt(packaged);
    }
    if (!boyfriends) boyfriends = engine::Resources::Load<CharacterResourceCollection>(kBoyfriendsPath);
    if (!girlfriends) girlfriends = engine::Resources::Load<CharacterResourceCollection>(kGirlfriendsPath);
    if (!opponents) opponents = engine::Resources::Load<CharacterResourceCollection>(kOpponentsPath);
}

// The record is reached through its ICharacterCollections interface. A null record or one of
// another type is logged and leaves the present collections in place.
void SelectedCharacterResource::Adopt(engine::Object* record) {
    auto* collections = dynamic_cast<ICharacterCollections*>(record);
    if (!collections) {
        engine::Log::Error("SelectedCharacterResource: " + (record ? record->ToString() : std::string("none")) +
                           " holds no character collections");
        return;
    }
    resourceManager = record;
    // All three are overwritten together, even with none where the record lacks a role; after a
    // cache load the packaged collections fill such a gap.
    boyfriends = collections->BoyfriendCollections();
    girlfriends = collections->GirlfriendCollections();
    opponents = collections->OpponentCollections();
}

engine::Routine SelectedCharacterResource::LoadResourceManagerCor() {
    Logger::Log("SelectedCharacterResource :: LoadResourceManagerCor");
    if (ICharacterCollectionsSource* source = ICharacterCollectionsSource::Current()) {
        // The loader is stepped by hand instead of awaited, so that each value it yields can be
        // checked for a loaded record and still be passed on to the caller.
        engine::Routine load = source->LoadCharactersFromCache();
        while (load.MoveNext()) {
            // Must come before TakeCurrent, since done points into the value which that call takes
            // out of the routine.
            if (const auto* done = load.Current().As<LoadedObjectResult>()) Adopt(done->LoadedObject.get());
            co_yield load.TakeCurrent();
        }
    }
    LoadPackagedCollections();  // any collection the cached record lacks
}

engine::Routine SelectedCharacterResource::DownloadResourceManagerCor() {
    Logger::Log("SelectedCharacterResource :: DownloadResourceManagerCor");
    ICharacterCollectionsSource* source = ICharacterCollectionsSource::Current();
    // Without a source there is nothing to fetch, and the collections already held stay in use.
    if (!source) co_return;
    engine::Routine load = source->DownloadCharacters(this);
    while (load.MoveNext()) {
        if (const auto* done = load.Current().As<LoadedObjectResult>()) Adopt(done->LoadedObject.get());
        co_yield load.TakeCurrent();
    }
}

CharacterResourceCollection* SelectedCharacterResource::GetCollection(std::string_view name) const {
    // Missing collections are skipped, and the first one with the name wins, in the order
    // boyfriends, girlfriends, opponents.
    for (const auto* collection : {boyfriends.get(), girlfriends.get(), opponents.get()}) {
        if (collection && collection->name == name) return const_cast<CharacterResourceCollection*>(collection);
    }
    engine::Log::Error("could not get collection from name: " + std::string(name));
    return nullptr;
}

// Uses the first record whose id equals the chosen one. With no collection or no match, such as an
// id the present collection lacks, the factory gets the default empty record, so callers receive a
// slot and not null.
std::shared_ptr<CharacterSlot> SelectedCharacterResource::MakeSlot(CharacterResourceCollection* collection,
                                                                   const std::string& chosen,
                                                                   CharacterSlot (*factory)(std::shared_ptr<CharacterResource>)) {
    std::shared_ptr<CharacterResource> record;
    if (collection) {
        for (const auto& candidate : collection->characterResources) {
            if (candidate && candidate->Id() == chosen) {
                record = candidate->Shared();
                break;
            }
        }
    }
    return std::make_shared<CharacterSlot>(factory(record ? record : EmptyCharacterResource::Default()));
}

std::shared_ptr<CharacterSlot> SelectedCharacterResource::Boyfriend() {
    // The stored choice is read only while there is no slot, so a newly stored id takes effect
    // once the slot has been reset, as RandomSelect does.
    if (!boyfriend) {
        boyfriend = MakeSlot(boyfriends.get(), ServiceLocator::Instance().GetPlayerSelectionStore().GetCharacterInUse(),
                             &CharacterSlot::CreateBoyfriend);
    }
    return boyfriend;
}

std::shared_ptr<CharacterSlot> SelectedCharacterResource::Girlfriend() {
    if (!girlfriend) {
        girlfriend = MakeSlot(girlfriends.get(), ServiceLocator::Instance().GetPlayerSelectionStore().GetGirlfriendInUse(),
                              &CharacterSlot::CreateGirlfriend);
    }
    return girlfriend;
}

std::shared_ptr<CharacterSlot> SelectedCharacterResource::Opponent() {
    if (!opponent) {
        opponent = MakeSlot(opponents.get(), ServiceLocator::Instance().GetPlayerSelectionStore().GetOpponentInUse(),
                            &CharacterSlot::CreateOpponent);
    }
    return opponent;
}

bool SelectedCharacterResource::RandomSelect(CharacterResourceCollection* collection, int index, std::string_view key,
                                             std::shared_ptr<CharacterSlot>& cached) {
    // Dropped even if the role turns out to have too few candidates; the next request then
    // rebuilds the slot from the stored choice.
    cached.reset();
    const int count = collection ? static_cast<int>(collection->characterResources.size()) : 0;
    // Only a role with another candidate than the first can draw one.
    if (count < 2) return false;
    // An index of -1 asks for a random pick, which starts at 1 to leave out the first record;
    // other values are taken as given.
    if (index == -1) index = engine::Random::Range(1, count);
    // Wraps the index into 0 to count - 1. The second step is for negative values, as % keeps
    // their sign: with 5 records 7 gives 2, and -2 gives (-2 + 5) % 5 = 3.
    const int at = ((index % count) + count) % count;
    // An empty entry leaves the stored id as it was; the result tells only that the role had
    // enough candidates.
    if (const auto& record = collection->characterResources[static_cast<size_t>(at)]) {
        engine::KeyValueStore::Default().SetString(key, record->Id());
    }
    return true;
}

// The key has to be the one the selection store reads for this role, because Boyfriend finds the
// pick only through that store.
bool SelectedCharacterResource::RandomBoyfriendSelect(int index) {
    return RandomSelect(boyfriends.get(), index, "InUseCharacter", boyfriend);
}
bool SelectedCharacterResource::RandomGirlfriendSelect(int index) {
    return RandomSelect(girlfriends.get(), index, "GF-InUseCharacter", girlfriend);
}
bool SelectedCharacterResource::RandomOPSelect(int index) { return RandomSelect(opponents.get(), index, "OP-InUseCharacter", opponent); }

// Only the records' cached files are deleted; the collections, records and slots held here stay as
// they are.
void SelectedCharacterResource::DeleteAllDownloadedAssetFiles() {
    for (const auto* collection : {boyfriends.get(), girlfriends.get(), opponents.get()}) {
        if (!collection) continue;
        for (const auto& record : collection->characterResources) {
            if (record) record->DeleteCachedFile();
        }
    }
}

}  // namespace starcue

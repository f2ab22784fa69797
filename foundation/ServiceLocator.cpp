/*
 * Builds the stored-data services on demand behind one shared object. Each getter passes its own
 * slot and a concrete class to GetOrCreate, which makes the object when the slot is empty and
 * returns the same one afterwards.
 */
#include "foundation/ServiceLocator.h"

#include "foundation/AchievementStore.h"
#include "foundation/AdsBannerStore.h"
#include "foundation/AssetCacheTimeStore.h"
#include "foundation/ChallengeStore.h"
#include "foundation/GameIntroStore.h"
#include "foundation/LocalFileStorage.h"
#include "foundation/PlayerSelectionStore.h"

namespace starcue {

namespace {

// Slot is deduced from the member and Made is named by the caller; a unique_ptr to Made must
// convert to one to Slot.
template <class Made, class Slot>
Slot& GetOrCreate(std::unique_ptr<Slot>& slot) {
    if (!slot) slot = std::make_unique<Made>();
    return *slot;
}

}  // namespace

// Defined here, where the service classes are complete: the header just forward-declares them, and
// unique_ptr needs the full type to delete its object.
ServiceLocator::ServiceLocator() = default;
ServiceLocator::~ServiceLocator() = default;

ServiceLocator& ServiceLocator::Instance() {
    static ServiceLocator hub;
    return hub;
}

IChallengeStore& ServiceLocator::GetChallengeStore() { return GetOrCreate<ChallengeStore>(challengeStore); }
IAchievementStore& ServiceLocator::GetAchievementStore() { return GetOrCreate<AchievementStore>(achievementStore); }
IAdsBannerStore& ServiceLocator::GetAdsBannerStore() { return GetOrCreate<AdsBannerStore>(adsBannerStore); }
IPlayerSelectionStore& ServiceLocator::GetPlayerSelectionStore() {
    return GetOrCreate<PlayerSelectionStore>(playerSelectionStore);
}
IAssetCacheTimeStore& ServiceLocator::GetAssetCacheTimeStore() {
    return GetOrCreate<AssetCacheTimeStore>(assetCacheTimeStore);
}
IFileStorage& ServiceLocator::GetFileStorage() { return GetOrCreate<LocalFileStorage>(fileStorage); }
GameIntroStore& ServiceLocator::GetGameIntroStore() { return GetOrCreate<GameIntroStore>(gameIntroStore); }

}  // namespace starcue

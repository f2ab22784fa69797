#pragma once
// The process-wide hub of the stored-data services: six key-value stores and the file storage.
// Each is created on its first request and kept for the process; callers never construct them,
// and reach them through their interfaces (the game-intro store as its class). The services
// hold no copies of stored values, so a value written anywhere is seen by the next read.
// Main thread only.
#include <memory>

namespace starcue {

class IAchievementStore;
class IAdsBannerStore;
class IAssetCacheTimeStore;
class IChallengeStore;
class IFileStorage;
class IPlayerSelectionStore;
class GameIntroStore;

class ServiceLocator {
public:
    static ServiceLocator& Instance();

    IChallengeStore& GetChallengeStore();
    IAchievementStore& GetAchievementStore();
    IAdsBannerStore& GetAdsBannerStore();
    IPlayerSelectionStore& GetPlayerSelectionStore();
    IAssetCacheTimeStore& GetAssetCacheTimeStore();
    IFileStorage& GetFileStorage();
    GameIntroStore& GetGameIntroStore();

    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;
    ~ServiceLocator();

private:
    ServiceLocator();

    std::unique_ptr<IChallengeStore> challengeStore;
    std::unique_ptr<IAchievementStore> achievementStore;
    std::unique_ptr<IAdsBannerStore> adsBannerStore;
    std::unique_ptr<IPlayerSelectionStore> playerSelectionStore;
    std::unique_ptr<IAssetCacheTimeStore> assetCacheTimeStore;
    std::unique_ptr<IFileStorage> fileStorage;
    std::unique_ptr<GameIntroStore> gameIntroStore;
};

}  // namespace starcue

/*
 * Connects the online components to the rest of the program. Registration makes the component
 * types known and gives each port a function that looks up its implementation, so it can run
 * before any component exists. Starting the services then creates the two managers in the running
 * world, and the downloader's function creates the web hub itself when it is asked for earlier.
 */
#include "online/OnlineComponents.h"

#include <functional>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "foundation/OnlineServices.h"
#include "foundation/ServicePort.h"
#include "online/AdsManager.h"
#include "online/AdvertPlaceholderView.h"
#include "online/AppOpenAdsManager.h"
#include "online/AppTrackingController.h"
#include "online/ApplicationClient.h"
#include "online/ContextScreenManager.h"
#include "online/GeoCountry.h"
#include "online/GroupObjectEnableController.h"
#include "online/NetworkConnectionStatus.h"
#include "online/ObjectEnableController.h"
#include "online/RemoteConfig.h"

namespace starcue {

namespace {

// Holds nothing: the remote getters are static and work before the component exists.
class RemoteConfigPort final : public IRemoteConfig {
public:
    int GetRemoteInt(const std::string& key, int defaultValue) override { return RemoteConfig::GetRemoteInt(key, defaultValue); }
    std::string GetRemoteString(const std::string& key, const std::string& defaultValue) override {
        return RemoteConfig::GetRemoteString(key, defaultValue);
    }
    // False while no instance exists, and also after the pass with stored copies: isLoad is set
    // only when the remote values are applied.
    bool IsLoaded() const override {
        const RemoteConfig* config = RemoteConfig::ins();
        return config && config->isLoad;
    }
};

// The network status of the scene, when it has one.
class NetworkCheckPort final : public INetworkCheck {
public:
    // Needs a live status component at the time of the call; the provider below checks for one
    // when it hands out this port.
    void checkNetwork(std::function<void(bool)> callback) override { NetworkConnectionStatus::ins()->checkNetwork(std::move(callback)); }
};

// The caller passes the current instance, or null to have one made on a new object named after the
// type. Repeated calls create nothing more as long as the type publishes its instance on waking,
// as RemoteConfig does.
template <class T>
T* FindOrCreate(T* existing) {
    if (existing) return existing;
    return engine::GameObject::Create(T::StaticTypeName())->template AddComponent<T>();
}

}  // namespace

void RegisterOnlineComponents() {
    engine::ComponentRegistry::Register<AdsManager>();
    engine::ComponentRegistry::Register<AdvertPlaceholderView>();
    engine::ComponentRegistry::Register<AppOpenAdsManager>();
    engine::ComponentRegistry::Register<RemoteConfig>();
    engine::ComponentRegistry::Register<ApplicationClient>();
    engine::ComponentRegistry::Register<NetworkConnectionStatus>();
    engine::ComponentRegistry::Register<AppTrackingController>();
    engine::ComponentRegistry::Register<ObjectEnableController>();
    engine::ComponentRegistry::Register<GroupObjectEnableController>();

    ServicePort<IAdvertService>::Provide([]() -> IAdvertService* { return AdsManager::ins(); });
    ServicePort<IAppOpenAdverts>::Provide([]() -> IAppOpenAdverts* { return AppOpenAdsManager::Instance(); });
    ServicePort<IAdvertConsent>::Provide([]() -> IAdvertConsent* { return &ContextScreenManager::Instance(); });
    ServicePort<ICountryLookup>::Provide([]() -> ICountryLookup* { return &GeoCountry::Instance(); });
    ServicePort<INetworkCheck>::Provide([]() -> INetworkCheck* {
        // The port has no state and is static, so its address stays valid; callers get null while
        // the scene has no status component.
        static NetworkCheckPort port;
        return NetworkConnectionStatus::ins() ? &port : nullptr;
    });
    ServicePort<IRemoteConfig>::Provide([]() -> IRemoteConfig* {
        static RemoteConfigPort port;
        return &port;
    });
    ServicePort<IUrlFileDownloader>::Provide([]() -> IUrlFileDownloader* {
        // Asking for the downloader may create the hub, so it needs a running world.
        return &FindOrCreate(ApplicationClient::Instance())->AssetClient();
    });
}

void StartOnlineServices() {
    // RemoteConfig applies the stored values while it wakes, so GameConfig is already filled when
    // the hub is created.
    FindOrCreate(RemoteConfig::ins());
    FindOrCreate(ApplicationClient::Instance());
}

}  // namespace starcue

#include "content/ContentComponents.h"

#include "content/AllModLoader.h"
#include "content/AssetBundleClient.h"
#include "content/AssetBundleCenter.h"
#include "content/AssetDeliveryDownload.h"
#include "content/ContentWebClient.h"
#include "content/DownloadButtonUI.h"
#include "content/DownloadManager.h"
#include "content/ImageLoader.h"
#include "content/ResourceManager.h"
#include "content/SongDataLoaderController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/prefab/DataAsset.h"
#include "foundation/IAssetBundleClient.h"
#include "foundation/ServicePort.h"
#include "songs/MapDelivery.h"
#include "stage/CharacterCollectionsSource.h"

namespace starcue {

namespace {

// The character manager's newer collections: the ResourceManager record of the character bundle.
class CharacterBundleSource final : public ICharacterCollectionsSource {
public:
    engine::Routine LoadCharactersFromCache() override { return ResourceManager::LoadCharactersFromCache(); }
    engine::Routine DownloadCharacters(engine::Component* host) override { return ResourceManager::DownloadCharacters(host); }
};

}  // namespace

void RegisterContentComponents() {
    engine::DataAssets::Register<ResourceManager>();
    engine::ComponentRegistry::Register<AllModLoader>();
    engine::ComponentRegistry::Register<AssetBundleCenter>();
    engine::ComponentRegistry::Register<AssetDeliveryDownload>();
    engine::ComponentRegistry::Register<ContentWebClient>();
    engine::ComponentRegistry::Register<DownloadButtonUI>();
    engine::ComponentRegistry::Register<DownloadManager>();
    engine::ComponentRegistry::Register<ImageLoader>();
    engine::ComponentRegistry::Register<SongDataLoaderController>();
    ServicePort<IAssetBundleClient>::Provide([]() -> IAssetBundleClient* {
        static AssetBundleClient client;  // holds no state of its own
        return &client;
    });
    ServicePort<ICharacterCollectionsSource>::Provide([]() -> ICharacterCollectionsSource* {
        static CharacterBundleSource source;  // holds no state of its own
        return &source;
    });
    ServicePort<IMapDelivery>::Provide([]() -> IMapDelivery* { return AssetDeliveryDownload::Instance(); });
}

}  // namespace starcue

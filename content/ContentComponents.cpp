#include "content/ContentComponents.h"

#include "content/AllModLoader.h"
#include "content/AssetBundleClient.h"
#include "content/AssetBundleCenter.h"
#include "content/AssetDeliveryDownload.h"
#include "content/ContentWebClient.h"
#include "content/DownloadButtonUI.h"
#include "content/DownloadManager.h"
#include "content/ImageLoader.h"
#include "content/SongDataLoaderController.h"
#include "engine/core/ComponentRegistry.h"
#include "foundation/IAssetBundleClient.h"
#include "foundation/ServicePort.h"
#include "songs/MapDelivery.h"

namespace starcue {

void RegisterContentComponents() {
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
    ServicePort<IMapDelivery>::Provide([]() -> IMapDelivery* { return AssetDeliveryDownload::Instance(); });
}

}  // namespace starcue

#include "content/ContentComponents.h"

#include "content/AllModLoader.h"
#include "content/AssetBundleCenter.h"
#include "content/AssetDeliveryDownload.h"
#include "engine/core/ComponentRegistry.h"
#include "foundation/ServicePort.h"
#include "songs/MapDelivery.h"

namespace starcue {

void RegisterContentComponents() {
    engine::ComponentRegistry::Register<AllModLoader>();
    engine::ComponentRegistry::Register<AssetBundleCenter>();
    engine::ComponentRegistry::Register<AssetDeliveryDownload>();
    ServicePort<IMapDelivery>::Provide([]() -> IMapDelivery* { return AssetDeliveryDownload::Instance(); });
}

}  // namespace starcue

/*
 * Hands out the stage delivery registered with ServicePort, or a shared fallback that answers
 * null, false or an already finished routine.
 */
#include "songs/MapDelivery.h"

namespace starcue {

namespace {

class NoMapDelivery final : public IMapDelivery {
public:
    engine::Routine CheckAndDownloadMap(Song, bool, bool) override { co_return; }
    engine::GameObject* GetMap(const Song&) override { return nullptr; }
    engine::GameObject* GetMapAssetFromBunlde(const std::string&) override { return nullptr; }
    bool IsLoaded(const Song&) override { return false; }
    bool IsDownloaded(const Song&) override { return false; }
    void UnloadAllCurrentAssets() override {}
};

}  // namespace

IMapDelivery& IMapDelivery::Current() {
    static NoMapDelivery none;
    // Looked up on each call, so a delivery registered later replaces the fallback.
    IMapDelivery* provided = ServicePort<IMapDelivery>::Get();
    return provided ? *provided : none;
}

}  // namespace starcue

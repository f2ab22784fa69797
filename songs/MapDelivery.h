#pragma once
// The stage delivery as the folders below content/ reach it: where a song's stage template
// comes from (packaged "maps/", a downloaded bundle, a week's asset pack), and whether it is on
// the device. content/ provides it (see ServicePort.h). Without it no stage is found or fetched:
// GetMap and GetMapAssetFromBunlde give none, IsLoaded and IsDownloaded false, and
// CheckAndDownloadMap ends at once, so a play that asks sees a missing stage.
#include <string>

#include "engine/routine/Routine.h"
#include "foundation/ServicePort.h"
#include "songs/Song.h"

namespace engine {
class GameObject;
}

namespace starcue {

class IMapDelivery {
public:
    virtual ~IMapDelivery() = default;

    // Makes the song's stage obtainable through GetMap (downloads it when needed); reports
    // nothing: ask IsLoaded or GetMap when it has ended.
    virtual engine::Routine CheckAndDownloadMap(Song song, bool autoUnloadAsset, bool unloadAllLoadedObjects) = 0;
    // The song's stage template; none when there is none.
    virtual engine::GameObject* GetMap(const Song& song) = 0;
    // An entity of the stage bundle in use (a start animation); none without one.
    virtual engine::GameObject* GetMapAssetFromBunlde(const std::string& name) = 0;
    virtual bool IsLoaded(const Song& song) = 0;
    virtual bool IsDownloaded(const Song& song) = 0;
    virtual void UnloadAllCurrentAssets() = 0;

    // The provided delivery, or one that finds nothing.
    static IMapDelivery& Current();
};

}  // namespace starcue

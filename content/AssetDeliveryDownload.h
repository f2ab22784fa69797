#pragma once
// Only what the song catalogue needs so far; its own issue fills it in.
// The stage download service: here only the question whether a song's stage is on the device.
#include <string>

#include "engine/core/Component.h"
#include "foundation/Singleton.h"

namespace starcue {

class Song;

class AssetDeliveryDownload final : public Singleton<AssetDeliveryDownload> {
    ENGINE_COMPONENT(AssetDeliveryDownload)

public:
    // A song whose stage is downloaded: its local bundle for the current difficulty exists.
    // Otherwise, only when stages come in asset packs (`isAssetPackMode`): the stored int
    // "IsDownloaded" + week id is above 0. Else false.
    bool IsDownloaded(const Song& song) const;

    void Reflect(engine::Reflector& r) override;

    bool isAssetPackMode = false;
};

}  // namespace starcue

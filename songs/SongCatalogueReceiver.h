#pragma once
// Where a downloaded song catalogue goes: the persistent game state (play/LevelController),
// which checks it once more and makes it the running game's main or advert catalogue. play/
// provides it (see ServicePort.h); without it a downloaded catalogue is not taken.
#include "foundation/ServicePort.h"
#include "songs/SongData.h"

namespace starcue {

class ISongCatalogueReceiver {
public:
    virtual ~ISongCatalogueReceiver() = default;
    // True when the catalogue was taken; false when refused (the one in use stays).
    virtual bool PrepareListSong(SongData catalogue) = 0;
    virtual bool UpdateSongDataAds(SongData catalogue) = 0;

    static ISongCatalogueReceiver* Current() { return ServicePort<ISongCatalogueReceiver>::Get(); }
};

}  // namespace starcue

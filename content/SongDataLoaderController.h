#pragma once
// Fetches newer song catalogues once remote configuration has arrived: the main catalogue first,
// then the advert songs' catalogue, each a bundle holding one SongData record. A cached copy is
// used while it is fresh and its address unchanged. A catalogue replaces the one in use only
// when it is accepted (the main one must be playable as a whole: every song built in or
// downloadable at the current difficulty); only then is it kept as the cache file that the next
// launch starts from, with its address and download time. A rejected or unreadable file is
// deleted, a failed download leaves the cache as it was, and either way the catalogue counts
// as finished, so the home screen never waits for its time limit because of it.
//
// Component of the home scene; the per-frame step is its only entry.
#include <string>

#include "engine/core/Component.h"
#include "songs/SongData.h"

namespace starcue {

class SongDataLoaderController final : public engine::Component {
    ENGINE_COMPONENT(SongDataLoaderController)

public:
    void Update() override;

    // The download's answers; fromCache: the fresh cached file was taken without a request.
    void OnSongDataLoaded(bool fromCache);
    void OnSongDataFailed();
    void OnSongDataAdsLoaded(bool fromCache);
    void OnSongDataAdsFailed();

    void Reflect(engine::Reflector& r) override;

    SongData defaultSongData;     // the built-in main catalogue: its address
    SongData defaultSongDataAds;  // the built-in advert catalogue: its address
    bool isStartDownloadSongData = false;
    bool isDownloadedSongData = false;  // finished: downloaded, cached, skipped or failed
    bool isStartDownloadSongDataAds = false;
    bool isDownloadedSongDataAds = false;

private:
    void StartDownload(CatalogueKind kind);
    // Takes the catalogue file of that kind; false when it was refused (and deleted).
    bool TakeCatalogue(CatalogueKind kind, bool fromCache);
};

}  // namespace starcue

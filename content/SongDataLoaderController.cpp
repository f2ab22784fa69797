#include "content/SongDataLoaderController.h"

#include <filesystem>
#include <system_error>

#include "content/ContentWebClient.h"
#include "engine/core/Log.h"
#include "engine/storage/Bundle.h"
#include "engine/storage/File.h"
#include "foundation/GameClock.h"
#include "foundation/GameConfig.h"
#include "foundation/Logger.h"
#include "foundation/OnlineServices.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/PrefsStore.h"
#include "foundation/ServiceLocator.h"
#include "songs/SongCatalogueReceiver.h"

namespace starcue {

namespace {

bool IsMain(CatalogueKind kind) { return kind == CatalogueKind::Main; }

std::string CachePath(CatalogueKind kind) {
    return IsMain(kind) ? SongData::AbsoluteCachedSongDataAssetPath() : SongData::AbsoluteCachedSongDataAdsAssetPath();
}

// A download lands here and becomes the cache file only once it was accepted.
std::string IncomingPath(CatalogueKind kind) { return CachePath(kind) + ".incoming"; }

std::string Name(CatalogueKind kind) { return IsMain(kind) ? "SongData" : "SongDataAds"; }

}  // namespace

void SongDataLoaderController::Update() {
    if (isDownloadedSongData && isDownloadedSongDataAds) return;
    if (!IRemoteConfig::Loaded()) return;
    if (GameConfig::IS_CALL_API_REQUEST < 1) {
        isDownloadedSongData = isDownloadedSongDataAds = true;
        return;
    }
    const std::string mainUrl = defaultSongData.CloudSongDataUrl();
    const std::string adsUrl = defaultSongDataAds.CloudSongDataAdsUrl();
    if (mainUrl.empty() || GameConfig::ENABLE_TO_LOAD_SONG_DATA < 1) isDownloadedSongData = true;
    if (adsUrl.empty() || GameConfig::ENABLE_TO_LOAD_SONG_DATA_ADS < 1) isDownloadedSongDataAds = true;
    if (GameConfig::ENABLE_TO_LOAD_SONG_DATA >= 1 && !mainUrl.empty() && !isStartDownloadSongData) {
        isStartDownloadSongData = true;
        StartDownload(CatalogueKind::Main);
    }
    if (GameConfig::ENABLE_TO_LOAD_SONG_DATA_ADS >= 1 && !adsUrl.empty() && !isStartDownloadSongDataAds &&
        isDownloadedSongData) {
        isStartDownloadSongDataAds = true;
        StartDownload(CatalogueKind::Ads);
    }
}

void SongDataLoaderController::StartDownload(CatalogueKind kind) {
    const bool main = IsMain(kind);
    const std::string url = main ? defaultSongData.CloudSongDataUrl() : defaultSongDataAds.CloudSongDataAdsUrl();
    const bool expired = main ? SongData::IsExpired() : SongData::IsSongDataAdsExpired();
    const std::string stored = main ? PrefsStore::GetSongDataUrlDownloaded() : PrefsStore::GetSongDataAdsUrlDownloaded();
    Logger::Log(main ? "START DOWNLOAD SONG DATA" : "START DOWNLOAD SONG DATA ADS");
    engine::Log::Info(std::string(main ? "SongData Expired: " : "SongDataAds Expired: ") + (expired ? "True" : "False") +
                      (main ? " - has new song data url ::  " : " - has new song data ads url :: ") +
                      (stored != url ? "True" : "False"));
    const bool allowToCache = !expired && stored == url;
    engine::Ref<SongDataLoaderController> self(this);
    if (allowToCache && engine::File::Exists(CachePath(kind))) {
        if (main) OnSongDataLoaded(true);
        else OnSongDataAdsLoaded(true);
        return;
    }
    auto succeeded = [self, main](bool fromCache) {
        if (!self) return;
        if (main) self->OnSongDataLoaded(fromCache);
        else self->OnSongDataAdsLoaded(fromCache);
    };
    auto failed = [self, main] {
        if (!self) return;
        if (main) self->OnSongDataFailed();
        else self->OnSongDataAdsFailed();
    };
    ContentWebClient::Instance()->Download(url, IncomingPath(kind), succeeded, failed, nullptr, false, DownloadedFileKind::Bundle);
}

bool SongDataLoaderController::TakeCatalogue(CatalogueKind kind, bool fromCache) {
    const bool main = IsMain(kind);
    const std::string file = fromCache ? CachePath(kind) : IncomingPath(kind);
    auto refuse = [&] {
        engine::File::Delete(file);
        return false;
    };
    std::unique_ptr<engine::Bundle> bundle = engine::Bundle::Open(file);  // logs why it did not open
    if (!bundle) return refuse();
    for (const std::string& name : bundle->Names()) Logger::Log("DOWNLOAD " + Name(kind) + " COMPLETE " + name);
    std::optional<SongData> catalogue = SongData::FromDownloadedBundle(*bundle, kind);  // logs why it refused one
    bundle->Unload(false);
    if (!catalogue) return refuse();
    ISongCatalogueReceiver* receiver = ISongCatalogueReceiver::Current();
    if (!receiver) {
        engine::Log::Error("no game state takes the downloaded " + Name(kind) + " catalogue");
        return refuse();
    }
    const SongData taken = *catalogue;
    if (!(main ? receiver->PrepareListSong(std::move(*catalogue)) : receiver->UpdateSongDataAds(std::move(*catalogue)))) {
        return refuse();
    }
    taken.ClearExpiredSongAssets();
    if (!fromCache) {
        std::error_code ec;
        std::filesystem::rename(file, CachePath(kind), ec);
        if (ec) engine::Log::Error("cannot keep the catalogue as " + CachePath(kind) + ": " + ec.message());
        IPlayerSelectionStore& store = ServiceLocator::Instance().GetPlayerSelectionStore();
        if (main) {
            PrefsStore::SetSongDataUrlDownloaded(defaultSongData.CloudSongDataUrl());
            store.SetSongDataCacheTime(GameClock::Now());
        } else {
            PrefsStore::SetSongDataAdsUrlDownloaded(defaultSongDataAds.CloudSongDataAdsUrl());
            store.SetSongDataAdsCacheTime(GameClock::Now());
        }
    }
    return true;
}

void SongDataLoaderController::OnSongDataLoaded(bool fromCache) {
    if (!TakeCatalogue(CatalogueKind::Main, fromCache)) {
        engine::Log::Error("Load song data failed: " + defaultSongData.CloudSongDataUrl());
        OnSongDataFailed();
        return;
    }
    isDownloadedSongData = true;
}

void SongDataLoaderController::OnSongDataFailed() {
    isDownloadedSongData = true;
    Logger::LogError("Load song data failed: " + defaultSongData.CloudSongDataUrl());
}

void SongDataLoaderController::OnSongDataAdsLoaded(bool fromCache) {
    if (!TakeCatalogue(CatalogueKind::Ads, fromCache)) {
        engine::Log::Error("Load song data ads failed: " + defaultSongDataAds.CloudSongDataAdsUrl());
        OnSongDataAdsFailed();
        return;
    }
    isDownloadedSongDataAds = true;
}

void SongDataLoaderController::OnSongDataAdsFailed() {
    isDownloadedSongDataAds = true;
    Logger::LogError("Load song data ads failed: " + defaultSongDataAds.CloudSongDataAdsUrl());
}

void SongDataLoaderController::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("defaultSongData", defaultSongData);
    r.Field("defaultSongDataAds", defaultSongDataAds);
}

}  // namespace starcue

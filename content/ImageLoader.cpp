/*
 * Chooses between a cached picture and a download, each a coroutine on this component. The cached
 * path falls back to the download when the file cannot be decoded; success ends in Show and
 * failure in Hide. Both public load methods set `fileStorage` before starting a routine, since the
 * routines rely on it.
 */
#include "content/ImageLoader.h"

#include "content/ContentWebClient.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "foundation/AssetCacheTimeStore.h"
#include "foundation/GameClock.h"
#include "foundation/LocalFileStorage.h"
#include "foundation/RequestResult.h"
#include "foundation/ServiceLocator.h"

namespace starcue {

void ImageLoader::LoadFromUrl(const std::string& address, const std::string& cacheFile, int cacheSwitch) {
    fileStorage = &ServiceLocator::Instance().GetFileStorage();
    if (address.empty()) {
        Hide();
        return;
    }
    // Stays true while the cache is switched off, so cacheSwitch 0 downloads even when a fresh
    // cache file exists.
    bool expired = true;
    if (cacheSwitch >= 1) expired = ServiceLocator::Instance().GetAssetCacheTimeStore().IsExpired(address);
    if (!cacheFile.empty() && fileStorage->Exists(cacheFile) && !expired) StartCoroutine(LoadLocalRoutine(cacheFile, address));
    else StartCoroutine(DownloadRoutine(address, cacheFile));
}

void ImageLoader::LoadFromUrlWithoutCache(const std::string& address) {
    fileStorage = &ServiceLocator::Instance().GetFileStorage();
    StartCoroutine(DownloadRoutine(address, ""));
}

void ImageLoader::SetBackgroundColor(engine::Color colour) {
    if (rawImage) rawImage->color = colour;
}

void ImageLoader::Show(std::shared_ptr<engine::Texture> texture) {
    // An earlier failure may have hidden the object, so it is activated again.
    gameObject()->SetActive(true);
    if (rawImage) rawImage->texture = std::move(texture);
}

// Deactivating the object also stops the other loads still running on this component.
void ImageLoader::Hide() { gameObject()->SetActive(false); }

engine::Routine ImageLoader::LoadLocalRoutine(std::string cacheFile, std::string address) {
    engine::Log::Info("LOAD FROM LOCAL: " + cacheFile);
    auto texture = engine::Texture::FromImage(fileStorage->LoadBytes(cacheFile), cacheFile);
    if (!texture) {
        engine::Log::Error("cached picture " + cacheFile + " is unreadable; it is downloaded again");
        // The same cache file is passed on, so a good download overwrites the unreadable one.
        co_await DownloadRoutine(address, cacheFile);
        co_return;
    }
    Show(texture);
    co_yield engine::WaitForNextFrame();
}

engine::Routine ImageLoader::DownloadRoutine(std::string address, std::string cacheFile) {
    engine::Routine get = ContentWebClient::Get(address);
    while (get.MoveNext()) {
        if (const auto* error = get.Current().As<RequestErrorResult>()) {
            engine::Log::Info(error->Message);
            Hide();
            co_return;
        }
        const auto* response = get.Current().As<HttpResponseResult>();
        if (!response) {
            co_yield get.TakeCurrent();
            continue;
        }
        auto texture = engine::Texture::FromImage(response->Bytes(), address);
        if (!texture) {
            Hide();
            co_return;
        }
        engine::Log::Info("Download " + address + " succes");
        Show(texture);
        // The picture is already shown, so a failed save costs only the cache. The stamp follows a
        // successful save, keyed by address and not by file name; stamping earlier could make a
        // missing or old file look fresh.
        if (!cacheFile.empty() && !fileStorage->SaveBytes(cacheFile, response->Bytes()).empty()) {
            ServiceLocator::Instance().GetAssetCacheTimeStore().SetCachedTime(GameClock::UtcNow(), address);
        }
        co_return;
    }
}

void ImageLoader::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("rawImage", rawImage);
}

}  // namespace starcue

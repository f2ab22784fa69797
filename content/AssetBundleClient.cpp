/*
 * Turns a download address into a cache file path and serves bundles from that file or from the
 * network. The two routines yield their outcome as result objects, either an opened bundle or an
 * error, and the download routine also passes on what the web request yields while it runs. File
 * and time stamp are kept by separate services, so freshness needs both to agree; bundles are
 * opened through the shared registry.
 */
#include "content/AssetBundleClient.h"

#include <fmt/format.h>

#include <cstdint>

#include "content/AssetBundleCenter.h"
#include "content/ContentWebClient.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "foundation/AssetCacheTimeStore.h"
#include "foundation/GameClock.h"
#include "foundation/LocalFileStorage.h"
#include "foundation/RequestResult.h"
#include "foundation/ServiceLocator.h"
#include "songs/ContentId.h"

namespace starcue {

namespace {

// With the dash and 16 hash digits a cache file name has at most 60 + 1 + 16 = 77 characters.
constexpr size_t kReadablePart = 60;

// 64-bit FNV-1a. The result is part of file names on disk, so a changed hash would no longer find
// files cached earlier. The cast keeps bytes above 127 from being sign-extended into the high
// bits.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// Opened as not persistent, so the registry may release it with its scene. A file that does not
// open still gives a result, with no bundle in it.
AssetBundleResult Opened(const std::string& path) {
    AssetBundleResult result;
    result.Bundle = AssetBundleCenter::Instance()->LoadLocalAssetBundle(path, false);
    return result;
}

IAssetCacheTimeStore& Stamps() { return ServiceLocator::Instance().GetAssetCacheTimeStore(); }
IFileStorage& Files() { return ServiceLocator::Instance().GetFileStorage(); }

}  // namespace

std::string AssetBundleClient::GetCachePath(const std::string& url) {
    if (!ContentId::IsDownloadAddress(url)) return "";
    std::string readable;
    // The + 3 steps over "://" and counts on the check above to admit only addresses that contain
    // it.
    for (const char c : url.substr(url.find("://") + 3)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (plain) readable += c;
        else if (!readable.empty() && readable.back() != '_') readable += '_';
        if (readable.size() >= kReadablePart) break;
    }
    return engine::DataFolder::Path().string() + "/Cached/Bundles/" + readable + fmt::format("-{:016x}", Fnv1a(url));
}

engine::Routine AssetBundleClient::DownloadBundle(std::string url, bool allowToCache) {
    const std::string path = GetCachePath(url);
    if (path.empty()) {
        engine::Log::Error("no bundle is downloaded from \"" + url + "\": not a download address");
        RequestErrorResult refused("Address refused!");
        co_yield refused;
        co_return;
    }
    // The file is checked beside the stamp because DeleteCachedFile removes the file and leaves
    // the stamp.
    const bool fresh = !Stamps().IsExpired(url) && Files().Exists(path);
    if (allowToCache && fresh) {
        AssetBundleResult cached = Opened(path);
        co_yield cached;
        co_return;
    }
    engine::Routine get = ContentWebClient::Get(url);
    // The request is stepped by hand so that responses and errors can be translated here, while
    // anything else it yields goes on unchanged to the caller.
    while (get.MoveNext()) {
        if (const auto* response = get.Current().As<HttpResponseResult>()) {
            if (response->Bytes().empty()) {
                engine::Log::Error("Empty downloaded file: " + url);
                RequestErrorResult empty("Empty downloaded file!");
                co_yield empty;
                continue;
            }
            if (allowToCache) {
                if (!ContentWebClient::SaveChecked(response->Bytes(), path, DownloadedFileKind::Bundle)) {
                    RequestErrorResult unusable("Downloaded file is not a bundle!");
                    co_yield unusable;
                    continue;
                }
                // Stamped after the save has succeeded, so a refused file does not make the old
                // one look fresh.
                Stamps().SetCachedTime(GameClock::UtcNow(), url);
                engine::Log::Info("WRITE FILE TO: " + path);
            }
            AssetBundleResult downloaded = Opened(path);
            co_yield downloaded;
            continue;
        }
        if (const auto* error = get.Current().As<RequestErrorResult>()) {
            engine::Log::Error(error->Message);
            RequestErrorResult failed = *error;
            co_yield failed;
            continue;
        }
        co_yield get.TakeCurrent();
    }
}

engine::Routine AssetBundleClient::LoadCachedBundle(std::string url, bool ignoreCacheExpired) {
    const std::string path = GetCachePath(url);
    bool missing = path.empty() || !Files().Exists(path);
    // Age is looked at only if the caller cares about it; no path, no file and an expired stamp
    // all end in the same error.
    if (!missing && !ignoreCacheExpired) missing = Stamps().IsExpired(url);
    if (missing) {
        RequestErrorResult error("Empty downloaded file!");
        co_yield error;
        co_return;
    }
    AssetBundleResult cached = Opened(path);
    co_yield cached;
}

bool AssetBundleClient::IsBundleCached(const std::string& url, bool requireFile) {
    const std::string path = GetCachePath(url);
    if (path.empty() || Stamps().IsExpired(url)) return false;
    return requireFile && Files().Exists(path);
}

bool AssetBundleClient::DeleteCachedFile(const std::string& url) {
    engine::Log::Info("Delete file from url: " + url);
    if (url.empty()) return true;
    const std::string path = GetCachePath(url);
    if (path.empty() || !Files().Exists(path)) return false;
    engine::Log::Info("Deleted!!!");
    Files().Delete(path);
    // Looks again instead of trusting the call, so a file that could not be removed gives false.
    return !Files().Exists(path);
}

}  // namespace starcue

/*
 * Fetches content over HTTP as routines that yield progress steps and then a result, and stores
 * what arrives on disk. The static Download first tries the local file, then steps through Get by
 * hand, passing its progress on and turning a response into a success only after SaveChecked has
 * kept the bytes. The callback form wraps that same routine and translates its steps into calls.
 * The time-out and the size cap are static fields, so a change to either affects each later
 * request.
 */
#include "content/ContentWebClient.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Bundle.h"
#include "foundation/LocalFileStorage.h"
#include "foundation/Logger.h"
#include "foundation/RequestResult.h"
#include "foundation/ServiceLocator.h"
#include "songs/ContentId.h"

namespace starcue {

namespace {

// The path part of an address, for the log: no host, no query.
std::string PathOf(std::string_view url) {
    const size_t scheme = url.find("://");
    const size_t start = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    if (start == std::string_view::npos) return "/";
    // With no "?" or "#" the end is npos; npos minus start is still longer than the rest of the
    // string, so substr takes everything that is left.
    return std::string(url.substr(start, url.find_first_of("?#", start) - start));
}

}  // namespace

engine::Routine ContentWebClient::Get(std::string url) {
    std::string why;
    // Checked before a request object exists, so a refused address causes no network traffic. The
    // reason goes to the log; the caller gets the fixed message.
    if (!ContentId::IsDownloadAddress(url, &why)) {
        engine::Log::Error("download refused: " + why + " (" + PathOf(url) + ")");
        RequestErrorResult refused("Address refused!");
        co_yield refused;
        co_return;
    }
    engine::WebRequest request = engine::WebRequest::Get(url);
    request.SetTimeout(timeoutSeconds);
    request.SendWebRequest();
    bool tooLarge = false;
    while (!request.isDone()) {
        // A body of exactly maxDownloadBytes passes; one byte more stops the transfer instead of
        // letting it run to its end.
        if (request.downloadedBytes() > maxDownloadBytes) {
            tooLarge = true;
            request.Abort();
            break;
        }
        RequestProgressResult progress(request.downloadProgress());
        co_yield progress;
    }
    // A small or fast body can finish between two polls, and then the loop ends without having
    // seen its size. The finished data is therefore measured once more.
    tooLarge = tooLarge || request.data().size() > maxDownloadBytes;
    engine::Log::Info("GET " + PathOf(url) + " " + std::to_string(request.responseCode()) + " " +
                      std::to_string(request.data().size()) + " bytes");
    // Must come before the switch: an over-large body that arrived completely may have the result
    // Success and would be handed out as a response.
    if (tooLarge) {
        engine::Log::Error("download refused: larger than " + std::to_string(maxDownloadBytes) + " bytes (" + PathOf(url) + ")");
        RequestErrorResult error("Download too large!");
        co_yield error;
        co_return;
    }
    switch (request.result()) {
        case engine::WebRequestResult::Success: {
            HttpResponseResult response(std::string(request.text()), request.responseCode(), false);
            co_yield response;
            co_return;
        }
        case engine::WebRequestResult::ProtocolError: {
            RequestErrorResult error("Protocol error, checking url again!!!");
            co_yield error;
            co_return;
        }
        default: {
            RequestErrorResult error("Connection error!!!");
            co_yield error;
            co_return;
        }
    }
}

bool ContentWebClient::IsBundleFile(const std::string& path) { return engine::Bundle::Open(path) != nullptr; }

bool ContentWebClient::SaveChecked(std::span<const std::uint8_t> bytes, const std::string& path, DownloadedFileKind kind) {
    IFileStorage& storage = ServiceLocator::Instance().GetFileStorage();
    // AnyFile has no content check, so its bytes go straight to the target; the temporary name is
    // used for bundles only. An empty return from SaveBytes counts as a failed write.
    if (kind == DownloadedFileKind::AnyFile) return !storage.SaveBytes(path, bytes).empty();
    // The temporary file sits beside its target ("big" becomes "big.download"), so the rename
    // stays within one directory.
    const std::string partial = path + ".download";
    if (storage.SaveBytes(partial, bytes).empty()) return false;
    if (!IsBundleFile(partial)) {
        engine::Log::Error("downloaded file for " + path + " is not a bundle; not kept");
        storage.Delete(partial);
        return false;
    }
    std::error_code ec;
    // An existing target is replaced by the rename. The overload with an error code reports
    // failure through ec instead of throwing, which lets the temporary file be removed below.
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        engine::Log::Error("cannot put the download in place as " + path + ": " + ec.message());
        storage.Delete(partial);
        return false;
    }
    return true;
}

engine::Routine ContentWebClient::Download(std::string fileUrl, std::string absoluteLocalFilePath, bool allowToCache,
                                           DownloadedFileKind kind) {
    Logger::Log("START TO DOWNLOAD FILE: " + fileUrl + ", " + absoluteLocalFilePath);
    IFileStorage& storage = ServiceLocator::Instance().GetFileStorage();
    // allowToCache governs only this look at the disk; a download made without it is still saved
    // to the same path.
    if (allowToCache && storage.Exists(absoluteLocalFilePath)) {
        // A bundle that no longer opens is deleted, and control falls through to the request
        // below. For AnyFile, being present is enough.
        if (kind == DownloadedFileKind::Bundle && !IsBundleFile(absoluteLocalFilePath)) {
            engine::Log::Error("cached file " + absoluteLocalFilePath + " is not a bundle; it is fetched again");
            storage.Delete(absoluteLocalFilePath);
        } else {
            // No server was asked, so the status code is 0; callers tell this case by FromCache.
            HttpResponseResult cached(storage.Load(absoluteLocalFilePath), 0, true);
            Logger::Log("LOAD FILE FROM CACHE: size :  " + std::to_string(cached.Bytes().size() / 1048576) + " MB" +
                        absoluteLocalFilePath);
            co_yield cached;
            co_return;
        }
    }
    engine::Routine get = Get(fileUrl);
    // Get is stepped here rather than awaited, because its response must not reach the caller
    // before the file has been saved and checked.
    while (get.MoveNext()) {
        if (const auto* response = get.Current().As<HttpResponseResult>()) {
            if (response->Bytes().empty()) {
                engine::Log::Error("Empty downloaded file: " + PathOf(fileUrl));
                RequestErrorResult empty("Empty downloaded file!");
                co_yield empty;
            } else if (!SaveChecked(response->Bytes(), absoluteLocalFilePath, kind)) {
                RequestErrorResult unusable("Downloaded file is not usable!");
                co_yield unusable;
            } else {
                Logger::Log("WRITE FILE TO: " + absoluteLocalFilePath);
                // The pointer refers to the step held by get, so the caller is given a copy of its
                // own.
                HttpResponseResult done = *response;
                co_yield done;
            }
            continue;
        }
        if (const auto* error = get.Current().As<RequestErrorResult>()) {
            engine::Log::Error("download of " + PathOf(fileUrl) + " failed: " + error->Message);
            RequestErrorResult failed = *error;
            co_yield failed;
            continue;
        }
        co_yield get.TakeCurrent();
    }
}

void ContentWebClient::Download(std::string fileUrl, std::string absoluteLocalFilePath, std::function<void(bool)> onSuccess,
                                std::function<void()> onFailed, std::function<void(float)> onProgress, bool allowToCache,
                                DownloadedFileKind kind) {
    // The lambda captures nothing and takes all it needs as parameters. Parameters are moved into
    // the coroutine's frame, while captures would stay in the closure, which is gone once this
    // function returns.
    auto run = [](engine::Routine download, std::function<void(bool)> success, std::function<void()> failed,
                  std::function<void(float)> progress) -> engine::Routine {
        while (download.MoveNext()) {
            if (const auto* response = download.Current().As<HttpResponseResult>()) {
                if (success) success(response->FromCache);
            } else if (download.Current().As<RequestErrorResult>()) {
                if (failed) failed();
            } else {
                // Steps that are not final are passed on even without a progress callback, so the
                // routine still pauses between polls. Final results end in a callback and are not
                // yielded further.
                if (const auto* step = download.Current().As<RequestProgressResult>(); step && progress) progress(step->Progress);
                co_yield download.TakeCurrent();
            }
        }
    };
    StartCoroutine(run(Download(std::move(fileUrl), std::move(absoluteLocalFilePath), allowToCache, kind), std::move(onSuccess),
                       std::move(onFailed), std::move(onProgress)));
}

}  // namespace starcue

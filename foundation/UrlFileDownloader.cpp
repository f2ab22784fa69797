/*
 * Downloads an address through the inherited sender and saves the body to a file, or answers from
 * that file when caching is allowed. Both public forms share the Fetch coroutine, which passes the
 * sender's steps on and replaces a response with an error when its body is empty or cannot be
 * saved. The routine form returns Fetch for the caller to step. The callback form wraps it in
 * Report, which turns steps into callbacks, and starts that on the host component.
 */
#include "foundation/UrlFileDownloader.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/AnalyticsEventHub.h"
#include "foundation/LocalFileStorage.h"
#include "foundation/RequestResult.h"
#include "foundation/ServiceLocator.h"
#include "foundation/ServicePort.h"

namespace starcue {

namespace {
constexpr std::size_t kMegabyte = 1048576;
}  // namespace

IUrlFileDownloader* IUrlFileDownloader::Current() { return ServicePort<IUrlFileDownloader>::Get(); }

// The storage is looked up once and kept as a reference, so it has to be available before the
// downloader is built and must outlive it.
UrlFileDownloader::UrlFileDownloader(engine::Component* host)
    : WebApiClientBase(host), fileStorage(ServiceLocator::Instance().GetFileStorage()) {}

engine::Routine UrlFileDownloader::Download(std::string fileUrl, std::string absoluteLocalFilePath, bool allowToCache) {
    return Fetch(std::move(fileUrl), std::move(absoluteLocalFilePath), allowToCache, true);
}

void UrlFileDownloader::Download(std::string fileUrl, std::string absoluteLocalFilePath, std::function<void(bool)> onSuccess,
                                 std::function<void()> onFailed, std::function<void(float)> onProgress, bool allowToCache) {
    engine::Component* runner = host();
    // Without a host no coroutine can run, so onFailed is called right here, before Download
    // returns, and not on a later frame.
    if (!runner) {
        engine::Log::Error("download of " + fileUrl + " dropped: the downloader has no host to run on");
        if (onFailed) onFailed();
        return;
    }
    runner->StartCoroutine(Report(Fetch(std::move(fileUrl), std::move(absoluteLocalFilePath), allowToCache, false),
                                  std::move(onSuccess), std::move(onFailed), std::move(onProgress)));
}

// The strings are taken by value because the coroutine is suspended long after the call that
// created it; references to the caller's arguments could dangle by then.
engine::Routine UrlFileDownloader::Fetch(std::string fileUrl, std::string path, bool allowToCache, bool routineForm) {
    engine::Log::Info("START TO DOWNLOAD FILE: " + fileUrl + ", " + path + (allowToCache ? " (cache allowed)" : ""));
    // Only the file's existence is checked, not its age or content, so a newer version on the
    // server goes unnoticed until a caller passes allowToCache as false.
    if (allowToCache && fileStorage.Exists(path)) {
        // Only the routine form hands the content on; the callback form just says it is there.
        HttpResponseResult cached(routineForm ? fileStorage.Load(path) : std::string(), 0, true);
        engine::Log::Info("LOAD FILE FROM CACHE: " + path);
        co_yield cached;
        co_return;
    }
    downloadStart = engine::Time::realtimeSinceStartup();
    engine::Routine get = sender().Get(fileUrl);
    while (get.MoveNext()) {
        const engine::Step& step = get.Current();
        if (const auto* response = step.As<HttpResponseResult>()) {
            // An empty body becomes an error before anything is saved, so the file already at the
            // path keeps its content.
            if (response->Bytes().empty()) {
                engine::Log::Error("Empty downloaded file: " + fileUrl);
                RequestErrorResult empty(kEmptyFile);
                co_yield empty;
                continue;
            }
            // Integer division drops the fraction: 1500000 bytes count as 1 and 900000 bytes as 0.
            const std::size_t megabytes = response->Bytes().size() / kMegabyte;
            const double seconds = engine::Time::realtimeSinceStartup() - downloadStart;
            engine::Log::Info("Downloaded file: " + std::to_string(response->Bytes().size()) + " bytes in " +
                              std::to_string(static_cast<int>(seconds)) + "s");
            if (routineForm) {
                AnalyticsEventHub::Instance().CustomGameEvents().OnDesignEvent(
                    "DownloadSongTime:" + std::to_string(megabytes) + "MB", static_cast<int>(seconds));
            }
            engine::Log::Info("WRITE FILE TO: " + path);
            // An empty return value from Save means that the write failed. The caller then gets an
            // error although the transfer itself succeeded.
            if (fileStorage.Save(path, response->Bytes()).empty()) {
                RequestErrorResult unwritten(kWriteFailed);
                co_yield unwritten;
                continue;
            }
            // The response is passed on only after the save, so a caller that sees it can open the
            // file. TakeCurrent comes last because it takes the step that the response pointer
            // refers to.
            co_yield get.TakeCurrent();
        } else if (const auto* error = step.As<RequestErrorResult>()) {
            engine::Log::Error(error->Message + " (" + fileUrl + ")");
            co_yield get.TakeCurrent();
        } else {
            // Progress and waiting steps go through unchanged, so whoever steps this routine can
            // act on them.
            co_yield get.TakeCurrent();
        }
    }
}

// Steps the download until its first response or error, turns that into one callback and stops.
engine::Routine UrlFileDownloader::Report(engine::Routine download, std::function<void(bool)> onSuccess,
                                          std::function<void()> onFailed, std::function<void(float)> onProgress) {
    bool reported = false;
    while (download.MoveNext()) {
        const engine::Step& step = download.Current();
        if (const auto* response = step.As<HttpResponseResult>()) {
            reported = true;
            if (onSuccess) onSuccess(response->FromCache);
        } else if (step.As<RequestErrorResult>()) {
            reported = true;
            if (onFailed) onFailed();
        } else if (const auto* progress = step.As<RequestProgressResult>()) {
            if (onProgress) onProgress(progress->Progress);
        }
        // The final result is not yielded, since its callback has already run. Returning here also
        // means the download is not stepped again, so a second result cannot cause a second
        // callback.
        if (reported) co_return;
        co_yield download.TakeCurrent();
    }
    // Reached when the download ended with neither a response nor an error; the caller still gets
    // an answer.
    if (!reported && onFailed) onFailed();
}

}  // namespace starcue

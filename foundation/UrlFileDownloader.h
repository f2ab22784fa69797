#pragma once
// Downloads an address into a file, with an optional cache check: with allowToCache and the file
// already there, nothing is fetched. The file is written only from a complete, non-empty answer
// with a success status, and atomically (temporary file, then rename), so a failed download
// never touches a good file already there. File downloads run whatever the web-calls switch
// says. The web hub owns the game's one downloader; lower folders reach it as
//
//     if (IUrlFileDownloader* downloader = IUrlFileDownloader::Current()) downloader->Download(...);
//
// (none while the online services are not registered). Main thread only.
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "foundation/WebApiClientBase.h"

namespace starcue {

class IFileStorage;

class IUrlFileDownloader {
public:
    virtual ~IUrlFileDownloader() = default;

    // Stepped by the caller: RequestProgressResult values, then one HttpResponseResult (FromCache
    // when it came from the file) or RequestErrorResult ("Empty downloaded file!", "Cannot write
    // the downloaded file!" or the transport's message).
    virtual engine::Routine Download(std::string fileUrl, std::string absoluteLocalFilePath, bool allowToCache) = 0;
    // Runs on the hub: onSuccess(fromCache) or onFailed (may be empty), onProgress (may be empty)
    // while it downloads.
    virtual void Download(std::string fileUrl, std::string absoluteLocalFilePath, std::function<void(bool)> onSuccess,
                          std::function<void()> onFailed, std::function<void(float)> onProgress, bool allowToCache) = 0;

    static IUrlFileDownloader* Current();
};

class UrlFileDownloader final : public WebApiClientBase, public IUrlFileDownloader {
public:
    explicit UrlFileDownloader(engine::Component* host);

    engine::Routine Download(std::string fileUrl, std::string absoluteLocalFilePath, bool allowToCache) override;
    void Download(std::string fileUrl, std::string absoluteLocalFilePath, std::function<void(bool)> onSuccess,
                  std::function<void()> onFailed, std::function<void(float)> onProgress, bool allowToCache) override;

    static constexpr const char* kEmptyFile = "Empty downloaded file!";
    static constexpr const char* kWriteFailed = "Cannot write the downloaded file!";

private:
    // The routine form also hands on a cached file's content and reports the download time.
    engine::Routine Fetch(std::string fileUrl, std::string path, bool allowToCache, bool routineForm);
    static engine::Routine Report(engine::Routine download, std::function<void(bool)> onSuccess,
                                  std::function<void()> onFailed, std::function<void(float)> onProgress);

    IFileStorage& fileStorage;
    double downloadStart = 0;  // realtime since start-up when the last network download began
};

}  // namespace starcue

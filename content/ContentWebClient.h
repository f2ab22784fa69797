#pragma once
// The web calls of the downloadable content in one place: GET requests, and downloads of files
// with their cache check. They run on the engine's web request directly until the game's
// web-client hub (online/) serves them; switching is Get() alone, on which everything else is
// built.
//
// Only download addresses are fetched (https; plain http only from a loopback host, see
// ContentId::IsDownloadAddress). Every request has a time-out and a size cap and ends with one
// response or one error: an error status, a dropped connection, a time-out and an over-large
// body are all errors. A downloaded file is written under a temporary name, checked (a bundle
// must open as one, so a truncated or foreign file never counts as cached) and only then
// renamed over the target, so a failed download never touches a good file. The log names the
// method, the address's path, the status and the byte count, never a body.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "foundation/Singleton.h"

namespace starcue {

// What a downloaded file must be before it is kept.
enum class DownloadedFileKind { Bundle, AnyFile };

class ContentWebClient final : public Singleton<ContentWebClient> {
    ENGINE_COMPONENT(ContentWebClient)

public:
    // Yields RequestProgressResult once a frame while the request runs, then one
    // HttpResponseResult (FromCache false) or RequestErrorResult.
    static engine::Routine Get(std::string url);

    // The file at `absoluteLocalFilePath`: with allowToCache and the file present (and, for a
    // bundle, opening as one), one HttpResponseResult with FromCache true and no request.
    // Otherwise the download: progress, then the response once the checked file is in place,
    // or an error ("Empty downloaded file!" for an empty body).
    static engine::Routine Download(std::string fileUrl, std::string absoluteLocalFilePath, bool allowToCache,
                                    DownloadedFileKind kind);
    // The same, reporting through callbacks from a routine on this persistent object:
    // onSuccess(fromCache) or onFailed, exactly once; onProgress (may be empty) while it runs.
    void Download(std::string fileUrl, std::string absoluteLocalFilePath, std::function<void(bool)> onSuccess,
                  std::function<void()> onFailed, std::function<void(float)> onProgress, bool allowToCache,
                  DownloadedFileKind kind);

    // Writes downloaded bytes to `path` under a temporary name, checks them and renames them into
    // place. False (logged) when they are not of the kind or cannot be written; the old file stays.
    static bool SaveChecked(std::span<const std::uint8_t> bytes, const std::string& path, DownloadedFileKind kind);
    // Whether the file opens as a bundle (logged when it does not).
    static bool IsBundleFile(const std::string& path);

    static inline double timeoutSeconds = 30;                      // whole transfer
    static inline std::uint64_t maxDownloadBytes = 256ull << 20;   // larger bodies are refused
};

}  // namespace starcue

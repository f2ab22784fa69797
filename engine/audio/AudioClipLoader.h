#pragma once
// Loading clips from bytes, files and addresses. Decoding of the asynchronous loads runs on an
// engine thread; completion is always delivered on the main thread, at the start of a frame.
// "file:" addresses are read here; other addresses (http, https) go through the fetcher that the
// network layer installs, and fail with a connection error while there is none.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/AsyncOperation.h"

namespace engine {

enum class AudioLoadStatus { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct AudioClipLoad {
    AudioLoadStatus status = AudioLoadStatus::InProgress;
    std::string error;                 // what went wrong, for logs; empty on success
    std::unique_ptr<AudioClip> clip;   // the caller owns it; none unless status is Success
    bool ok() const { return status == AudioLoadStatus::Success; }
};

using AudioClipRequest = AsyncResult<AudioClipLoad>;

// What a fetcher reports for an address. `done` may be called on any thread, exactly once.
struct AudioFetchResult {
    AudioLoadStatus status = AudioLoadStatus::Success;  // ConnectionError / ProtocolError on failure
    std::vector<uint8_t> bytes;
    std::string error;
};
using AudioFetcher = std::function<void(const std::string& address, std::function<void(AudioFetchResult)> done)>;

class AudioClipLoader {
public:
    // Synchronous; the clip is named `name`. Errors are logged and returned.
    static AudioClipLoad FromBytes(std::span<const uint8_t> bytes, std::string name);
    static AudioClipLoad FromFile(const std::filesystem::path& file);  // named after the file's stem

    static AudioClipRequest FromFileAsync(const std::filesystem::path& file);
    // "file:///abs/path" (also "file://localhost/..." and "file:/abs/path", %-escapes decoded),
    // or anything the fetcher serves.
    static AudioClipRequest FromAddressAsync(const std::string& address);

    // Installs the fetcher for non-file addresses in this world (none removes it).
    static void SetFetcher(AudioFetcher fetcher);

    // The local path of a "file:" address; empty (with `why`) when it is not a usable one.
    static std::filesystem::path FileAddressToPath(std::string_view address, std::string* why = nullptr);
};

// Lets packaged resources and bundles load ".mp3" and ".wav" files as AudioClip
// (Resources::Load<AudioClip>("Audio/confirmMenu")). Once, at start-up.
void RegisterAudioAssets();

}  // namespace engine

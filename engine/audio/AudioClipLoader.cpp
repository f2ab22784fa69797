/*
 * Turns bytes, files and addresses into clips, either at once on the calling thread or through a
 * queue with one worker thread. A queued request goes to AudioLoadQueue, where Run reads and
 * decodes it, then returns through MainThread::Post, where the clip is made and the request
 * completed. Web addresses pass through a fetcher first, and the bytes it brings join the same
 * queue. Failures are posted back too, so callers see one kind of completion. Posted work holds a
 * weak token of the queue and does nothing once that queue is gone.
 */
#include "engine/audio/AudioClipLoader.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/AsciiText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/AssetLoaders.h"

namespace engine {
namespace {

// Files bigger than this are not audio the game can hold in memory as float PCM anyway: the
// same limit as for audio assets.
constexpr std::uintmax_t kMaxFileBytes = kMaxAudioAssetBytes;

struct ReadResult {
    std::vector<uint8_t> bytes;
    std::string error;
    bool ok = false;
};

ReadResult ReadFile(const std::filesystem::path& file) {
    ReadResult r;
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    // The error from file_size is tested first, because is_regular_file reuses ec and would
    // overwrite it.
    if (ec || !std::filesystem::is_regular_file(file, ec)) {
        r.error = "cannot read " + file.string() + ": no such file";
        return r;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxFileBytes) {
        r.error = "cannot read " + file.string() + ": file too large";
        return r;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        r.error = "cannot open " + file.string();
        return r;
    }
    r.bytes.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(r.bytes.data()), static_cast<std::streamsize>(size));
    // Keeps just the bytes that arrived, in case the file shrank after its size was taken.
    r.bytes.resize(static_cast<size_t>(in.gcount()));
    r.ok = true;
    return r;
}

AudioClipLoad Failure(AudioLoadStatus status, std::string error) {
    AudioClipLoad load;
    load.status = status;
    load.error = std::move(error);
    return load;
}

// Main thread: logs what the decoder noticed and makes the clip.
AudioClipLoad FromDecoded(AudioDecodeResult decoded, std::string name) {
    // Logged before the result is tested, so a warning is not lost when decoding also failed.
    if (!decoded.warning.empty()) Log::Warning(name + ": " + decoded.warning);
    if (!decoded.ok()) return Failure(AudioLoadStatus::DataProcessingError, "cannot decode " + name + ": " + decoded.error);
    AudioClipLoad load;
    load.status = AudioLoadStatus::Success;
    load.clip = AudioClip::FromPcm(std::move(name), std::move(*decoded.pcm));
    return load;
}

// The query or fragment is cut first, so a slash or dot inside it cannot be taken for part of the
// path: "music/track.wav?v=2" becomes "music/track.wav", then "track.wav", then "track". A dot in
// first place is kept, so ".wav" stays whole. Escapes are not decoded here: "my%20song.mp3" gives
// "my%20song".
std::string NameFromAddress(std::string_view address) {
    std::string_view s = address;
    if (auto q = s.find_first_of("?#"); q != std::string_view::npos) s = s.substr(0, q);
    if (auto slash = s.find_last_of('/'); slash != std::string_view::npos) s = s.substr(slash + 1);
    if (auto dot = s.find_last_of('.'); dot != std::string_view::npos && dot > 0) s = s.substr(0, dot);
    return std::string(s);
}

// Decodes off the main thread, one job at a time; per world, so a finished test or a world
// shut down joins its thread and drops what was still queued.
class AudioLoadQueue final : public FrameSystem {
public:
    struct Job {
        std::filesystem::path file;            // read this, unless `bytes` is set
        std::shared_ptr<std::vector<uint8_t>> bytes;
        std::string name;
        AudioClipRequest request;
    };

    // The flags are set under the mutex so the worker cannot miss them between testing its
    // condition and going to sleep. quit ends the wait, while cancel reaches a decode that is
    // already running. The join has to come before the members are destroyed, because Run uses
    // them to its end.
    ~AudioLoadQueue() override {
        {
            std::lock_guard lock(mutex);
            quit = true;
            cancel = true;
        }
        wake.notify_all();
        if (worker.joinable()) worker.join();
    }

    void Enqueue(Job job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
            // The thread starts with the first job, so a world that loads nothing this way has
            // none. Testing and starting under the lock keeps two callers from both starting one.
            if (!worker.joinable()) worker = std::thread([this] { Run(); });
        }
        wake.notify_one();
    }

    // Hands `load` to the request at the next frame, unless this world is gone by then.
    void Deliver(AudioClipRequest request, std::shared_ptr<AudioDecodeResult> decoded, AudioClipLoad failure, std::string name) {
        // A weak reference, so that a callback still waiting to run does not itself keep the token
        // alive.
        std::weak_ptr<bool> alive = token;
        // AudioClipLoad owns its clip through a unique_ptr and cannot be copied; the shared_ptr
        // keeps the lambda copyable.
        MainThread::Post([alive, request, decoded, failure = std::make_shared<AudioClipLoad>(std::move(failure)), name]() mutable {
            if (alive.expired()) return;
            // When decoded is set it decides the outcome and failure is ignored, which is why Run
            // can pass an empty one.
            AudioClipLoad load = decoded ? FromDecoded(std::move(*decoded), name) : std::move(*failure);
            if (!load.ok()) Log::Error(load.error);
            request.Complete(std::move(load));
        });
    }

    AudioFetcher fetcher;
    // Its lifetime is the signal, not its value: it expires together with the queue.
    std::shared_ptr<bool> token = std::make_shared<bool>(true);

private:
    void Run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return quit || !jobs.empty(); });
                // Tested before a job is taken, so entries still queued are abandoned, not worked
                // off.
                if (quit) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // The lock is released by now, so reading and decoding do not hold up Enqueue on the
            // main thread.
            std::shared_ptr<std::vector<uint8_t>> bytes = job.bytes;
            if (!bytes) {
                ReadResult read = ReadFile(job.file);
                if (!read.ok) {
                    Deliver(job.request, nullptr, Failure(AudioLoadStatus::ConnectionError, read.error), job.name);
                    continue;
                }
                bytes = std::make_shared<std::vector<uint8_t>>(std::move(read.bytes));
            }
            auto decoded = std::make_shared<AudioDecodeResult>(DecodeAudio(*bytes, &cancel));
            // A cancelled decode may have stopped part way, so its result is not delivered and the
            // request stays unfinished.
            if (cancel) return;
            Deliver(job.request, decoded, {}, job.name);
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::thread worker;
    // Guarded by mutex, whereas cancel is atomic because it is read during decoding, without the
    // lock.
    bool quit = false;
    std::atomic<bool> cancel{false};
};

// Gives 0 to 15, or -1 for a character that is no hex digit; 'b' is 1 + 10 = 11.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

AudioClipLoad AudioClipLoader::FromBytes(std::span<const uint8_t> bytes, std::string name) {
    AudioClipLoad load = FromDecoded(DecodeAudio(bytes), std::move(name));
    if (!load.ok()) Log::Error(load.error);
    return load;
}

// Read errors are logged here and decoding errors in FromBytes, so a failure is logged once.
AudioClipLoad AudioClipLoader::FromFile(const std::filesystem::path& file) {
    ReadResult read = ReadFile(file);
    if (!read.ok) {
        Log::Error(read.error);
        return Failure(AudioLoadStatus::ConnectionError, read.error);
    }
    return FromBytes(read.bytes, file.stem().string());
}

AudioClipRequest AudioClipLoader::FromFileAsync(const std::filesystem::path& file) {
    AudioClipRequest request;
    Engine::System<AudioLoadQueue>().Enqueue({file, nullptr, file.stem().string(), request});
    return request;
}

std::filesystem::path AudioClipLoader::FileAddressToPath(std::string_view address, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return std::filesystem::path();
    };
    if (!StartsWithNoCase(address, "file:")) return fail("not a file address");
    std::string_view rest = address.substr(5);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        size_t slash = rest.find('/');
        if (slash == std::string_view::npos) return fail("file address without a path");
        std::string_view host = rest.substr(0, slash);
        // The length test makes this an exact match; the prefix test alone would also accept a
        // longer host that merely begins with "localhost".
        if (!host.empty() && !(host.size() == 9 && StartsWithNoCase(host, "localhost"))) return fail("file address on another host");
        // The slash itself stays, which keeps the path absolute.
        rest.remove_prefix(slash);
    }
    if (!rest.starts_with('/')) return fail("file address without an absolute path");
    // Cut before escapes are decoded, so an escaped "%3F" remains a question mark in the file
    // name.
    if (auto q = rest.find_first_of("?#"); q != std::string_view::npos) rest = rest.substr(0, q);
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        // "%20" gives 2 * 16 + 0 = 32, a space. A percent sign without two hex digits after it is
        // copied as it stands.
        if (rest[i] == '%' && i + 2 < rest.size() && HexValue(rest[i + 1]) >= 0 && HexValue(rest[i + 2]) >= 0) {
            char c = static_cast<char>(HexValue(rest[i + 1]) * 16 + HexValue(rest[i + 2]));
            // A NUL would end the path early once it is passed on as a C string, naming a
            // different file.
            if (c == '\0') return fail("file address with a NUL byte");
            path += c;
            i += 2;
        } else {
            path += rest[i];
        }
    }
    return std::filesystem::path(path);
}

// Addresses are fetched with the engine's web requests unless a test installed its own fetcher.
static const AudioFetcher& WebFetcher() {
    static const AudioFetcher fetcher = [](const std::string& address, std::function<void(AudioFetchResult)> done) {
        WebRequest request = WebRequest::Get(address);
        // The callback holds its own copy of request, since it reads the result, data and error
        // after this function has returned.
        request.SendWebRequest().OnCompleted([request, done = std::move(done)] {
            AudioFetchResult r;
            switch (request.result()) {
                case WebRequestResult::Success:
                    r.bytes.assign(request.data().begin(), request.data().end());
                    break;
                case WebRequestResult::ProtocolError:
                    r.status = AudioLoadStatus::ProtocolError;
                    break;
                case WebRequestResult::DataProcessingError:
                    r.status = AudioLoadStatus::DataProcessingError;
                    break;
                default:
                    r.status = AudioLoadStatus::ConnectionError;
                    break;
            }
            r.error = request.error();
            done(std::move(r));
        });
    };
    return fetcher;
}

AudioClipRequest AudioClipLoader::FromAddressAsync(const std::string& address) {
    AudioClipRequest request;
    auto& queue = Engine::System<AudioLoadQueue>();
    std::string name = NameFromAddress(address);
    // Even an address refused at once is answered through Deliver, so the caller has time to
    // attach a completion handler.
    auto failNow = [&](AudioLoadStatus status, std::string error) {
        queue.Deliver(request, nullptr, Failure(status, std::move(error)), name);
        return request;
    };
    if (StartsWithNoCase(address, "file:")) {
        std::string why;
        auto path = FileAddressToPath(address, &why);
        if (path.empty()) return failNow(AudioLoadStatus::ProtocolError, "cannot load " + address + ": " + why);
        queue.Enqueue({path, nullptr, name, request});
        return request;
    }
    if (!StartsWithNoCase(address, "http://") && !StartsWithNoCase(address, "https://")) {
        return failNow(AudioLoadStatus::ProtocolError, "cannot load " + address + ": only file, http and https addresses are supported");
    }
    const AudioFetcher& fetch = queue.fetcher ? queue.fetcher : WebFetcher();
    std::weak_ptr<bool> alive = queue.token;
    // Used only on the main thread and after alive has been tested, since the queue may be gone
    // when the answer comes.
    AudioLoadQueue* queuePtr = &queue;
    fetch(address, [alive, queuePtr, request, name, address](AudioFetchResult fetched) {
        // Back on the main thread before touching the queue: the fetcher may answer from anywhere.
        auto result = std::make_shared<AudioFetchResult>(std::move(fetched));
        MainThread::Post([alive, queuePtr, request, name, address, result]() mutable {
            if (alive.expired()) return;
            if (result->status != AudioLoadStatus::Success) {
                // InProgress makes no sense as a final answer: the finished request would look as
                // if it were still running. It is reported as a connection error instead.
                AudioLoadStatus status = result->status == AudioLoadStatus::InProgress ? AudioLoadStatus::ConnectionError : result->status;
                AudioClipLoad load = Failure(status, "cannot load " + address + ": " + result->error);
                Log::Error(load.error);
                request.Complete(std::move(load));
                return;
            }
            // The worker decodes these as it does a file; with bytes set, the empty path is not
            // read.
            queuePtr->Enqueue({{}, std::make_shared<std::vector<uint8_t>>(std::move(result->bytes)), name, request});
        });
    });
    return request;
}

void AudioClipLoader::SetFetcher(AudioFetcher fetcher) { Engine::System<AudioLoadQueue>().fetcher = std::move(fetcher); }

void RegisterAudioAssets() {
    // Decoded on an engine worker for asynchronous loads.
    AssetLoaders::Register<AudioClip, std::shared_ptr<AudioDecodeResult>>(
        {".mp3", ".wav"},
        [](const AssetData& data) {
            // A failed decode leaves by exception, so the second step can take the PCM without
            // testing ok().
            auto decoded = std::make_shared<AudioDecodeResult>(DecodeAudio(data.bytes));
            if (!decoded->ok()) throw std::runtime_error(decoded->error);  // the registry logs it
            return decoded;
        },
        [](const AssetData& data, std::shared_ptr<AudioDecodeResult>& decoded) -> std::shared_ptr<AudioClip> {
            if (!decoded->warning.empty()) Log::Warning(std::string(data.source) + ": " + decoded->warning);
            return AudioClip::FromPcm(std::string(data.name), std::move(*decoded->pcm));
        },
        kMaxAudioAssetBytes);
}

}  // namespace engine

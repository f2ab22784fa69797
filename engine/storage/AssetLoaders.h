#pragma once
// Asset kinds by type: which file extensions a kind is stored under and how its bytes become an
// object. Resources and bundles both load through it; TextAsset is built in, and later engine
// libraries register theirs (audio clips, textures, prefabs) once at start-up:
//   AssetLoaders::Register<AudioClip>({".mp3", ".wav"}, [](const AssetData& d) { ... });
//
// A kind may split its work in two: a decode step that may run on an engine worker (decoding a
// picture, parsing JSON: it touches no engine state) and a build step on the main thread that
// makes the object, looking up what it names through the asset's origin. Asynchronous loads run
// the decode step while frames keep coming; synchronous ones run both at once.
//
// Each kind has a size limit on its files, checked before they are read (from resources and
// bundles alike, by synchronous and asynchronous loads): a larger file is refused with a logged
// error. The limits:
//   text assets, JSON and data assets, prefabs, controllers,
//   animation clips, a sprite sheet's atlas                  16 MiB  (kMaxTextAssetBytes)
//   audio clips                                             128 MiB  (kMaxAudioAssetBytes)
//   anything else (pictures, fonts)                          64 MiB  (kMaxAssetBytes)
// Pictures are capped again by their decoded size (Texture).
#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/storage/AssetOrigin.h"

namespace engine {

struct AssetData {
    std::string_view name;       // file name without folder and extension: the asset's name
    std::string_view source;     // where the bytes came from, for messages
    std::string_view extension;  // ".json"; empty when the file has none
    std::span<const std::uint8_t> bytes;
    std::string_view path;       // resource path or bundle entry, without extension ("chars/bf")
    AssetOrigin origin;          // where what the asset names by path is looked up

    std::string_view text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

// Returns none, or throws with the reason, when the bytes are not a valid asset of the kind;
// the caller logs it once. Assets are shared: whatever shows one (a sprite field) may keep it.
using AssetLoadFunction = std::function<std::shared_ptr<Object>(const AssetData&)>;
// Any thread: what can be made of the bytes alone. Throws with the reason when they are bad.
using AssetDecodeFunction = std::function<std::any(const AssetData&)>;
// Main thread: the asset from the bytes and what the decode step made of them.
using AssetBuildFunction = std::function<std::shared_ptr<Object>(const AssetData&, std::any& decoded)>;

inline constexpr std::uint64_t kMaxTextAssetBytes = 16ull << 20;
inline constexpr std::uint64_t kMaxAudioAssetBytes = 128ull << 20;
inline constexpr std::uint64_t kMaxAssetBytes = 64ull << 20;

struct AssetKind {
    std::type_index type;
    std::vector<std::string> extensions;  // tried in order, with the dot
    AssetBuildFunction build;
    AssetDecodeFunction decode;  // none: the build step does everything

    // Kinds whose assets are parts of another one, named "whole#part" ("chars/bf#idle0", a frame
    // of a sprite sheet): the whole's type and how to find a part in it (none when missing).
    std::optional<std::type_index> partOf;
    std::function<Object*(Object& whole, std::string_view part)> findPart;
    // Whether anything still uses an asset of this kind through its parts; the resource cache
    // keeps such an asset when unused assets are unloaded.
    std::function<bool(const Object& whole)> partsInUse;
    std::uint64_t maxBytes = kMaxAssetBytes;  // larger files are refused before they are read
};

class AssetLoaders {
public:
    template <class T>
    static void Register(std::vector<std::string> extensions, std::function<std::unique_ptr<T>(const AssetData&)> load,
                         std::uint64_t maxBytes = kMaxAssetBytes) {
        AssetKind kind{typeid(T), std::move(extensions),
                       [load = std::move(load)](const AssetData& d, std::any&) -> std::shared_ptr<Object> {
                           // Made as shared_ptr<T> so that T's weak_from_this() works.
                           return std::shared_ptr<T>(load(d));
                       },
                       {}, {}, {}, {}, maxBytes};
        Register(std::move(kind));
    }
    // Two steps: `decode` may run on an engine worker, `build` runs on the main thread.
    template <class T, class Decoded>
    static void Register(std::vector<std::string> extensions, std::function<Decoded(const AssetData&)> decode,
                         std::function<std::shared_ptr<T>(const AssetData&, Decoded&)> build,
                         std::uint64_t maxBytes = kMaxAssetBytes) {
        AssetKind kind{typeid(T), std::move(extensions),
                       [build = std::move(build)](const AssetData& d, std::any& decoded) -> std::shared_ptr<Object> {
                           return build(d, std::any_cast<Decoded&>(decoded));
                       },
                       [decode = std::move(decode)](const AssetData& d) -> std::any { return decode(d); },
                       {}, {}, {}, maxBytes};
        Register(std::move(kind));
    }
    // Replaces an earlier registration of the same type.
    static void Register(AssetKind kind);
    // None when the type has no loader. The kind stays valid (also across later registrations).
    static const AssetKind* Find(std::type_index type);

    // Both steps on this thread, catching what they throw; none (logged) on failure, also for
    // bytes beyond the kind's limit.
    static std::shared_ptr<Object> Load(const AssetKind& kind, const AssetData& data);
    // The steps one by one, for loads that decode on a worker. Failures are logged; Decode
    // refuses bytes beyond the kind's limit.
    static bool Decode(const AssetKind& kind, const AssetData& data, std::any& decoded);  // any thread
    static std::shared_ptr<Object> Build(const AssetKind& kind, const AssetData& data, std::any& decoded);
    // False (logged, naming `source`) when a file of `size` bytes is beyond the kind's limit, or
    // beyond `maxBytes`. Any thread; loads ask it before they read.
    static bool WithinLimit(const AssetKind& kind, std::uint64_t size, std::string_view source) {
        return WithinLimit(kind.maxBytes, size, source);
    }
    static bool WithinLimit(std::uint64_t maxBytes, std::uint64_t size, std::string_view source);
    // The same for a file on disk, by its size (one that cannot be sized is left to the read).
    static bool FileWithinLimit(std::uint64_t maxBytes, const std::filesystem::path& file, std::string_view source);

    // A request for a part ("whole#part", split at the first '#'): none when the path has no
    // part or the type has no parts.
    struct PartRequest {
        const AssetKind* kind;
        std::string_view whole, part;
    };
    static std::optional<PartRequest> PartOf(std::string_view path, std::type_index type);
    // The part in its whole (none, logged naming `where`, when the whole has no such part).
    static Object* FindPart(const PartRequest& request, Object* whole, std::string_view where);
    // Whether the cache may drop an asset: nothing holds it, nor any of its parts.
    static bool IsUnused(const std::shared_ptr<Object>& asset);
};

}  // namespace engine

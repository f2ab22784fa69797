#pragma once
// Asset kinds by type: which file extensions a kind is stored under and how its bytes become an
// object. Resources and bundles both load through it; TextAsset is built in, and later engine
// libraries register theirs (audio clips, textures, prefabs) once at start-up:
//   AssetLoaders::Register<AudioClip>({".mp3", ".wav"}, [](const AssetData& d) { ... });
//
// Each kind has a size limit on its files, checked before they are read (from resources and
// bundles alike): a larger file is refused with a logged error. The limits:
//   text assets, JSON data, prefabs, controllers and clips   16 MiB  (kMaxTextAssetBytes)
//   audio clips                                             128 MiB  (kMaxAudioAssetBytes)
//   anything else (pictures, fonts)                          64 MiB  (kMaxAssetBytes)
// Pictures are capped again by their decoded size (Texture).
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

struct AssetData {
    std::string_view name;       // file name without folder and extension: the asset's name
    std::string_view source;     // where the bytes came from, for messages
    std::string_view extension;  // ".json"; empty when the file has none
    std::span<const std::uint8_t> bytes;

    std::string_view text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

// Returns none, or throws with the reason, when the bytes are not a valid asset of the kind;
// the caller logs it once. Assets are shared: whatever shows one (a sprite field) may keep it.
using AssetLoadFunction = std::function<std::shared_ptr<Object>(const AssetData&)>;

inline constexpr std::uint64_t kMaxTextAssetBytes = 16ull << 20;
inline constexpr std::uint64_t kMaxAudioAssetBytes = 128ull << 20;
inline constexpr std::uint64_t kMaxAssetBytes = 64ull << 20;

struct AssetKind {
    std::type_index type;
    std::vector<std::string> extensions;  // tried in order, with the dot
    AssetLoadFunction load;
    std::uint64_t maxBytes = kMaxAssetBytes;  // larger files are refused
};

class AssetLoaders {
public:
    template <class T>
    static void Register(std::vector<std::string> extensions, std::function<std::unique_ptr<T>(const AssetData&)> load,
                         std::uint64_t maxBytes = kMaxAssetBytes) {
        Register(AssetKind{typeid(T), std::move(extensions),
                           [load = std::move(load)](const AssetData& d) -> std::shared_ptr<Object> {
                               // Made as shared_ptr<T> so that T's weak_from_this() works.
                               return std::shared_ptr<T>(load(d));
                           },
                           maxBytes});
    }
    // Replaces an earlier registration of the same type.
    static void Register(AssetKind kind);
    // None when the type has no loader. The kind stays valid (also across later registrations).
    static const AssetKind* Find(std::type_index type);

    // Runs the kind's loader, catching what it throws; none (logged) on failure, also for bytes
    // beyond the kind's limit.
    static std::shared_ptr<Object> Load(const AssetKind& kind, const AssetData& data);
    // False (logged, naming `source`) when a file of `size` bytes is beyond the kind's limit.
    static bool WithinLimit(const AssetKind& kind, std::uint64_t size, std::string_view source);
};

}  // namespace engine

/*
 * Looks up what an asset names by path in the place the asset came from. Load falls back from the
 * bundle to the packaged resources, while ReadSibling stays with the one place and does not fall
 * back.
 */
#include "engine/storage/AssetOrigin.h"

#include "engine/storage/AssetLoaders.h"
#include "engine/storage/Bundle.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"

namespace engine {

AssetOrigin::AssetOrigin(Bundle& bundle) : from(&bundle), fromBundle(true) {}

Bundle* AssetOrigin::bundle() const { return from.get(); }

Object* AssetOrigin::Load(std::string_view path, std::type_index type) const {
    // Has does not log a miss, so the fallback below stays quiet about the bundle.
    if (Bundle* b = from.get(); b && b->Has(path, type)) return b->LoadObject(path, type);
    return Resources::LoadObject(path, type);
}

std::optional<std::vector<std::uint8_t>> AssetOrigin::ReadSibling(std::string_view path, const std::vector<std::string>& extensions,
                                                                  std::uint64_t maxBytes) const {
    // The flag is needed because from reads none both for packaged resources and for a bundle that
    // is gone.
    if (fromBundle) {
        Bundle* b = from.get();
        if (!b) return std::nullopt;
        for (const auto& extension : extensions) {
            std::string entry = std::string(path) + extension;
            if (b->Contains(entry)) return b->ReadBytes(entry, maxBytes);
        }
        return std::nullopt;
    }
    for (const auto& extension : extensions) {
        auto file = Resources::Find(std::string(path) + extension, {});
        if (!file) continue;
        // The first extension that exists decides: when that file is too large, later extensions
        // are not tried.
        if (!AssetLoaders::FileWithinLimit(maxBytes, *file, "resource " + file->string())) return std::nullopt;
        return File::ReadBytes(*file);
    }
    return std::nullopt;
}

std::string AssetOrigin::ToString() const {
    if (!fromBundle) return "the packaged resources";
    Bundle* b = from.get();
    return b ? "bundle " + b->file().string() : "a bundle that was unloaded";
}

}  // namespace engine

/*
 * Keeps the table of asset kinds and turns bytes into objects through it. Load runs Decode and
 * then Build on the calling thread; a loader that decodes on a worker calls the two itself and
 * carries the std::any from one to the other. Both catch standard exceptions and log them, so
 * their callers see just false or a null pointer. For a part of an asset, PartOf splits the name,
 * the caller loads the whole, and FindPart picks the part out of it.
 */
#include "engine/storage/AssetLoaders.h"

#include <exception>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/TextAsset.h"

namespace engine {

namespace {

// Built on first use, so a registration made during static initialization finds the table ready.
// The kinds are held by pointer because Find hands out their addresses, which must survive growth
// of the vector.
std::vector<std::unique_ptr<AssetKind>>& Kinds() {
    static std::vector<std::unique_ptr<AssetKind>> kinds = [] {
        std::vector<std::unique_ptr<AssetKind>> built;
        built.push_back(std::make_unique<AssetKind>(AssetKind{
            typeid(TextAsset),
            {".json", ".txt", ".xml", ".bytes", ".csv", ".yaml", ".html", ".htm", ".fnt"},
            [](const AssetData& d, std::any&) -> std::shared_ptr<Object> {
                return std::make_shared<TextAsset>(std::string(d.name), std::string(d.text()));
            },
            {}, {}, {}, {}, kMaxTextAssetBytes}));
        return built;
    }();
    return kinds;
}

void Failed(const AssetData& data, const char* why) { Log::Error("cannot load " + std::string(data.source) + ": " + why); }

}  // namespace

void AssetLoaders::Register(AssetKind kind) {
    auto& kinds = Kinds();
    // A known type is overwritten in place, so pointers that Find gave out earlier now see the new
    // loader.
    for (auto& existing : kinds) {
        if (existing->type == kind.type) {
            *existing = std::move(kind);
            return;
        }
    }
    kinds.push_back(std::make_unique<AssetKind>(std::move(kind)));
}

const AssetKind* AssetLoaders::Find(std::type_index type) {
    for (const auto& kind : Kinds()) {
        if (kind->type == type) return kind.get();
    }
    return nullptr;
}

bool AssetLoaders::WithinLimit(std::uint64_t maxBytes, std::uint64_t size, std::string_view source) {
    if (size <= maxBytes) return true;
    // The shift rounds down to whole MiB: a limit of 16777216 bytes is shown as 16.
    Log::Error("cannot load " + std::string(source) + ": " + std::to_string(size) + " bytes is more than the " +
               std::to_string(maxBytes >> 20) + " MiB this kind of asset may have");
    return false;
}

bool AssetLoaders::FileWithinLimit(std::uint64_t maxBytes, const std::filesystem::path& file, std::string_view source) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    // The error is tested first, because a failed file_size returns the largest possible value,
    // which would be reported as a file that is too large.
    return ec || WithinLimit(maxBytes, size, source);
}

bool AssetLoaders::Decode(const AssetKind& kind, const AssetData& data, std::any& decoded) {
    if (!WithinLimit(kind, data.bytes.size(), data.source)) return false;
    // Leaves decoded empty; the build step of such a kind works from the bytes alone.
    if (!kind.decode) return true;
    try {
        decoded = kind.decode(data);
        return true;
    } catch (const std::exception& e) {
        Failed(data, e.what());
    }
    return false;
}

std::shared_ptr<Object> AssetLoaders::Build(const AssetKind& kind, const AssetData& data, std::any& decoded) {
    try {
        auto object = kind.build(data, decoded);
        if (!object) Failed(data, "not a valid asset of its kind");
        else if (object->name.empty()) object->name = std::string(data.name);
        return object;
    } catch (const std::exception& e) {
        Failed(data, e.what());
    }
    return nullptr;
}

std::shared_ptr<Object> AssetLoaders::Load(const AssetKind& kind, const AssetData& data) {
    std::any decoded;
    if (!Decode(kind, data, decoded)) return nullptr;
    return Build(kind, data, decoded);
}

// For "chars/bf#idle0" the whole is "chars/bf" and the part "idle0". Both are views into path, so
// the caller's string must outlive the request.
std::optional<AssetLoaders::PartRequest> AssetLoaders::PartOf(std::string_view path, std::type_index type) {
    const AssetKind* kind = Find(type);
    size_t hash = path.find('#');
    if (!kind || !kind->partOf || hash == std::string_view::npos) return std::nullopt;
    return PartRequest{kind, path.substr(0, hash), path.substr(hash + 1)};
}

Object* AssetLoaders::FindPart(const PartRequest& request, Object* whole, std::string_view where) {
    if (!whole) return nullptr;  // the whole's load logged why
    Object* found = request.kind->findPart(*whole, request.part);
    if (!found) {
        Log::Error("cannot load \"" + std::string(request.whole) + "#" + std::string(request.part) + "\" from " +
                   std::string(where) + ": " + whole->ToString() + " has no part \"" + std::string(request.part) + "\"");
    }
    return found;
}

bool AssetLoaders::IsUnused(const std::shared_ptr<Object>& asset) {
    // Neither a Ref nor a shared owner (an asset field) holds it.
    if (asset.use_count() != 1 || asset->handle().use_count() != 1) return false;
    const Object& object = *asset;
    const AssetKind* kind = Find(typeid(object));
    // A kind without partsInUse, or a type without a kind, has no parts to ask about and counts as
    // unused here.
    return !(kind && kind->partsInUse && kind->partsInUse(*asset));
}

}  // namespace engine

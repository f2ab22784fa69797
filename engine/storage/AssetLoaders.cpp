#include "engine/storage/AssetLoaders.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/storage/TextAsset.h"

namespace engine {

namespace {

std::vector<std::unique_ptr<AssetKind>>& Kinds() {
    static std::vector<std::unique_ptr<AssetKind>> kinds = [] {
        std::vector<std::unique_ptr<AssetKind>> built;
        built.push_back(std::make_unique<AssetKind>(AssetKind{typeid(TextAsset),
                         {".json", ".txt", ".xml", ".bytes", ".csv", ".yaml", ".html", ".htm", ".fnt"},
                         [](const AssetData& d) -> std::shared_ptr<Object> {
                             return std::make_shared<TextAsset>(std::string(d.name), std::string(d.text()));
                         },
                         kMaxTextAssetBytes}));
        return built;
    }();
    return kinds;
}

}  // namespace

void AssetLoaders::Register(AssetKind kind) {
    auto& kinds = Kinds();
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

bool AssetLoaders::WithinLimit(const AssetKind& kind, std::uint64_t size, std::string_view source) {
    if (size <= kind.maxBytes) return true;
    Log::Error("cannot load " + std::string(source) + ": " + std::to_string(size) + " bytes is more than the " +
               std::to_string(kind.maxBytes >> 20) + " MiB this kind of asset may have");
    return false;
}

std::shared_ptr<Object> AssetLoaders::Load(const AssetKind& kind, const AssetData& data) {
    if (!WithinLimit(kind, data.bytes.size(), data.source)) return nullptr;
    try {
        auto object = kind.load(data);
        if (!object) Log::Error("cannot load " + std::string(data.source) + ": not a valid asset of its kind");
        else if (object->name.empty()) object->name = std::string(data.name);
        return object;
    } catch (const std::exception& e) {
        Log::Error("cannot load " + std::string(data.source) + ": " + e.what());
    }
    return nullptr;
}

}  // namespace engine

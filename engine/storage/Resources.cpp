#include "engine/storage/Resources.h"

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/storage/AssetLoaders.h"
#include "engine/storage/File.h"

#ifndef STARCUE_RESOURCES_DEFAULT
#define STARCUE_RESOURCES_DEFAULT ""
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

struct Cache {
    fs::path root;  // set by SetRoot; empty: default lookup
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Object>> loaded;
    std::vector<std::shared_ptr<Object>> adopted;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

fs::path BesideExecutable() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path() / "resources";
}

// Neither a Ref nor a shared owner (an asset field) holds it.
bool IsUnused(const std::shared_ptr<Object>& object) { return object.use_count() == 1 && object->handle().use_count() == 1; }

// Refs read none from now on, also where a shared owner keeps the memory.
void Retire(const std::shared_ptr<Object>& object) {
    if (object) Object::DestroyImmediate(object.get());
}

}  // namespace

fs::path Resources::Root() {
    if (!TheCache().root.empty()) return TheCache().root;
    if (const char* env = std::getenv("STARCUE_RESOURCES_DIR"); env && *env) return env;
    std::error_code ec;
    fs::path built = STARCUE_RESOURCES_DEFAULT;
    if (!built.empty() && fs::is_directory(built, ec)) return built;
    fs::path beside = BesideExecutable();
    if (!beside.empty() && fs::is_directory(beside, ec)) return beside;
    return built.empty() ? beside : built;
}

void Resources::SetRoot(fs::path root) { TheCache().root = std::move(root); }

std::optional<fs::path> Resources::Find(std::string_view path, const std::vector<std::string>& extensions) {
    std::string why;
    if (!File::IsSafeRelativePath(path, &why)) {
        Log::Error("rejected resource path \"" + std::string(path) + "\": " + why);
        return std::nullopt;
    }
    fs::path base = Root() / fs::path(path);
    std::error_code ec;
    for (const auto& extension : extensions) {
        fs::path candidate = base;
        candidate += extension;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    if (fs::is_regular_file(base, ec)) return base;
    return std::nullopt;
}

Object* Resources::LoadObject(std::string_view path, std::type_index type) {
    const AssetKind* kind = AssetLoaders::Find(type);
    if (!kind) {
        Log::Error("cannot load resource \"" + std::string(path) + "\": no loader for its kind");
        return nullptr;
    }
    if (!File::IsSafeRelativePath(path)) {
        Find(path, {});  // logs why
        return nullptr;
    }
    auto file = Find(path, kind->extensions);
    if (!file) {
        Log::Warning("resource not found: \"" + std::string(path) + "\" in " + Root().string());
        return nullptr;
    }
    auto& cache = TheCache();
    auto key = std::make_pair(file->string(), type);
    if (auto it = cache.loaded.find(key); it != cache.loaded.end()) return it->second.get();

    std::string source = "resource " + file->string();
    std::error_code ec;
    if (auto size = fs::file_size(*file, ec); !ec && !AssetLoaders::WithinLimit(*kind, size, source)) return nullptr;
    auto bytes = File::ReadBytes(*file);
    if (!bytes) return nullptr;
    std::string name = file->stem().string();
    std::string extension = file->extension().string();
    auto object = AssetLoaders::Load(*kind, AssetData{name, source, extension, *bytes});
    if (!object) return nullptr;
    Object* raw = object.get();
    cache.loaded.emplace(std::move(key), std::move(object));
    return raw;
}

void Resources::LoadLater(std::string path, std::type_index type, std::function<void(Object*)> done) {
    MainThread::Post([path = std::move(path), type, done = std::move(done)] { done(LoadObject(path, type)); });
}

std::optional<std::string> Resources::ReadJsonText(std::string_view path) {
    if (!File::IsSafeRelativePath(path)) {
        Find(path, {});  // logs why
        return std::nullopt;
    }
    auto file = Find(path, {".json"});
    if (!file) {
        Log::Warning("resource not found: \"" + std::string(path) + "\" in " + Root().string());
        return std::nullopt;
    }
    std::error_code ec;
    if (auto size = fs::file_size(*file, ec); !ec && size > kMaxTextAssetBytes) {
        Log::Error("cannot load resource " + file->string() + ": " + std::to_string(size) + " bytes is more than the " +
                   std::to_string(kMaxTextAssetBytes >> 20) + " MiB a JSON data asset may have");
        return std::nullopt;
    }
    return File::ReadText(*file);
}

void Resources::Unload(Object* asset) {
    if (!asset) return;
    auto& cache = TheCache();
    std::erase_if(cache.loaded, [asset](const auto& entry) {
        if (entry.second.get() != asset) return false;
        Retire(entry.second);
        return true;
    });
    std::erase_if(cache.adopted, [asset](const auto& owned) {
        if (owned.get() != asset) return false;
        Retire(owned);
        return true;
    });
}

int Resources::UnloadUnusedAssets() {
    auto& cache = TheCache();
    size_t before = cache.loaded.size() + cache.adopted.size();
    std::erase_if(cache.loaded, [](const auto& entry) { return IsUnused(entry.second); });
    std::erase_if(cache.adopted, [](const auto& owned) { return IsUnused(owned); });
    return static_cast<int>(before - cache.loaded.size() - cache.adopted.size());
}

void Resources::UnloadAll() {
    auto& cache = TheCache();
    // Move out first: an asset's destructor may call back into Resources.
    auto loaded = std::move(cache.loaded);
    auto adopted = std::move(cache.adopted);
    cache.loaded.clear();
    cache.adopted.clear();
    for (auto& [key, object] : loaded) Retire(object);
    for (auto& object : adopted) Retire(object);
}

Object* Resources::Adopt(std::shared_ptr<Object> asset) {
    Object* raw = asset.get();
    if (asset) TheCache().adopted.push_back(std::move(asset));
    return raw;
}

}  // namespace engine

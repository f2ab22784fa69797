/*
 * Resolves resource paths to files below a root folder and keeps the objects made from them in one
 * process-wide cache. Loading at once and loading later share the same steps: Locate checks the
 * path and finds kind and file, a cached object is returned, otherwise the bytes are read within
 * the kind's limit, decoded and built by AssetLoaders, and entered through Remember. LoadLater
 * does the reading and decoding in a worker function that touches only its job; the cache has no
 * lock and is used outside that function.
 */
#include "engine/storage/Resources.h"

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <system_error>

#include "engine/core/BackgroundWork.h"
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
    // Keyed by the resolved file and the type: "Level/tutorial" and "Level/tutorial.json" share
    // one entry, while one file loaded as two types gives two objects.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Object>> loaded;
    // These have no key, so no path finds them; they are only kept alive.
    std::vector<std::shared_ptr<Object>> adopted;
};

// Built on first use, so code running during static initialization can already reach it.
Cache& TheCache() {
    static Cache cache;
    return cache;
}

// For /opt/game/app this gives /opt/game/resources. An unreadable link gives an empty path, which
// Root skips.
fs::path BesideExecutable() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path() / "resources";
}

// Refs read none from now on, also where a shared owner keeps the memory.
void Retire(const std::shared_ptr<Object>& object) {
    if (object) Object::DestroyImmediate(object.get());
}

}  // namespace

// Worked out anew on each call. A folder from SetRoot or the environment is taken as it is, while
// the built and the neighbouring one must exist to be chosen.
fs::path Resources::Root() {
    if (!TheCache().root.empty()) return TheCache().root;
    if (const char* env = std::getenv("STARCUE_RESOURCES_DIR"); env && *env) return env;
    std::error_code ec;
    fs::path built = STARCUE_RESOURCES_DEFAULT;
    if (!built.empty() && fs::is_directory(built, ec)) return built;
    fs::path beside = BesideExecutable();
    if (!beside.empty() && fs::is_directory(beside, ec)) return beside;
    // Neither folder exists, but a path is still returned so that the "resource not found" warning
    // can name where it looked.
    return built.empty() ? beside : built;
}

// Cached assets stay. Their keys hold the full file path, so a new root does not get the old
// root's files by mistake.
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
        // Appends instead of replacing, so a dot in the name survives: "song.v2" becomes
        // "song.v2.json", where replace_extension would give "song.json".
        candidate += extension;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    // The path as given comes last: "Level/tutorial.json" is first tried as
    // "Level/tutorial.json.json". A folder does not count as a match.
    if (fs::is_regular_file(base, ec)) return base;
    return std::nullopt;
}

namespace {

// Where a load by path stands once the path is checked: its kind and file, or why there is none
// (logged).
struct Located {
    // Borrowed, not owned; LoadLater reads it on the worker too, so it has to outlast the load.
    const AssetKind* kind = nullptr;
    fs::path file;
    // std::type_index has no default constructor, and LoadLater makes an empty Located first,
    // hence the void placeholder.
    std::pair<std::string, std::type_index> key{std::string(), typeid(void)};
};

std::optional<Located> Locate(std::string_view path, std::type_index type) {
    const AssetKind* kind = AssetLoaders::Find(type);
    if (!kind) {
        Log::Error("cannot load resource \"" + std::string(path) + "\": no loader for its kind");
        return std::nullopt;
    }
    // Checked apart from Find so that a bad path logs its error alone, without a "not found"
    // warning on top.
    if (!File::IsSafeRelativePath(path)) {
        Resources::Find(path, {});  // logs why
        return std::nullopt;
    }
    auto file = Resources::Find(path, kind->extensions);
    if (!file) {
        Log::Warning("resource not found: \"" + std::string(path) + "\" in " + Resources::Root().string());
        return std::nullopt;
    }
    return Located{kind, *file, {file->string(), type}};
}

// The path without the extension the file was found under ("chars/bf.png" as "chars/bf").
std::string PathWithoutExtension(std::string_view path, const fs::path& file) {
    std::string extension = file.extension().string();
    std::string p(path);
    // Cuts only when the caller spelled the extension out; "chars/bf" found as bf.png stays whole.
    // A path that is nothing but the extension is kept too.
    if (!extension.empty() && p.size() > extension.size() && p.ends_with(extension)) p.resize(p.size() - extension.size());
    return p;
}

// The file's bytes once its size is known to be within the kind's limit (logged when not).
std::optional<std::vector<std::uint8_t>> ReadAsset(const AssetKind& kind, const fs::path& file, std::string_view source) {
    // The size is looked at before any byte is read, so an oversized file does not fill memory.
    if (!AssetLoaders::FileWithinLimit(kind.maxBytes, file, source)) return std::nullopt;
    return File::ReadBytes(file);
}

Object* Remember(std::pair<std::string, std::type_index> key, std::shared_ptr<Object> object) {
    // A failure is not remembered, so the next request tries the file again.
    if (!object) return nullptr;
    auto [it, added] = TheCache().loaded.emplace(std::move(key), std::move(object));
    return it->second.get();  // a load that finished first wins; this one's copy goes
}

}  // namespace

Object* Resources::LoadObject(std::string_view path, std::type_index type) {
    if (auto part = AssetLoaders::PartOf(path, type)) {
        // The whole is loaded, and cached, under its own type first; the part is then looked up in
        // it. "chars/bf#idle0" and "chars/bf" thus share one cached sheet.
        return AssetLoaders::FindPart(*part, LoadObject(part->whole, *part->kind->partOf), "the packaged resources");
    }
    auto located = Locate(path, type);
    if (!located) return nullptr;
    auto& cache = TheCache();
    // Comes after Locate, so even a cached asset is found only while its file is still there.
    if (auto it = cache.loaded.find(located->key); it != cache.loaded.end()) return it->second.get();

    std::string source = "resource " + located->file.string();
    auto bytes = ReadAsset(*located->kind, located->file, source);
    if (!bytes) return nullptr;
    // For "chars/bf.png" the name is "bf", the extension ".png" and own "chars/bf".
    std::string name = located->file.stem().string();
    std::string extension = located->file.extension().string();
    std::string own = PathWithoutExtension(path, located->file);
    return Remember(std::move(located->key),
                    AssetLoaders::Load(*located->kind, AssetData{name, source, extension, *bytes, own, AssetOrigin()}));
}

void Resources::LoadLater(std::string path, std::type_index type, AsyncOperation progress, std::function<void(Object*)> done) {
    // Answers known at once also go through here, so done does not run before LoadLater returns
    // and the caller can still attach its handlers.
    auto later = [](std::function<void()> work) { MainThread::Post(std::move(work)); };
    if (auto part = AssetLoaders::PartOf(path, type)) {
        // Copied before path is moved from, as part still points into it.
        std::string whole(part->whole);
        auto keep = std::make_shared<std::string>(std::move(path));  // the request's views point into it
        // Looked up again in the kept string: moving a short string copies its characters to a new
        // place, so the views in part would be stale.
        auto request = AssetLoaders::PartOf(*keep, type);
        LoadLater(whole, *part->kind->partOf, progress, [keep, request, done](Object* loaded) {
            done(AssetLoaders::FindPart(*request, loaded, "the packaged resources"));
        });
        return;
    }
    auto located = Locate(path, type);
    if (!located) return later([done] { done(nullptr); });
    if (auto it = TheCache().loaded.find(located->key); it != TheCache().loaded.end()) {
        // Held as a Ref, not a raw pointer: if the asset is unloaded before the posted call runs,
        // done gets none.
        Ref<Object> cached(it->second.get());
        return later([cached, done] { done(cached.get()); });
    }

    // Read and decoded on the worker; made and cached on the main thread.
    struct Job {
        Located at;
        std::string name, extension, source, own;
        std::optional<std::vector<std::uint8_t>> bytes;
        std::any decoded;
        bool decodedOk = false;
        // Needs bytes to be there; both callers check that first.
        AssetData Data() const {
            return AssetData{name, source, extension, *bytes, own, AssetOrigin()};
        }
    };
    auto job = std::make_shared<Job>();
    // located is empty from here on; everything below reads the job's copy.
    job->at = std::move(*located);
    job->name = job->at.file.stem().string();
    job->extension = job->at.file.extension().string();
    job->source = "resource " + job->at.file.string();
    job->own = PathWithoutExtension(path, job->at.file);
    BackgroundWork::Run(
        [job, progress]() mutable {
            job->bytes = ReadAsset(*job->at.kind, job->at.file, job->source);
            // decodedOk stays false, so the second function reports none.
            if (!job->bytes) return;
            // Half once read, 0.9 once decoded; the rest is left for making the asset.
            progress.SetProgress(0.5f);
            job->decodedOk = AssetLoaders::Decode(*job->at.kind, job->Data(), job->decoded);
            progress.SetProgress(0.9f);
        },
        [job, done] {
            Object* object = nullptr;
            if (job->bytes && job->decodedOk) {
                auto& cache = TheCache();
                // Looked up again because frames passed since the first check. A hit saves
                // building a second object.
                if (auto it = cache.loaded.find(job->at.key); it != cache.loaded.end()) {
                    object = it->second.get();  // a synchronous load got there first
                } else {
                    AssetData data = job->Data();
                    object = Remember(job->at.key, AssetLoaders::Build(*job->at.kind, data, job->decoded));
                }
            }
            // Reached on failure too, with none, so each request gets its answer.
            done(object);
        });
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
    if (!AssetLoaders::FileWithinLimit(kMaxTextAssetBytes, *file, "resource " + file->string())) return std::nullopt;
    return File::ReadText(*file);
}

void Resources::Unload(Object* asset) {
    if (!asset) return;
    auto& cache = TheCache();
    // The cache is keyed by path, not by object, so every entry is compared. An object in neither
    // list is left untouched.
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
    // The result is the difference in size: 5 entries before and 3 after give 2.
    size_t before = cache.loaded.size() + cache.adopted.size();
    std::erase_if(cache.loaded, [](const auto& entry) { return AssetLoaders::IsUnused(entry.second); });
    std::erase_if(cache.adopted, [](const auto& owned) { return AssetLoaders::IsUnused(owned); });
    return static_cast<int>(before - cache.loaded.size() - cache.adopted.size());
}

void Resources::UnloadAll() {
    auto& cache = TheCache();
    // Move out first: an asset's destructor may call back into Resources.
    auto loaded = std::move(cache.loaded);
    auto adopted = std::move(cache.adopted);
    // A moved-from container may hold anything, so it is emptied explicitly before any Retire
    // runs.
    cache.loaded.clear();
    cache.adopted.clear();
    for (auto& [key, object] : loaded) Retire(object);
    for (auto& object : adopted) Retire(object);
}

Object* Resources::Adopt(std::shared_ptr<Object> asset) {
    // Taken before the move below, which leaves asset empty. A null asset is not stored and comes
    // back as null.
    Object* raw = asset.get();
    if (asset) TheCache().adopted.push_back(std::move(asset));
    return raw;
}

}  // namespace engine

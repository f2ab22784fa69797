#include "engine/storage/Bundle.h"

#include <zip.h>

#include <algorithm>
#include <map>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AssetLoaders.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Larger entries are refused rather than allocated: a bundle may come from anywhere.
constexpr zip_uint64_t kMaxEntrySize = 512ull * 1024 * 1024;

std::string ZipError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

std::string_view Stem(std::string_view entry) {
    size_t slash = entry.rfind('/');
    if (slash != std::string_view::npos) entry.remove_prefix(slash + 1);
    size_t dot = entry.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? entry : entry.substr(0, dot);
}

std::string_view Extension(std::string_view entry) {
    std::string_view fileName = entry.substr(entry.rfind('/') == std::string_view::npos ? 0 : entry.rfind('/') + 1);
    size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? std::string_view() : fileName.substr(dot);
}

}  // namespace

struct Bundle::Impl {
    fs::path file;
    zip_t* archive = nullptr;
    std::vector<std::string> names;
    std::map<std::string, zip_uint64_t, std::less<>> indexOf;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Object>> loaded;

    ~Impl() { Close(); }
    void Close() {
        if (archive) zip_discard(archive);  // opened read-only: nothing to write back
        archive = nullptr;
        names.clear();
        indexOf.clear();
    }

    std::string Where() const { return "bundle " + file.string(); }

    // The entry an asset name means for a kind with these extensions.
    const std::string* Resolve(std::string_view name, const std::vector<std::string>& extensions) const {
        auto accepts = [&](std::string_view entry) {
            std::string_view ext = Extension(entry);
            return std::find(extensions.begin(), extensions.end(), ext) != extensions.end();
        };
        if (auto it = indexOf.find(name); it != indexOf.end() && (accepts(it->first) || Extension(name).empty())) {
            return &it->first;
        }
        for (const auto& extension : extensions) {
            std::string withExtension = std::string(name) + extension;
            if (auto it = indexOf.find(withExtension); it != indexOf.end()) return &it->first;
        }
        const std::string* only = nullptr;
        for (const auto& entry : names) {
            if (Stem(entry) == name && accepts(entry)) {
                if (only) {
                    Log::Error("cannot load \"" + std::string(name) + "\" from " + Where() + ": several entries match (" +
                               *only + ", " + entry + "); use the full name");
                    return nullptr;
                }
                only = &entry;
            }
        }
        return only;
    }

    std::optional<std::uint64_t> SizeOf(const std::string& entry) {
        auto it = indexOf.find(entry);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (!archive || it == indexOf.end() || zip_stat_index(archive, it->second, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
            return std::nullopt;
        }
        return stat.size;
    }

    std::optional<std::vector<std::uint8_t>> Read(const std::string& entry) {
        auto it = indexOf.find(entry);
        if (!archive || it == indexOf.end()) return std::nullopt;
        auto fail = [&](const std::string& why) -> std::optional<std::vector<std::uint8_t>> {
            Log::Error("cannot read " + entry + " from " + Where() + ": " + why);
            return std::nullopt;
        };
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, it->second, 0, &stat) != 0) return fail(zip_strerror(archive));
        if (!(stat.valid & ZIP_STAT_SIZE)) return fail("size unknown");
        if (stat.size > kMaxEntrySize) return fail("entry too large (" + std::to_string(stat.size) + " bytes)");
        zip_file_t* entryFile = zip_fopen_index(archive, it->second, 0);
        if (!entryFile) return fail(zip_strerror(archive));
        std::vector<std::uint8_t> data(static_cast<size_t>(stat.size));
        zip_int64_t got = 0;
        zip_uint64_t done = 0;
        while (done < stat.size && (got = zip_fread(entryFile, data.data() + done, stat.size - done)) > 0) {
            done += static_cast<zip_uint64_t>(got);
        }
        // One more read reaches the end of the entry, where the checksum is verified.
        std::uint8_t extra = 0;
        if (got >= 0) got = zip_fread(entryFile, &extra, 1);
        std::string why = got < 0 ? zip_file_strerror(entryFile) : "";
        zip_fclose(entryFile);
        if (got < 0) return fail(why);
        if (done != stat.size || got > 0) return fail("size does not match the directory");
        return data;
    }
};

Bundle::Bundle(std::unique_ptr<Impl> i) : impl(std::move(i)) {}

Bundle::~Bundle() {
    if (IsOpen()) Unload(true);
}

std::unique_ptr<Bundle> Bundle::Open(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        Log::Error("cannot open bundle " + file.string() + ": no such file");
        return nullptr;
    }
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        Log::Error("cannot open bundle " + file.string() + ": " + ZipError(code));
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    impl->archive = archive;
    zip_int64_t count = zip_get_num_entries(archive, 0);
    int rejected = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        if (!entry || !*entry) continue;
        std::string name = entry;
        if (name.back() == '/') continue;  // a folder
        if (!File::IsSafeRelativePath(name)) {
            ++rejected;
            continue;
        }
        if (impl->indexOf.emplace(name, static_cast<zip_uint64_t>(i)).second) impl->names.push_back(std::move(name));
    }
    if (rejected) {
        Log::Warning("bundle " + file.string() + ": ignored " + std::to_string(rejected) + " entries with unsafe names");
    }
    auto bundle = std::unique_ptr<Bundle>(new Bundle(std::move(impl)));
    bundle->name = file.stem().string();
    return bundle;
}

bool Bundle::IsOpen() const { return impl->archive != nullptr; }
const fs::path& Bundle::file() const { return impl->file; }
const std::vector<std::string>& Bundle::Names() const { return impl->names; }
bool Bundle::Contains(std::string_view entry) const { return impl->indexOf.count(entry) > 0; }

Object* Bundle::LoadObject(std::string_view assetName, std::type_index type) {
    std::string request(assetName);
    std::string why;
    if (!File::IsSafeRelativePath(request, &why)) {
        Log::Error("rejected asset name \"" + request + "\" for " + impl->Where() + ": " + why);
        return nullptr;
    }
    if (!IsOpen()) {
        Log::Error("cannot load \"" + request + "\" from " + impl->Where() + ": the bundle was unloaded");
        return nullptr;
    }
    const AssetKind* kind = AssetLoaders::Find(type);
    if (!kind) {
        Log::Error("cannot load \"" + request + "\" from " + impl->Where() + ": no loader for its kind");
        return nullptr;
    }
    const std::string* entry = impl->Resolve(request, kind->extensions);
    if (!entry) {
        Log::Warning("asset not found: \"" + request + "\" in " + impl->Where());
        return nullptr;
    }
    auto key = std::make_pair(*entry, type);
    if (auto it = impl->loaded.find(key); it != impl->loaded.end()) return it->second.get();
    std::string source = *entry + " in " + impl->Where();
    // The size the directory declares is checked before anything is inflated.
    if (auto size = impl->SizeOf(*entry); size && !AssetLoaders::WithinLimit(*kind, *size, source)) return nullptr;
    auto bytes = impl->Read(*entry);
    if (!bytes) return nullptr;
    auto object = AssetLoaders::Load(*kind, AssetData{Stem(*entry), source, Extension(*entry), *bytes});
    if (!object) return nullptr;
    Object* raw = object.get();
    impl->loaded.emplace(std::move(key), std::move(object));
    return raw;
}

std::optional<std::vector<std::uint8_t>> Bundle::ReadBytes(std::string_view entryName) {
    std::string entry(entryName);
    if (!Contains(entry)) {
        Log::Error("cannot read " + entry + " from " + impl->Where() + (IsOpen() ? ": no such entry" : ": the bundle was unloaded"));
        return std::nullopt;
    }
    return impl->Read(entry);
}

void Bundle::Unload(bool unloadAllLoadedObjects) {
    impl->Close();
    auto loaded = std::move(impl->loaded);
    impl->loaded.clear();
    if (unloadAllLoadedObjects) {
        // Every Ref to them reads none, also where a shared owner keeps the memory.
        for (auto& [key, object] : loaded) Object::DestroyImmediate(object.get());
        return;
    }
    for (auto& [key, object] : loaded) Resources::Adopt(std::move(object));
}

}  // namespace engine

/*
 * Loads assets from a zip archive and keeps each built object under its entry and type, so that a
 * repeated load returns the same one. Open indexes the entry names; Locate turns a requested name
 * into a kind and an entry, whose bytes AssetLoaders decodes and builds. LoadObject does all of it
 * at once, while LoadLater reads and decodes on a worker and builds afterwards. Both store through
 * Keep. Unload closes the archive and either destroys the kept objects or hands them to Resources.
 */
#include "engine/storage/Bundle.h"

#include <zip.h>

#include <algorithm>
#include <any>
#include <map>
#include <system_error>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/storage/AssetLoaders.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A failed zip_open leaves no archive to ask for a message, only a code. The text is copied before
// zip_error_fini, which may free it.
std::string ZipError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// "stages/week1.json" gives "week1", and "a.b.json" gives "a.b". A name that starts with its only
// dot, such as ".hidden", is kept whole.
std::string_view Stem(std::string_view entry) {
    size_t slash = entry.rfind('/');
    if (slash != std::string_view::npos) entry.remove_prefix(slash + 1);
    size_t dot = entry.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? entry : entry.substr(0, dot);
}

std::string_view Extension(std::string_view entry) {
    // The folder is cut off first, so that a dot in it does not count: "v1.2/readme" has no
    // extension.
    std::string_view fileName = entry.substr(entry.rfind('/') == std::string_view::npos ? 0 : entry.rfind('/') + 1);
    size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? std::string_view() : fileName.substr(dot);
}

// An entry's bytes, checked against its size and checksum; none (logged) when damaged, or when
// the directory says it holds more than `maxBytes` (checked before anything is inflated: a few
// kilobytes may inflate to gigabytes).
std::optional<std::vector<std::uint8_t>> ReadEntry(zip_t* archive, zip_uint64_t index, const std::string& entry,
                                                   const std::string& where, std::uint64_t maxBytes) {
    auto fail = [&](const std::string& why) -> std::optional<std::vector<std::uint8_t>> {
        Log::Error("cannot read " + entry + " from " + where + ": " + why);
        return std::nullopt;
    };
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0) return fail(zip_strerror(archive));
    if (!(stat.valid & ZIP_STAT_SIZE)) return fail("size unknown");
    maxBytes = std::min<std::uint64_t>(maxBytes, Bundle::kMaxEntryBytes);  // a bundle may come from anywhere
    // WithinLimit has logged the refusal already, so this does not go through fail, which would
    // log it again.
    if (!AssetLoaders::WithinLimit(maxBytes, stat.size, entry + " in " + where)) return std::nullopt;
    zip_file_t* entryFile = zip_fopen_index(archive, index, 0);
    if (!entryFile) return fail(zip_strerror(archive));
    std::vector<std::uint8_t> data(static_cast<size_t>(stat.size));
    zip_int64_t got = 0;
    zip_uint64_t done = 0;
    // zip_fread may return less than was asked for, hence the loop. It ends early on 0, the end of
    // the entry, or on a negative result, an error. For an empty entry it does not run at all, and
    // got stays 0.
    while (done < stat.size && (got = zip_fread(entryFile, data.data() + done, stat.size - done)) > 0) {
        done += static_cast<zip_uint64_t>(got);
    }
    // One more read reaches the end of the entry, where the checksum is verified.
    std::uint8_t extra = 0;
    if (got >= 0) got = zip_fread(entryFile, &extra, 1);
    // The message belongs to the open entry and has to be copied before zip_fclose.
    std::string why = got < 0 ? zip_file_strerror(entryFile) : "";
    zip_fclose(entryFile);
    if (got < 0) return fail(why);
    // Fewer bytes than the directory promised, or one more than that, both mean a damaged entry.
    if (done != stat.size || got > 0) return fail("size does not match the directory");
    return data;
}

// Entry name without its extension ("stages/week1.json" as "stages/week1").
std::string WithoutExtension(std::string_view entry) {
    std::string_view extension = Extension(entry);
    return std::string(entry.substr(0, entry.size() - extension.size()));
}

}  // namespace

struct Bundle::Impl {
    fs::path file;
    zip_t* archive = nullptr;
    std::vector<std::string> names;
    // std::less<> allows a lookup by string_view without building a string.
    std::map<std::string, zip_uint64_t, std::less<>> indexOf;
    // The type is part of the key because one entry may be loaded as several kinds.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Object>> loaded;

    ~Impl() { Close(); }
    // May run twice, from Unload and again from the destructor, so the pointer is cleared. The
    // loaded objects are left alone: Unload decides about them.
    void Close() {
        if (archive) zip_discard(archive);  // opened read-only: nothing to write back
        archive = nullptr;
        names.clear();
        indexOf.clear();
    }

    std::string Where() const { return "bundle " + file.string(); }

    // The entry an asset name means for a kind with these extensions.
    const std::string* Resolve(std::string_view name, const std::vector<std::string>& extensions, bool quiet = false) const {
        auto accepts = [&](std::string_view entry) {
            std::string_view ext = Extension(entry);
            return std::find(extensions.begin(), extensions.end(), ext) != extensions.end();
        };
        // An exact name counts when its extension belongs to the kind or when it has none.
        // "pic.png" asked for as text is passed over here even if the entry exists.
        if (auto it = indexOf.find(name); it != indexOf.end() && (accepts(it->first) || Extension(name).empty())) {
            return &it->first;
        }
        // The order of the extensions decides: with "data.json" and "data.txt" both present,
        // "data" as text means the first, as ".json" is listed before ".txt".
        for (const auto& extension : extensions) {
            std::string withExtension = std::string(name) + extension;
            if (auto it = indexOf.find(withExtension); it != indexOf.end()) return &it->first;
        }
        // Last, a bare file name is looked for in all folders: "week1" finds "stages/week1.json".
        // It must be the only match, since picking one of several would depend on the order in the
        // archive.
        const std::string* only = nullptr;
        for (const auto& entry : names) {
            if (Stem(entry) == name && accepts(entry)) {
                if (only) {
                    if (quiet) return nullptr;
                    Log::Error("cannot load \"" + std::string(name) + "\" from " + Where() + ": several entries match (" +
                               *only + ", " + entry + "); use the full name");
                    return nullptr;
                }
                only = &entry;
            }
        }
        return only;
    }

    std::optional<std::vector<std::uint8_t>> Read(const std::string& entry, std::uint64_t maxBytes) {
        auto it = indexOf.find(entry);
        if (!archive || it == indexOf.end()) return std::nullopt;
        return ReadEntry(archive, it->second, entry, Where(), maxBytes);
    }
};

Bundle::Bundle(std::unique_ptr<Impl> i) : impl(std::move(i)) {}

// After an Unload the archive is closed and this does nothing, so objects handed to Resources
// survive the bundle.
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
    // ZIP_CHECKCONS makes libzip do stricter consistency checks and refuse an archive that fails
    // them.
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
        // When a name occurs twice the first entry wins, and names gets it only once, so the list
        // and the index hold the same names.
        if (impl->indexOf.emplace(name, static_cast<zip_uint64_t>(i)).second) impl->names.push_back(std::move(name));
    }
    if (rejected) {
        Log::Warning("bundle " + file.string() + ": ignored " + std::to_string(rejected) + " entries with unsafe names");
    }
    auto bundle = std::unique_ptr<Bundle>(new Bundle(std::move(impl)));
    bundle->name = file.stem().string();
    return bundle;
}

// Closing clears the archive, the names and the index together, so an unloaded bundle lists and
// contains nothing. The file path stays, for messages.
bool Bundle::IsOpen() const { return impl->archive != nullptr; }
const fs::path& Bundle::file() const { return impl->file; }
const std::vector<std::string>& Bundle::Names() const { return impl->names; }
bool Bundle::Contains(std::string_view entry) const { return impl->indexOf.count(entry) > 0; }

// Where a load by name stands once the name is checked: its kind and entry, or why there is none
// (logged).
struct Bundle::Located {
    const AssetKind* kind = nullptr;
    std::string entry;
};

std::optional<Bundle::Located> Bundle::Locate(std::string_view assetName, std::type_index type) const {
    std::string request(assetName);
    std::string why;
    if (!File::IsSafeRelativePath(request, &why)) {
        Log::Error("rejected asset name \"" + request + "\" for " + impl->Where() + ": " + why);
        return std::nullopt;
    }
    if (!IsOpen()) {
        Log::Error("cannot load \"" + request + "\" from " + impl->Where() + ": the bundle was unloaded");
        return std::nullopt;
    }
    const AssetKind* kind = AssetLoaders::Find(type);
    if (!kind) {
        Log::Error("cannot load \"" + request + "\" from " + impl->Where() + ": no loader for its kind");
        return std::nullopt;
    }
    const std::string* entry = impl->Resolve(request, kind->extensions);
    if (!entry) {
        Log::Warning("asset not found: \"" + request + "\" in " + impl->Where());
        return std::nullopt;
    }
    // The entry is copied, because Resolve points into containers that Close empties.
    return Located{kind, *entry};
}

// emplace leaves an existing object in place, and the later one is released on return. This
// happens when two loads of one entry overlap, and both then return the same object.
Object* Bundle::Keep(const std::string& entry, std::type_index type, std::shared_ptr<Object> object) {
    if (!object) return nullptr;
    auto [it, added] = impl->loaded.emplace(std::make_pair(entry, type), std::move(object));
    return it->second.get();  // a load that finished first wins
}

Object* Bundle::LoadObject(std::string_view assetName, std::type_index type) {
    if (auto part = AssetLoaders::PartOf(assetName, type)) {
        // The whole is loaded and kept like any other asset; the part is found in it and gets no
        // place of its own in loaded.
        return AssetLoaders::FindPart(*part, LoadObject(part->whole, *part->kind->partOf), impl->Where());
    }
    auto located = Locate(assetName, type);
    if (!located) return nullptr;
    // The key uses the resolved entry, so "week1" and "stages/week1.json" share one object.
    auto key = std::make_pair(located->entry, type);
    if (auto it = impl->loaded.find(key); it != impl->loaded.end()) return it->second.get();
    auto bytes = impl->Read(located->entry, located->kind->maxBytes);
    if (!bytes) return nullptr;
    // AssetData holds only views, so these strings and the bytes must live until Load returns.
    std::string source = located->entry + " in " + impl->Where();
    std::string own = WithoutExtension(located->entry);
    return Keep(located->entry, type,
                AssetLoaders::Load(*located->kind, AssetData{Stem(located->entry), source, Extension(located->entry), *bytes,
                                                             own, AssetOrigin(*this)}));
}

void Bundle::LoadLater(std::string_view assetName, std::type_index type, AsyncOperation progress,
                       std::function<void(Object*)> done) {
    // An outcome known at once is posted too, so the caller gets it through the main thread's
    // queue as it would a real load.
    auto later = [](std::function<void()> work) { MainThread::Post(std::move(work)); };
    if (auto part = AssetLoaders::PartOf(assetName, type)) {
        auto keep = std::make_shared<std::string>(assetName);  // the request's views point into it
        // Split again from the kept copy, because the views in part end with the caller's string.
        auto request = AssetLoaders::PartOf(*keep, type);
        std::string where = impl->Where();
        LoadLater(part->whole, *part->kind->partOf, progress, [keep, request, where, done](Object* whole) {
            done(AssetLoaders::FindPart(*request, whole, where));
        });
        return;
    }
    auto located = Locate(assetName, type);
    if (!located) return later([done] { done(nullptr); });
    if (auto it = impl->loaded.find(std::make_pair(located->entry, type)); it != impl->loaded.end()) {
        // The object may be destroyed before the posted call runs; the Ref then reads none instead
        // of dangling.
        Ref<Object> cached(it->second.get());
        return later([cached, done] { done(cached.get()); });
    }

    // The worker reads through a zip handle of its own, so the bundle may close meanwhile.
    struct Job {
        Located at;
        fs::path file;
        std::string where, source, own;
        std::optional<std::vector<std::uint8_t>> bytes;
        std::any decoded;
        bool decodedOk = false;
        // The result points into this job and must not outlive it. bytes must have been read
        // before this is called.
        AssetData Data(const AssetOrigin& origin) const {
            return AssetData{Stem(at.entry), source, Extension(at.entry), *bytes, own, origin};
        }
    };
    auto job = std::make_shared<Job>();
    job->at = std::move(*located);
    job->file = impl->file;
    job->where = impl->Where();
    job->source = job->at.entry + " in " + job->where;
    job->own = WithoutExtension(job->at.entry);
    // The bundle may be gone when the worker finishes; the Ref then reads none.
    Ref<Bundle> self(this);
    BackgroundWork::Run(
        [job, progress]() mutable {
            int code = 0;
            zip_t* archive = zip_open(job->file.c_str(), ZIP_RDONLY, &code);
            if (!archive) {
                Log::Error("cannot read " + job->at.entry + " from " + job->where + ": " + ZipError(code));
                return;
            }
            // Looked up by name again, not by the index from Open, because the file may have been
            // replaced since.
            zip_int64_t index = zip_name_locate(archive, job->at.entry.c_str(), 0);
            if (index < 0) {
                Log::Error("cannot read " + job->at.entry + " from " + job->where + ": the file changed");
            } else {
                job->bytes = ReadEntry(archive, static_cast<zip_uint64_t>(index), job->at.entry, job->where, job->at.kind->maxBytes);
            }
            // The bytes are already copied into the job, so decoding does not need the archive.
            zip_discard(archive);
            if (!job->bytes) return;
            progress.SetProgress(0.5f);
            // Decoding gets a default origin, so the worker does not touch the bundle. The real
            // origin is set for the build step below.
            job->decodedOk = AssetLoaders::Decode(*job->at.kind, job->Data(AssetOrigin()), job->decoded);
            progress.SetProgress(0.9f);
        },
        [job, self, type, done] {
            Bundle* bundle = self.get();
            if (!bundle || !bundle->IsOpen() || !job->bytes || !job->decodedOk) return done(nullptr);
            auto key = std::make_pair(job->at.entry, type);
            // Another load of this entry may have finished while the worker ran; its object is
            // used and the build is skipped.
            if (auto it = bundle->impl->loaded.find(key); it != bundle->impl->loaded.end()) return done(it->second.get());
            AssetData data = job->Data(AssetOrigin(*bundle));
            done(bundle->Keep(job->at.entry, type, AssetLoaders::Build(*job->at.kind, data, job->decoded)));
        });
}

bool Bundle::Has(std::string_view assetName, std::type_index type) const {
    const AssetKind* kind = AssetLoaders::Find(type);
    if (!kind || !IsOpen()) return false;
    // A part is answered for by its whole, without loading it: "chars/bf#nosuch" counts as present
    // when "chars/bf" is. FindPart reports the missing part later.
    if (auto part = AssetLoaders::PartOf(assetName, type)) return Has(part->whole, *kind->partOf);
    if (!File::IsSafeRelativePath(assetName)) return false;
    return impl->Resolve(assetName, kind->extensions, /*quiet=*/true) != nullptr;
}

std::optional<std::vector<std::uint8_t>> Bundle::ReadBytes(std::string_view entryName, std::uint64_t maxBytes) {
    std::string entry(entryName);
    // Takes the exact entry name, with its extension; none of the guessing in Resolve applies.
    if (!Contains(entry)) {
        Log::Error("cannot read " + entry + " from " + impl->Where() + (IsOpen() ? ": no such entry" : ": the bundle was unloaded"));
        return std::nullopt;
    }
    return impl->Read(entry, maxBytes);
}

void Bundle::Unload(bool unloadAllLoadedObjects) {
    impl->Close();
    // The map is emptied before the objects are touched, so code that reaches the bundle while
    // they are destroyed cannot disturb this loop. The clear is there because a moved-from map has
    // no guaranteed content.
    auto loaded = std::move(impl->loaded);
    impl->loaded.clear();
    if (unloadAllLoadedObjects) {
        // Every Ref to them reads none, also where a shared owner keeps the memory.
        for (auto& [key, object] : loaded) Object::DestroyImmediate(object.get());
        return;
    }
    // Resources takes over the ownership, so these objects stay alive without the bundle.
    for (auto& [key, object] : loaded) Resources::Adopt(std::move(object));
}

}  // namespace engine

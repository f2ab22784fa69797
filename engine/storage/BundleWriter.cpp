/*
 * Builds the zip in a ".part" file beside the target and renames it once libzip has written it, so
 * a failed write leaves an earlier target as it was. Input is checked before anything touches the
 * disk, and later failures remove the partial file.
 */
#include "engine/storage/BundleWriter.h"

#include <zip.h>

#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/File.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr time_t kFixedTime = 315532800;  // 1980-01-01, the earliest time a zip can hold

}  // namespace

bool BundleWriter::Write(const fs::path& file, const std::vector<BundleEntry>& entries) {
    if (entries.empty()) {
        Log::Error("cannot write bundle " + file.string() + ": a bundle needs at least one entry");
        return false;
    }
    for (const auto& entry : entries) {
        std::string why;
        if (!File::IsSafeRelativePath(entry.name, &why)) {
            Log::Error("cannot write bundle " + file.string() + ": entry \"" + entry.name + "\" " + why);
            return false;
        }
    }
    std::error_code ec;
    if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
    // Being in the target's own folder keeps both on one file system, which rename needs.
    const fs::path partial = file.string() + ".part";
    int code = 0;
    zip_t* archive = zip_open(partial.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        Log::Error("cannot write bundle " + file.string());
        return false;
    }
    bool ok = true;
    for (const auto& entry : entries) {
        // The source only points at the caller's data, which libzip reads in zip_close, so
        // `entries` must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        // With ZIP_FL_OVERWRITE a repeated name replaces the earlier entry instead of failing.
        zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            // zip_file_add takes over the source only on success; after a failure it must be freed
            // here.
            if (source) zip_source_free(source);
            ok = false;
            break;
        }
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kFixedTime, 0);
    }
    if (!ok) {
        Log::Error("cannot write bundle " + file.string() + ": " + zip_strerror(archive));
        zip_discard(archive);
        fs::remove(partial, ec);
        return false;
    }
    if (zip_close(archive) != 0) {
        Log::Error("cannot write bundle " + file.string() + ": " + zip_strerror(archive));
        // A failed zip_close leaves the archive open, so it still has to be discarded.
        zip_discard(archive);
        fs::remove(partial, ec);
        return false;
    }
    fs::rename(partial, file, ec);
    if (ec) {
        Log::Error("cannot write bundle " + file.string() + ": " + ec.message());
        fs::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace engine

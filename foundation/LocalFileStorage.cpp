/*
 * Implements the file storage on top of engine::File, with std::filesystem for the folder work.
 * Both saves take the same path: PrepareFolder() makes sure the parent exists, then the write
 * runs, and a failure of either gives "". The folder operations use the std::error_code overloads,
 * so their failures end in a log line rather than an exception.
 */
#include "foundation/LocalFileStorage.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "foundation/Logger.h"

namespace starcue {

namespace fs = std::filesystem;

namespace {

// The folder is created here (logged) so the message names it; the write itself is atomic.
bool PrepareFolder(const fs::path& file) {
    const fs::path folder = file.parent_path();
    std::error_code ec;
    // A bare file name has no parent and needs no folder. A missing folder is not an error here;
    // is_directory() just gives false and creation follows.
    if (folder.empty() || fs::is_directory(folder, ec)) return true;
    Logger::Log("Create directory: " + fs::absolute(folder, ec).string());
    fs::create_directories(folder, ec);
    if (ec) {
        engine::Log::Error("cannot create the folder of " + file.string() + ": " + ec.message());
        return false;
    }
    return true;
}

}  // namespace

bool LocalFileStorage::Exists(std::string_view path) const { return engine::File::Exists(fs::path(path)); }

void LocalFileStorage::Delete(std::string_view path) {
    // The check keeps deleting a missing file quiet.
    if (Exists(path)) engine::File::Delete(fs::path(path));
}

void LocalFileStorage::DeleteDirectory(std::string_view path) {
    std::error_code ec;
    const fs::path folder(path);
    // A path that names a plain file also stops here, so this method removes folders only.
    if (!fs::is_directory(folder, ec)) return;
    fs::remove_all(folder, ec);
    if (ec) engine::Log::Error("cannot delete the folder " + folder.string() + ": " + ec.message());
}

std::string LocalFileStorage::Load(std::string_view path) const {
    return engine::File::ReadText(fs::path(path)).value_or(std::string());
}

std::vector<std::uint8_t> LocalFileStorage::LoadBytes(std::string_view path) const {
    return engine::File::ReadBytes(fs::path(path)).value_or(std::vector<std::uint8_t>());
}

std::string LocalFileStorage::Save(std::string_view path, std::string_view text) {
    Logger::Log(path);
    const fs::path file(path);
    if (!PrepareFolder(file) || !engine::File::WriteText(file, text)) return "";
    return std::string(path);
}

std::string LocalFileStorage::SaveBytes(std::string_view path, std::span<const std::uint8_t> bytes) {
    Logger::Log(path);
    const fs::path file(path);
    // No delete first: the rename replaces the old file, which stays whole if the write fails.
    if (!PrepareFolder(file) || !engine::File::WriteBytes(file, bytes)) return "";
    return std::string(path);
}

}  // namespace starcue

/*
 * Turns a record's name into a checked path and writes its text there. FilePath reports a refused
 * name as an empty path, which Write must test before touching the disk.
 */
#include "foundation/BinaryFileStore.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"

namespace starcue {

BinaryFileStore& BinaryFileStore::Instance() {
    static BinaryFileStore store;
    return store;
}

std::filesystem::path BinaryFileStore::FilePath(std::string_view name) {
    const std::string fileName = name.empty() ? std::string("gamedata.dat") : std::string(name) + ".dat";
    std::string why;
    // Checked with the suffix already added, so the test covers the exact name that is written.
    if (!engine::File::IsSafeRelativePath(fileName, &why)) {
        engine::Log::Error("cannot save data as \"" + fileName + "\": " + why);
        return {};
    }
    return engine::DataFolder::Path() / fileName;
}

bool BinaryFileStore::Write(std::string_view name, const std::string& data) {
    const std::filesystem::path file = FilePath(name);
    return !file.empty() && engine::File::WriteText(file, data);
}

}  // namespace starcue

/*
 * Turns a data file name into a path within the data folder; the other two functions go through
 * PathOf first, so a refused name reads as missing or empty.
 */
#include "songs/DataFiles.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "songs/ContentId.h"

namespace starcue {

std::optional<std::filesystem::path> DataFiles::PathOf(std::string_view name) {
    // "/a/b.json" becomes "a/b.json"; joined with its slash, it would replace the folder.
    std::string_view relative = name;
    while (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
    const std::filesystem::path folder = engine::DataFolder::Path();
    std::string why;
    // `why` stays empty when only the second test refuses.
    if (!engine::File::IsSafeRelativePath(relative, &why) || !ContentId::IsInside(folder / relative, folder)) {
        engine::Log::Error("refused data file name \"" + std::string(name) + "\": " + (why.empty() ? "outside the data folder" : why));
        return std::nullopt;
    }
    return folder / relative;
}

bool DataFiles::Exists(std::string_view name) {
    auto path = PathOf(name);
    return path && engine::File::Exists(*path);
}

std::string DataFiles::ReadText(std::string_view name) {
    auto path = PathOf(name);
    if (!path) return "";
    auto text = engine::File::ReadText(*path);  // logs when missing or unreadable
    // An empty result may also be an empty file.
    return text ? *text : "";
}

}  // namespace starcue

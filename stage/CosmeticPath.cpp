/*
 * Joins a folder and a name into a resource path, or logs an error and gives none. Around does the
 * checks and the joining; Of is the same call with an empty prefix and suffix.
 */
#include "stage/CosmeticPath.h"

#include "engine/core/Log.h"
#include "songs/ContentId.h"

namespace starcue {

bool CosmeticPath::IsPlainFolder(std::string_view folder) {
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    // A folder of slashes alone, such as "/", has been stripped to nothing by now.
    if (folder.empty()) return false;
    while (!folder.empty()) {
        size_t slash = folder.find('/');
        std::string_view part = folder.substr(0, slash);
        if (!ContentId::IsValid(part)) return false;
        if (slash == std::string_view::npos) break;
        folder.remove_prefix(slash + 1);
    }
    return true;
}

std::optional<std::string> CosmeticPath::Around(std::string_view folder, std::string_view prefix, std::string_view id,
                                                std::string_view suffix, std::string_view what) {
    std::string name = std::string(prefix) + std::string(id) + std::string(suffix);
    // The finished name is checked as well as the id, since a prefix or suffix could add something
    // the id alone does not have.
    if (!ContentId::IsValid(id) || !ContentId::IsValid(name)) {
        engine::Log::Error("refused " + std::string(what) + " id \"" + std::string(id) + "\": not a plain id");
        return std::nullopt;
    }
    if (!IsPlainFolder(folder)) {
        engine::Log::Error("refused " + std::string(what) + " folder \"" + std::string(folder) + "\" of \"" +
                           std::string(id) + "\": not a plain folder");
        return std::nullopt;
    }
    std::string path(folder);
    // Both "chars" and "chars/" give "chars/bf-neon". Calling back() is valid because
    // IsPlainFolder has already refused an empty folder.
    if (path.back() != '/') path += '/';
    return path + name;
}

std::optional<std::string> CosmeticPath::Of(std::string_view folder, std::string_view id, std::string_view what) {
    return Around(folder, "", id, "", what);
}

}  // namespace starcue

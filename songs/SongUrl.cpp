/*
 * Builds the path of a song's cached stage bundle and deletes that file on request. The id is
 * checked before it becomes part of a path, and the finished path is checked again before
 * deletion, so the file storage receives only paths that passed both tests.
 */
#include "songs/SongUrl.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "foundation/CommonUtils.h"
#include "foundation/LocalFileStorage.h"
#include "foundation/ServiceLocator.h"
#include "songs/ContentId.h"

namespace starcue {

std::string SongUrl::GetLocalBundlePath(std::string_view songId, GameDifficulty difficulty) {
    if (!ContentId::IsValid(songId)) {
        engine::Log::Error("song id \"" + std::string(songId) + "\" is not a plain id; it has no bundle path");
        return "";
    }
    return engine::DataFolder::Path().string() + "/bundles/" + std::string(songId) +
           CommonUtils::DifficultyLabel(difficulty);
}

void SongUrl::DeleteCachedFile(std::string_view songId) const {
    const std::string path = GetLocalBundlePath(songId, difficultMode);
    // Empty means the id was refused, which GetLocalBundlePath has already logged.
    if (path.empty()) return;
    const auto bundles = engine::DataFolder::Path() / "bundles";
    if (!ContentId::IsInside(path, bundles)) {
        engine::Log::Error("cached bundle " + path + " is not inside " + bundles.string() + "; not deleted");
        return;
    }
    ServiceLocator::Instance().GetFileStorage().Delete(path);
}

}  // namespace starcue

#pragma once
// One stage-bundle address of a song for one difficulty, and where that bundle is cached.
#include <string>
#include <string_view>

#include "engine/core/Reflection.h"
#include "foundation/GameMode.h"

namespace starcue {

class SongUrl {
public:
    SongUrl() = default;
    SongUrl(GameDifficulty difficulty, std::string url) : difficultMode(difficulty), assetUrl(std::move(url)) {}

    bool IsValid() const { return !assetUrl.empty(); }

    // Data folder + "/bundles/" + song id + the difficulty label ("-easy", "", "-hard", "-hell").
    // "" (logged) for a song id that is not a plain id.
    static std::string GetLocalBundlePath(std::string_view songId, GameDifficulty difficulty);
    // Deletes the cached bundle of this row's difficulty through the file storage, only when
    // the file is proven to lie inside the data folder's "bundles/".
    void DeleteCachedFile(std::string_view songId) const;

    void Reflect(engine::Reflector& r) {
        r.Field("difficultMode", difficultMode);
        r.Field("assetUrl", assetUrl);
    }

    GameDifficulty difficultMode = GameDifficulty::easy;
    std::string assetUrl;
};

}  // namespace starcue

#pragma once
// The stage-bundle addresses of one song, one row per difficulty. Lookups take the first row of
// the asked difficulty when it has an address, else the first normal row, so a song with only a
// normal bundle plays its normal stage at every difficulty.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "songs/SongUrl.h"
#include "engine/core/Reflection.h"
#include "foundation/GameMode.h"

namespace starcue {

class SongUrlCollection {
public:
    // Four rows without address: easy, normal, hard, hell.
    SongUrlCollection();

    // The address of the asked difficulty's row when it has one, else the normal row's (which
    // may be empty); none when there is no normal row either.
    std::optional<std::string> GetAssetUrl(GameDifficulty difficulty) const;
    // The local bundle path of the row GetAssetUrl picks; with neither row, the asked
    // difficulty's path. "" for a song id that is not a plain id.
    std::string GetLocalAssetPath(std::string_view songId, GameDifficulty difficulty) const;
    // Deletes the cached bundle of every row that has an address.
    void ClearCache(std::string_view songId) const;
    // Addresses of the rows that have one, in row order.
    std::vector<std::string> AssetUrls() const;
    // Into the first row of that difficulty; nothing when there is none.
    void SetAssetUrl(std::string url, GameDifficulty difficulty);

    void Reflect(engine::Reflector& r) { r.Field("songUrls", songUrls); }

    std::vector<SongUrl> songUrls;

private:
    const SongUrl* FirstRow(GameDifficulty difficulty) const;
    // The asked row when valid, else the first normal row (valid or not), else none.
    const SongUrl* ChosenRow(GameDifficulty difficulty) const;
};

}  // namespace starcue

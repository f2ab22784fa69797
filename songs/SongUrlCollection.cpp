/*
 * Keeps the bundle addresses of one song and answers lookups through ChosenRow, so address and
 * local path come from the same row. Writing and cache clearing go over the rows directly, without
 * the fallback to normal.
 */
#include "songs/SongUrlCollection.h"

namespace starcue {

SongUrlCollection::SongUrlCollection()
    : songUrls{SongUrl(GameDifficulty::easy, ""), SongUrl(GameDifficulty::normal, ""),
               SongUrl(GameDifficulty::hard, ""), SongUrl(GameDifficulty::hell, "")} {}

// The pointer refers into songUrls and is valid only until that vector changes.
const SongUrl* SongUrlCollection::FirstRow(GameDifficulty difficulty) const {
    for (const auto& row : songUrls) {
        if (row.difficultMode == difficulty) return &row;
    }
    return nullptr;
}

const SongUrl* SongUrlCollection::ChosenRow(GameDifficulty difficulty) const {
    // With only normal filled, asking for hard finds an invalid row and yields the normal one.
    if (const SongUrl* row = FirstRow(difficulty); row && row->IsValid()) return row;
    return FirstRow(GameDifficulty::normal);
}

std::optional<std::string> SongUrlCollection::GetAssetUrl(GameDifficulty difficulty) const {
    if (const SongUrl* row = ChosenRow(difficulty)) return row->assetUrl;
    return std::nullopt;
}

std::string SongUrlCollection::GetLocalAssetPath(std::string_view songId, GameDifficulty difficulty) const {
    // The path carries the chosen row's difficulty: hard falling back to normal shares the normal
    // bundle's file.
    const SongUrl* row = ChosenRow(difficulty);
    return SongUrl::GetLocalBundlePath(songId, row ? row->difficultMode : difficulty);
}

void SongUrlCollection::ClearCache(std::string_view songId) const {
    for (const auto& row : songUrls) {
        if (row.IsValid()) row.DeleteCachedFile(songId);
    }
}

std::vector<std::string> SongUrlCollection::AssetUrls() const {
    std::vector<std::string> urls;
    for (const auto& row : songUrls) {
        if (row.IsValid()) urls.push_back(row.assetUrl);
    }
    return urls;
}

void SongUrlCollection::SetAssetUrl(std::string url, GameDifficulty difficulty) {
    // Stops at the first match, the row FirstRow finds.
    for (auto& row : songUrls) {
        if (row.difficultMode == difficulty) {
            row.assetUrl = std::move(url);
            return;
        }
    }
}

}  // namespace starcue

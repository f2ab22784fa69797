#pragma once
// A song catalogue: the songs in display order, the week graph, the new and hot song marks, the
// event settings and the address of a newer catalogue. The game holds three (main, advert and
// character-test songs). Catalogues enter from packaged resources, cached files and downloaded
// bundles, and are checked there: a song whose id or file id could not safely name a file is
// dropped (logged), and a downloaded main catalogue must be playable as a whole.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "songs/ModInfo.h"
#include "engine/core/Reflection.h"
#include "foundation/GameMode.h"
#include "songs/EventData.h"
#include "songs/Song.h"
#include "songs/WeekRelationship.h"

namespace engine {
class Bundle;
class Sprite;
}  // namespace engine

namespace starcue {

enum class CatalogueKind { Main, Ads };

class SongData {
public:
    static inline const std::string ResourceCachedSongDataAssetPath = "Cached/SongData/cachedSongData";
    static inline const std::string ResourceCachedSongDataAdsAssetPath = "Cached/SongDataAds/cachedSongDataAds";
    static std::string AbsoluteCachedSongDataAssetPath();     // data folder + "/" + the path above
    static std::string AbsoluteCachedSongDataAdsAssetPath();

    // --- loading ----------------------------------------------------------------------------
    // None (logged, naming `source`) when the text is not a catalogue. A field of the wrong type
    // keeps its default and an unsafe song is dropped (both logged); `problems`, when given,
    // receives one line for each, so a caller that must refuse such a catalogue can.
    static std::optional<SongData> FromJson(std::string_view text, std::string_view source,
                                            std::vector<std::string>* problems = nullptr);
    static std::optional<SongData> LoadResource(std::string_view path);  // packaged, "SongData"
    static std::optional<SongData> LoadFile(const std::filesystem::path& file);
    // The catalogue of a downloaded bundle: the first entry whose name contains ".asset". A main
    // catalogue failing IsAcceptedAsMainCatalogue is refused as a whole (none, logged).
    static std::optional<SongData> FromDownloadedBundle(engine::Bundle& bundle, CatalogueKind kind,
                                                        std::vector<std::string>* problems = nullptr);
    // False when any song is neither in the build nor downloadable at the current difficulty
    // (which falls back to normal).
    bool IsAcceptedAsMainCatalogue() const;

    // --- queries ----------------------------------------------------------------------------
    const Song* FindSong(std::string_view id) const;  // none when absent
    std::string CloudSongDataUrl() const;     // SONG_DATA_URL, else cloudSongDataUrl; "" unless http(s)
    std::string CloudSongDataAdsUrl() const;  // SONG_DATA_ADS_URL, else cloudSongDataUrl; "" unless http(s)
    static bool IsExpired();
    static bool IsSongDataAdsExpired();
    std::vector<Song> listSongOffline() const;  // in the build or already downloaded
    std::vector<std::shared_ptr<engine::Sprite>> CharacterIcons() const;  // distinct by sprite name
    std::shared_ptr<engine::Sprite> GetCharacterIcon(std::string_view iconId) const;
    std::vector<Song> GetSongsWithoutDownloadLink() const;
    std::vector<Song> GetFavoriteSongs(GameMode mode) const;

    // --- changes ----------------------------------------------------------------------------
    void ClearExpiredSongAssets() const;
    void ClearAllSongAssets() const;
    void AddSong(std::string songName, std::string fileId, std::string singer, std::string id);
    void SetCloudSongDataUrl(std::string url) { cloudSongDataUrl = std::move(url); }

    void Reflect(engine::Reflector& r);

    std::vector<Song> listSong;
    Song tempSong;  // spare record of catalogue editing; not read by the game
    EventData eventData;
    std::vector<std::string> listNewSongsID;
    std::vector<std::string> listHotSongsID;
    std::vector<WeekRelationship> weeksRelationships;
    std::vector<ModInfo> modInfos;
    std::string cloudSongDataUrl;
    std::string cloudSongDataGamePackageId;
    std::string cloudSongDataGameVersion;

private:
    // Drops the songs whose ids may not name files; logs each (and adds it to `problems`).
    void DropUnsafeSongs(std::string_view source, std::vector<std::string>* problems);
};

}  // namespace starcue

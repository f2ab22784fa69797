/*
 * Turns catalogue text into song records and answers questions about them. Packaged resources,
 * local files and downloaded bundles have separate loaders, but each ends in FromJson, which fills
 * the fields through Reflect and then drops songs with unusable ids. A downloaded main catalogue
 * must also pass the playability rule before it is returned. Expiry, favourites and download state
 * are not held in the catalogue: they are looked up in the player stores and the map delivery when
 * asked, so those services must be in place by then.
 */
#include "songs/SongData.h"

#include "engine/core/Log.h"
#include "engine/json/JsonArchive.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Bundle.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TextAsset.h"
#include "foundation/GameConfig.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/PrefsStore.h"
#include "foundation/ServiceLocator.h"
#include "songs/ContentId.h"
#include "songs/MapDelivery.h"

namespace starcue {
namespace {

// An empty address passes through without a log line, since it just means none is set. A wrong one
// is logged and also becomes empty, so callers have one case to handle.
std::string WebAddressOrNothing(const std::string& address, std::string_view what) {
    if (address.empty() || ContentId::IsWebAddress(address)) return address;
    engine::Log::Error(std::string(what) + " \"" + address + "\" is not an http or https address; not used");
    return "";
}

}  // namespace

std::string SongData::AbsoluteCachedSongDataAssetPath() {
    return engine::DataFolder::Path().string() + "/" + ResourceCachedSongDataAssetPath;
}

std::string SongData::AbsoluteCachedSongDataAdsAssetPath() {
    return engine::DataFolder::Path().string() + "/" + ResourceCachedSongDataAdsAssetPath;
}

// Fails only when the text as a whole is unusable. A field of the wrong type keeps its default and
// a bad song is dropped, and both are added to problems, which may be null.
std::optional<SongData> SongData::FromJson(std::string_view text, std::string_view source,
                                           std::vector<std::string>* problems) {
    nlohmann::ordered_json json;
    std::string error;
    // An array such as "[1, 2]" parses without an error but has no named fields, hence the
    // separate object check. The error text is then empty, and the message supplies its own.
    if (!engine::ParseJson(text, json, &error) || !json.is_object()) {
        engine::Log::Error("cannot read song catalogue " + std::string(source) + ": " +
                           (error.empty() ? std::string("not a JSON object") : error));
        return std::nullopt;
    }
    SongData catalogue;
    for (const auto& path : engine::FromJsonValue(json, catalogue)) {
        engine::Log::Warning("song catalogue " + std::string(source) + ": " + path + " has the wrong type; default kept");
        if (problems) problems->push_back(path + " has the wrong type");
    }
    // Has to come after the fields are filled, and before the return, so that no loader hands out
    // a song whose id cannot name a file.
    catalogue.DropUnsafeSongs(source, problems);
    return catalogue;
}

std::optional<SongData> SongData::LoadResource(std::string_view path) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) {
        engine::Log::Error("song catalogue " + std::string(path) + " is not among the packaged resources");
        return std::nullopt;
    }
    return FromJson(asset->text(), path);
}

std::optional<SongData> SongData::LoadFile(const std::filesystem::path& file) {
    const auto text = engine::File::ReadText(file);
    if (!text) return std::nullopt;  // the file layer logged why
    return FromJson(*text, file.string());
}

std::optional<SongData> SongData::FromDownloadedBundle(engine::Bundle& bundle, CatalogueKind kind,
                                                       std::vector<std::string>* problems) {
    const std::string source = bundle.file().string();
    const std::string* entry = nullptr;
    for (const auto& name : bundle.Names()) {
        // The text may stand anywhere in the name, and the first match in the bundle's order wins;
        // later ones are not looked at.
        if (name.find(".asset") != std::string::npos) {
            entry = &name;
            break;
        }
    }
    if (!entry) {
        engine::Log::Error("downloaded catalogue " + source + " holds no \".asset\" entry");
        return std::nullopt;
    }
    const auto bytes = bundle.ReadBytes(*entry);
    if (!bytes) return std::nullopt;  // the bundle logged why
    // This is a view of the bytes and not a copy, so bytes must outlive the FromJson call below.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    auto catalogue = FromJson(text, source + ":" + *entry, problems);
    // Songs with bad ids are already gone by now, so they cannot cause a refusal. The difficulty
    // selected at the moment of this call decides the outcome.
    if (catalogue && kind == CatalogueKind::Main && !catalogue->IsAcceptedAsMainCatalogue()) {
        engine::Log::Error("downloaded catalogue " + source +
                           " refused: a song is neither in the build nor downloadable at this difficulty");
        return std::nullopt;
    }
    return catalogue;
}

// True for an empty list. One song that is neither built in nor downloadable fails the whole
// catalogue, so the same list can pass at hard and fail at easy when a song has just a hard
// address.
bool SongData::IsAcceptedAsMainCatalogue() const {
    for (const auto& song : listSong) {
        if (!song.isIncludeInBuild && !song.NeedToDownloadAsset()) return false;
    }
    return true;
}

void SongData::DropUnsafeSongs(std::string_view source, std::vector<std::string>* problems) {
    std::erase_if(listSong, [&](const Song& song) {
        if (song.HasValidIds()) return false;
        if (problems) problems->push_back("song \"" + song.id + "\" has an id that may not name a file");
        engine::Log::Error("song catalogue " + std::string(source) + ": song \"" + song.id + "\" (file id \"" +
                           song.fileId + "\") dropped; ids may hold only letters, digits, _, - and .");
        return true;
    });
}

// With duplicate ids the first one wins, and null means not found. The pointer leads into
// listSong, so adding a song may invalidate it.
const Song* SongData::FindSong(std::string_view id) const {
    for (const auto& song : listSong) {
        if (song.id == id) return &song;
    }
    return nullptr;
}

// The configured address is chosen before it is checked. If it is set but not a web address, the
// result is empty and cloudSongDataUrl is not tried.
std::string SongData::CloudSongDataUrl() const {
    return WebAddressOrNothing(GameConfig::SONG_DATA_URL.empty() ? cloudSongDataUrl : GameConfig::SONG_DATA_URL,
                               "song catalogue address");
}

// Adverts have their own configured address but share the main catalogue's fallback field.
std::string SongData::CloudSongDataAdsUrl() const {
    return WebAddressOrNothing(GameConfig::SONG_DATA_ADS_URL.empty() ? cloudSongDataUrl : GameConfig::SONG_DATA_ADS_URL,
                               "advert song catalogue address");
}

bool SongData::IsExpired() { return ServiceLocator::Instance().GetPlayerSelectionStore().IsSongDataCacheExpired(); }

bool SongData::IsSongDataAdsExpired() {
    return ServiceLocator::Instance().GetPlayerSelectionStore().IsSongDataAdsCacheExpired();
}

std::vector<Song> SongData::listSongOffline() const {
    std::vector<Song> songs;
    for (const auto& song : listSong) {
        // The build flag is tested first, so the delivery service is not asked about songs that
        // ship with the game.
        if (song.isIncludeInBuild || IMapDelivery::Current().IsDownloaded(song)) songs.push_back(song);
    }
    return songs;
}

// Icons count as the same when their names match, even if they are different objects, and the
// first one met is kept. Null icons are skipped, so callers can read the name of each result.
std::vector<std::shared_ptr<engine::Sprite>> SongData::CharacterIcons() const {
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    auto add = [&](const std::shared_ptr<engine::Sprite>& icon) {
        if (!icon) return;
        for (const auto& known : icons) {
            if (known->name == icon->name) return;
        }
        icons.push_back(icon);
    };
    for (const auto& song : listSong) {
        add(song.myCharacterIcon);
        add(song.opCharacterIcon);
    }
    return icons;
}

// An unknown id gives the first icon in the list, so null means the catalogue has no icons and not
// that the id was wrong.
std::shared_ptr<engine::Sprite> SongData::GetCharacterIcon(std::string_view iconId) const {
    const auto icons = CharacterIcons();
    for (const auto& icon : icons) {
        if (icon->name == iconId) return icon;
    }
    return icons.empty() ? nullptr : icons.front();
}

std::vector<Song> SongData::GetSongsWithoutDownloadLink() const {
    std::vector<Song> songs;
    for (const auto& song : listSong) {
        if (song.NeedToAddDownloadLink()) songs.push_back(song);
    }
    return songs;
}

std::vector<Song> SongData::GetFavoriteSongs(GameMode mode) const {
    std::vector<Song> songs;
    for (const auto& song : listSong) {
        if (PrefsStore::IsFavoriteSong(mode, song.id)) songs.push_back(song);
    }
    return songs;
}

// Const because it removes files and stamps while the song records stay as they are.
void SongData::ClearExpiredSongAssets() const {
    for (const auto& song : listSong) {
        if (song.IsAssetExpired()) song.ClearCachedAsset();
    }
}

void SongData::ClearAllSongAssets() const {
    for (const auto& song : listSong) song.ClearCachedAsset();
}

// Puts the id first, as the Song constructor expects. The flags make the song unlocked and online,
// without song data or vocals. Growing the list may invalidate pointers from FindSong.
void SongData::AddSong(std::string songName, std::string fileId, std::string singer, std::string id) {
    listSong.emplace_back(std::move(id), std::move(fileId), std::move(songName), std::move(singer), true, true, false,
                          false);
}

// The names are the keys in the catalogue's JSON, so renaming one would make existing catalogues
// lose that field when read.
void SongData::Reflect(engine::Reflector& r) {
    r.Field("listSong", listSong);
    r.Field("tempSong", tempSong);
    r.Field("eventData", eventData);
    r.Field("listNewSongsID", listNewSongsID);
    r.Field("listHotSongsID", listHotSongsID);
    r.Field("weeksRelationships", weeksRelationships);
    r.Field("modInfos", modInfos);
    r.Field("cloudSongDataUrl", cloudSongDataUrl);
    r.Field("cloudSongDataGamePackageId", cloudSongDataGamePackageId);
    r.Field("cloudSongDataGameVersion", cloudSongDataGameVersion);
}

}  // namespace starcue

/*
 * Answers questions about the song list of the live game state by walking it from the front on
 * every call, with no index or copy kept between calls. The list comes from one helper that gives
 * an empty list when there is no game state, so the lookups need no check of their own. Lock
 * questions are put to the saved preferences for the given mode.
 */
#include "play/GameStaticSongs.h"

#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "foundation/PrefsStore.h"
#include "play/LevelController.h"

namespace starcue {

namespace {

// Returns a reference, so the empty list is static and outlives the call.
const std::vector<Song>& Songs() {
    static const std::vector<Song> kNone;
    const LevelController* level = LevelController::ins();
    return level ? level->listSong : kNone;
}

// Gives -1 when no song from `from` onwards has the id.
int IndexOf(const std::vector<Song>& songs, const std::string& songId, size_t from = 0) {
    for (size_t i = from; i < songs.size(); ++i) {
        if (songs[i].id == songId) return static_cast<int>(i);
    }
    return -1;
}

std::vector<Song> SongsWhere(GameMode mode, bool unlocked) {
    std::vector<Song> found;
    for (const Song& song : Songs()) {
        if (PrefsStore::IsSongIdUnlocked(mode, song.id) == unlocked) found.push_back(song);
    }
    return found;
}

}  // namespace

// The pointer leads into the live list itself, so do not keep it across a change of that list.
const Song* GameStaticSongs::getSongByID(const std::string& songId) {
    const std::vector<Song>& songs = Songs();
    const int i = IndexOf(songs, songId);
    return i < 0 ? nullptr : &songs[static_cast<size_t>(i)];
}

const Song* GameStaticSongs::getNextSong(const std::string& songId) {
    const std::vector<Song>& songs = Songs();
    const int i = IndexOf(songs, songId);
    if (i < 0 || static_cast<size_t>(i) + 1 >= songs.size()) return nullptr;
    return &songs[static_cast<size_t>(i) + 1];
}

const Song* GameStaticSongs::getPreviousSong(const std::string& songId) {
    const std::vector<Song>& songs = Songs();
    // The search starts at 1 because the first song has none before it. With the ids a, b, a,
    // asking for "a" therefore finds the last one and returns b.
    const int i = IndexOf(songs, songId, 1);
    return i < 1 ? nullptr : &songs[static_cast<size_t>(i) - 1];
}

std::vector<Song> GameStaticSongs::getListSongLocked(GameMode mode) { return SongsWhere(mode, false); }
std::vector<Song> GameStaticSongs::getListSongUnLocked(GameMode mode) { return SongsWhere(mode, true); }

int GameStaticSongs::getFirstSongLock(GameMode mode) {
    const std::vector<Song>& songs = Songs();
    for (size_t i = 0; i < songs.size(); ++i) {
        // With a, b and c unlocked and d locked, i is 3 and the result 2.
        if (!PrefsStore::IsSongIdUnlocked(mode, songs[i].id)) return i == 0 ? 0 : static_cast<int>(i) - 1;
    }
    return 0;
}

std::vector<std::string> GameStaticSongs::getListSongIDToUnlock(GameMode mode, const std::string& excludedId, int count) {
    std::vector<std::string> ids;
    for (const Song& song : Songs()) {
        // Tested before each song, so a count of zero or less gives an empty list.
        if (static_cast<int>(ids.size()) >= count) break;
        if (song.id != excludedId && !PrefsStore::IsSongIdUnlocked(mode, song.id)) ids.push_back(song.id);
    }
    return ids;
}

bool GameStaticSongs::HasSongAudioFile(const Song& song) {
    // The file is named after the file id, which is asked of the song, and not after `id`.
    return engine::File::Exists(engine::DataFolder::Path() / "MusicData" / (song.GetFileId() + ".mp3"));
}

}  // namespace starcue

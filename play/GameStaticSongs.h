#pragma once
// Lookups over the current song list of the live game state, for the song cells, the result
// screens and the unlock flows: by id, neighbours, and the songs locked or unlocked in a mode.
// With no live game state every lookup finds nothing.
#include <string>
#include <vector>

#include "foundation/GameMode.h"
#include "songs/Song.h"

namespace starcue {

class GameStaticSongs {
public:
    GameStaticSongs() = delete;

    static const Song* getSongByID(const std::string& songId);   // the first song with that id
    static const Song* getNextSong(const std::string& songId);   // none after the last song
    static const Song* getPreviousSong(const std::string& songId);  // none before the first
    static std::vector<Song> getListSongLocked(GameMode mode);    // in list order
    static std::vector<Song> getListSongUnLocked(GameMode mode);
    // The index just before the first locked song; 0 when the first is locked or none is.
    static int getFirstSongLock(GameMode mode);
    // Ids of locked songs other than `excludedId`, in list order, at most `count`.
    static std::vector<std::string> getListSongIDToUnlock(GameMode mode, const std::string& excludedId, int count);
    // The song's audio has been downloaded ("/MusicData/" + file id + ".mp3" in the data folder).
    static bool HasSongAudioFile(const Song& song);
};

}  // namespace starcue

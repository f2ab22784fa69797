#pragma once
// Only what the music screens need so far; its own issue fills it in.
// The game state that carries the selection across scene changes: here the play options it
// derives from, the current song list (the songs of the packaged main catalogue), the current
// song and the name of each mode's game scene.
#include <optional>
#include <string>
#include <vector>

#include "foundation/PlayOptions.h"
#include "foundation/SingletonComponent.h"
#include "songs/Song.h"

namespace starcue {

class LevelController final : public SingletonComponent<LevelController>, public PlayOptions {
    ENGINE_COMPONENT(LevelController)

public:
    // The one live game state, found or created (kept across scene loads).
    static LevelController* ins() { return Instance(); }

    void Awake() override;
    void OnDestroy() override;

    // Songs of the current list; the packaged "SongData" is read on first use.
    const std::vector<Song>& ListSong();
    const Song* GetSong(const std::string& songId);  // the first song with that id, or none
    const Song* GetCurrentSong();
    const Song* SetRandomSong();  // a song drawn uniformly from the list; nothing is set

    // Chooses mode and song for the next play; the caller then loads GetSceneGameName().
    void StartGame(GameMode mode, const std::string& songId, bool isTryWeek);

    // The game scene of the current mode.
    static std::string GetSceneGameName();
    static std::string GetSceneGameName(GameMode mode);

    std::vector<Song> listSong;
    std::string currentSongId;
    bool isTryWeek = false;

private:
    bool listLoaded = false;
};

}  // namespace starcue

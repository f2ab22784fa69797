#pragma once
// What the song screens of this folder need of the persistent game state (play/): a song drawn
// from the current list, starting a game and the game scene of the chosen mode. The game state
// registers itself when it wakes; until then Current() is none and callers report that they
// cannot start a game.
#include <string>

#include "foundation/GameMode.h"
#include "foundation/SingletonSlot.h"

namespace starcue {

class Song;

class ISongGameState {
public:
    virtual ~ISongGameState() = default;

    // A song drawn uniformly from the current list (nothing is selected); none when empty.
    virtual const Song* SetRandomSong() const = 0;
    // Chooses mode and song for the next play and resets the running scores.
    virtual void StartGame(GameMode mode, const std::string& songId, bool isTryWeek) = 0;
    // The game scene of the current mode.
    virtual std::string GameSceneName() const = 0;

    static ISongGameState* Current() { return singleton_detail::InstanceOf<ISongGameState>().get(); }
    // `state` must be a scene object; it reads as none once destroyed.
    static void SetCurrent(ISongGameState* state) { singleton_detail::InstanceOf<ISongGameState>().Reset(state); }
};

}  // namespace starcue

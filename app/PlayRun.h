#pragma once
// A song played from the command line: the game state is prepared for it (free play, the
// difficulty, bot play) and its game scene loaded; once the play has left its game scene the
// result reads as one line that scripts can parse.
#include <optional>
#include <string>

#include "foundation/GameMode.h"

namespace starcue {

struct PlayRequest {
    std::string songId = "tutorial";
    GameDifficulty difficulty = GameDifficulty::normal;
    bool bot = false;
};

class PlayRun {
public:
    explicit PlayRun(PlayRequest request) : request(std::move(request)) {}

    // Makes the game state when there is none, selects the song and starts loading its game
    // scene. The reason, when the song is not in the catalogue.
    std::optional<std::string> Start();

    // Once a frame: the play has left its game scene (to the result scene, or elsewhere when it
    // could not go on).
    bool LeftGameScene();
    // The result scene shows the result of the play.
    bool HasResult();

    // "result: song=ID difficulty=D score=N accuracy=X perfect=N good=N cool=N bad=N miss=N
    // maxcombo=N outcome=WIN|LOSE"
    std::string ResultLine() const;

private:
    PlayRequest request;
    bool enteredGameScene = false;
};

}  // namespace starcue

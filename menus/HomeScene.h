#pragma once
// Builds the home scene: the title, the tap-to-start target bound to HomeController::EnterGame,
// the game state (the game's first scene carries it) and the song catalogue download.
namespace starcue {

class HomeController;

class HomeScene {
public:
    static HomeController* Build();
    // The game state of the process: made here when no scene made it yet (any menu scene can be
    // the first one, as with --scene).
    static void EnsureGameState();
};

}  // namespace starcue

#pragma once
// Builds the result scene ("GameResult"): its controller, the result panel with the outcome, the
// score line and the ways out (home, replay, next song), and the week-cleared panel whose button
// clears the week and goes on. The panel's texts are filled from the play that just ended.
namespace starcue {

class GameResultSceneController;

class GameResultScreen {
public:
    static GameResultSceneController* Build();
};

}  // namespace starcue

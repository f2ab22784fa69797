#pragma once
// The screens at the ends of a play: the result scene ("GameResult": its controller, the result
// panel and the week-cleared panel) and the game scene's panels (pause screen, the two revival
// panels, the game-over panel), built from the screens' small builders. Laid out on the screens'
// upright column, so they read on tall and on wide screens.
namespace starcue {

class GameController;
class GameResultSceneController;
class GameUI;

class PlayEndScenes {
public:
    static GameResultSceneController* BuildResultScene();
    // Wires the panels into the play's display; all start hidden.
    static void BuildGamePanels(GameUI& ui, GameController& play);
    // The result scene under its name, and the panels for every game scene built after.
    static void Register();
};

}  // namespace starcue

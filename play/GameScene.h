#pragma once
// The game scene of the main mode ("Game"): the stage camera and the play camera, the play
// controller with its music clock, note container, lane origins and lines, the chart-event
// dispatcher, and the display (score line, health bar with the singers' icons, song time bar and
// the count-in). Note, tap-area, splash and judgement-text templates are packaged prefab files
// ("notes/default/..."), so a download can replace them. A scene started directly (no game
// state yet) makes its own game state, as a first scene would.
#include "engine/core/Math.h"
#include "foundation/ServicePort.h"

namespace starcue {

class GameController;

// Where things are, for tests and the screenshot check.
inline constexpr const char* kGameScoreLine = "ScoreLine";
inline constexpr const char* kGameHealthBar = "HealthBar";
inline constexpr float kGameLaneX[4] = {-2.4f, -0.8f, 0.8f, 2.4f};
inline constexpr float kGameLaneOriginY = 6.5f;  // above the top of a portrait screen
inline constexpr float kGameMainCameraSize = 5.7f;
inline constexpr float kGameMapCameraSize = 4.f;

class GameUI;

// The panels of the display made by the screens (menus/): pause screen, revival offers and
// game-over panel, wired into `ui`. Without a provider a game scene has none: a death goes
// straight to the lost result and the pause button is not there.
class IGameScenePanels {
public:
    virtual ~IGameScenePanels() = default;
    virtual void BuildPanels(GameUI& ui, GameController& play) = 0;
};

// Builds the scene's objects in the active scene and returns its play controller.
GameController* BuildGameScene();

}  // namespace starcue

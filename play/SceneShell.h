#pragma once
// A scene whose screen is not built yet: a camera and a scene controller, so that the scene
// flow passes through it (it hides the loading overlay once it starts, as every screen does).
// The home scene's shell also carries the game state, since it is the game's first scene.
#include <string>

#include "play/SceneController.h"

namespace starcue {

class SceneShellController final : public SceneController {
    ENGINE_COMPONENT(SceneShellController)

public:
    void Start() override;
};

// Builds the shell of scene `name` in the active scene.
void BuildSceneShell(const std::string& name);
// Registers a shell for every scene the game names that has no builder yet; run it after every
// folder registered its own scenes.
void RegisterSceneShells();

}  // namespace starcue

/*
 * Supplies stand-alone minimal scenes so that navigation can pass through names without a screen.
 * Registration stores a builder for each such name, the builder runs when that scene is loaded,
 * and the controller it creates then ends the loading overlay.
 */
#include "play/SceneShell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/ScreenServices.h"
#include "play/LevelController.h"

namespace starcue {

// The base start runs first, so the overlay still covers the scene while the controller sets
// itself up.
void SceneShellController::Start() {
    SceneController::Start();
    ISceneLoading::End();
}

void BuildSceneShell(const std::string& name) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>();
    if (name == SceneController::SCENE_HOME()) engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
    engine::GameObject::Create(name + "Controller")->AddComponent<SceneShellController>();
}

void RegisterSceneShells() {
    for (const std::string& name : SceneNames::Get().All()) {
        if (!engine::SceneManager::IsRegistered(name)) {
            // `name` is captured by value because the builder runs long after this loop.
            engine::SceneManager::Register(name, [name] { BuildSceneShell(name); });
        }
    }
}

}  // namespace starcue

#include "play/PlayComponents.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "foundation/GameMode.h"
#include "foundation/ServicePort.h"
#include "play/LevelController.h"
#include "play/SceneController.h"
#include "play/SceneShell.h"

namespace starcue {

void RegisterPlayComponents() {
    engine::ComponentRegistry::Register<SceneController>();
    engine::ComponentRegistry::Register<SceneShellController>();
    engine::ComponentRegistry::Register<LevelController>();
    // Downloaded catalogues go to the live game state (none until it wakes).
    ServicePort<ISongCatalogueReceiver>::Provide([]() -> ISongCatalogueReceiver* { return LevelController::ins(); });
}

void RegisterPlayScenes() {
    using S = SceneController;
    // Shells until each screen is built.
    const std::string scenes[] = {
        S::SCENE_GAME(),
        S::SCENE_GAME_LANDSCAPE(),
        S::SCENE_GAME_NOTE_UP(),
        S::SCENE_GAME_NOTE_UP_LANDSCAPE(),
        S::SCENE_GAME_TWO_CROONER(),
        S::SCENE_GAME_CHALLENGE(),
        S::SCENE_GAME_LEAPLINE(),
        S::SCENE_GAME_SHOTTING_GAME(),
        S::SCENE_GAME_CHARACTER_TEST(),
        S::SCENE_GAME_CHARACTER_TEST_V2(),
        S::SCENE_GAME_CHALLENGE_NOTE_UP(),
        S::SCENE_GAME_CHALLENGE_LEAPLINE(),
        S::SCENE_GAME_CHALLENGE_SHOOTING_GAME(),
        LevelController::GetSceneGameName(GameMode::EventMode),
        LevelController::GetSceneGameName(GameMode::Food),
        S::SCENE_GAME_RESULT(),
        S::SCENE_CHALLENGE_GAME_RESULT(),
        S::SCENE_TWO_CROONER_GAME_RESULT(),
        S::SCENE_FOOD_GAME_RESULT(),
    };
    for (const std::string& name : scenes) {
        engine::SceneManager::Register(name, [name] { BuildSceneShell(name); });
    }
}

}  // namespace starcue

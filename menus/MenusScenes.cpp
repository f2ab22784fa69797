/*
 * Ties each menu scene's name to the function that builds it, which runs when the scene is loaded.
 * The names are read once, here, so they must be settled beforehand.
 */
#include "menus/MenusScenes.h"

#include "engine/core/Scene.h"
#include "foundation/SceneNames.h"
#include "menus/DemoScene.h"
#include "menus/GameResultScreen.h"
#include "menus/HomeScene.h"
#include "menus/ModeSelectScene.h"

namespace starcue {

void RegisterMenusScenes() {
    engine::SceneManager::Register(kDemoSceneName, [] { BuildDemoScene(); });
    const SceneNames& names = SceneNames::Get();
    engine::SceneManager::Register(names.SCENE_HOME, [] { HomeScene::Build(); });
    // With MODE_SELECT_3 at 1 or more the level selects are this same scene.
    engine::SceneManager::Register(names.SCENE_MODE_SELECT, [] { ModeSelectScene::Build(); });
    // Equal names are already covered by the registration above; different ones both lead to the
    // same builder.
    if (names.SCENE_LEVEL_SELECT != names.SCENE_MODE_SELECT) {
        engine::SceneManager::Register(names.SCENE_LEVEL_SELECT, [] { ModeSelectScene::Build(); });
    }
    engine::SceneManager::Register(names.SCENE_GAME_RESULT, [] { GameResultScreen::Build(); });
}

}  // namespace starcue

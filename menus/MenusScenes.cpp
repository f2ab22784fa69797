#include "menus/MenusScenes.h"

#include "engine/core/Scene.h"
#include "menus/DemoScene.h"

namespace starcue {

void RegisterMenusScenes() { engine::SceneManager::Register(kDemoSceneName, [] { BuildDemoScene(); }); }

}  // namespace starcue

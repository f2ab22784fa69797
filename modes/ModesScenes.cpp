/*
 * Registers the stage preview's builder under its scene name, with the quit choice captured by
 * value.
 */
#include "modes/ModesScenes.h"

#include "engine/core/Scene.h"
#include "modes/StagePreview.h"

namespace starcue {

void RegisterModesScenes(bool quitAtSongEnd) {
    engine::SceneManager::Register(kStagePreviewSceneName, [quitAtSongEnd] { BuildStagePreviewScene(quitAtSongEnd); });
}

}  // namespace starcue

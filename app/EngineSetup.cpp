/*
 * Fills the engine's registries with what the game needs: the kinds of components and assets in
 * one function, the scenes by name in the other. A caller may take the kinds alone, as the
 * cosmetic picture program does, or both, as the downloaded song test does. Neither returns
 * anything; their effect lies in what is registered afterwards.
 */
#include "app/EngineSetup.h"

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderComponents.h"
#include "engine/services/VideoSitePlayer.h"
#include "engine/ui/UiComponents.h"
#include "engine/video/VideoPlayer.h"
#include "content/ContentComponents.h"
#include "foundation/FoundationComponents.h"
#include "menus/MenusComponents.h"
#include "menus/MenusScenes.h"
#include "modes/ModesComponents.h"
#include "modes/ModesScenes.h"
#include "online/OnlineComponents.h"
#include "play/PlayComponents.h"
#include "play/SceneShell.h"
#include "progression/ProgressionComponents.h"
#include "foundation/SceneNames.h"
#include "songs/SongsComponents.h"
#include "stage/StageComponents.h"

namespace starcue {

void RegisterEngineKinds() {
    engine::Prefab::RegisterAssetKind();
    engine::RegisterAudioComponents();
    engine::RegisterAudioAssets();
    engine::RegisterVideoComponents();
    engine::RegisterVideoSiteComponents();
    engine::RegisterAnimationComponents();
    engine::RegisterAnimationAssets();
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    engine::RegisterRenderAssets();
    engine::RegisterUiComponents();
    RegisterFoundationComponents();
    RegisterSongsComponents();
    RegisterPlayComponents();
    RegisterStageComponents();
    // Animator frames name frames of the singers' sheets ("chars/bf#left").
    RegisterStageAssets();
    RegisterMenusComponents();
    RegisterProgressionComponents();
    RegisterContentComponents();
    RegisterModesComponents();
    RegisterOnlineComponents();
}

// The flag is only handed on to the modes' scenes.
void RegisterGameScenes(bool quitAtSongEnd) {
    RegisterMenusScenes();
    RegisterPlayScenes();
    RegisterModesScenes(quitAtSongEnd);
    // Every scene the game names exists: the ones whose screen is not built yet as shells.
    for (const std::string& name : SceneNames::Get().All()) {
        // Must run after the three calls above: a name they registered is left alone here, while
        // an earlier run would see those scenes as missing and give them shells.
        if (!engine::SceneManager::IsRegistered(name)) {
            // The name is captured by copy because the builder is kept and can run after this loop
            // has ended.
            engine::SceneManager::Register(name, [name] { BuildSceneShell(name); });
        }
    }
}

}  // namespace starcue

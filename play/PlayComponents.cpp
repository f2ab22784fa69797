/*
 * Fills the engine's tables with what play/ offers, before scenes or prefabs name it. Components
 * and data assets are registered by type, and scenes by name with a builder that runs when the
 * scene is wanted. One entry point adds the engine, foundation and songs registrations for
 * programs that run play/ alone. The same pass also narrows animation events, names the stage
 * layer and connects downloaded song catalogues to the game state.
 */
#include "play/PlayComponents.h"

#include <string>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationEventPolicy.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "foundation/FoundationComponents.h"
#include "foundation/GameMode.h"
#include "foundation/ServicePort.h"
#include "play/AnimationTool.h"
#include "play/BoxBase.h"
#include "play/CameraFollow.h"
#include "play/CameraShake.h"
#include "play/GameController.h"
#include "play/GameCounter.h"
#include "play/GameIntroController.h"
#include "play/GameOverController.h"
#include "play/GameScene.h"
#include "play/GameResultSceneController.h"
#include "play/GameUI.h"
#include "play/HealthBar.h"
#include "play/HealthBarAnimation.h"
#include "play/ImageAnimate.h"
#include "play/InGameDebugController.h"
#include "play/InGameAnimationControl.h"
#include "play/LevelController.h"
#include "play/MoveToLane.h"
#include "play/OnTapSprite.h"
#include "play/ParallaxBackground.h"
#include "play/PlayerHealth2.h"
#include "play/PlayerMoveController.h"
#include "play/PreGameOverController.h"
#include "play/SceneController.h"
#include "play/SceneShell.h"
#include "play/ShakeRandom.h"
#include "play/TapAreaController.h"
#include "play/TapAreaGroupButton.h"
#include "play/TouchEffect.h"
#include "play/TutorialController.h"
#include "songs/SongsComponents.h"

namespace starcue {

// A new component of play/ needs a line here, or prefab and scene files that name it will not find
// it. Besides components it sets up three shared things: the event policy of the animation tool,
// the name of the stage layer, which is set only if no layer is called "Map" yet, and the
// catalogue receiver. The receiver is given as a function, so the game state is looked up when
// asked for and need not exist at registration.
void RegisterPlayComponents() {
    engine::ComponentRegistry::Register<SceneController>();
    engine::ComponentRegistry::Register<SceneShellController>();
    engine::ComponentRegistry::Register<LevelController>();
    engine::ComponentRegistry::Register<GameController>();
    engine::ComponentRegistry::Register<BoxBase>();
    engine::ComponentRegistry::Register<HealthBar>();
    engine::ComponentRegistry::Register<HealthBarAnimation>();
    engine::ComponentRegistry::Register<PlayerHealth2>();
    engine::ComponentRegistry::Register<GameUI>();
    engine::ComponentRegistry::Register<ImageAnimate>();
    engine::ComponentRegistry::Register<TouchEffect>();
    engine::ComponentRegistry::Register<TapAreaController>();
    engine::ComponentRegistry::Register<OnTapSprite>();
    engine::ComponentRegistry::Register<TapAreaGroupButton>();
    engine::ComponentRegistry::Register<InGameAnimationControl>();
    engine::ComponentRegistry::Register<PreGameOverController>();
    engine::ComponentRegistry::Register<GameOverController>();
    // The pause and game-over substate components have no header named after them in the list
    // above; they come in with one of the other play/ headers.
    engine::ComponentRegistry::Register<PauseGameUI>();
    engine::ComponentRegistry::Register<GameOverSubstate>();
    engine::ComponentRegistry::Register<TutorialController>();
    engine::ComponentRegistry::Register<GameIntroController>();
    engine::ComponentRegistry::Register<GameCounter>();
    engine::ComponentRegistry::Register<GameResultSceneController>();
    engine::ComponentRegistry::Register<AnimationTool>();
    engine::ComponentRegistry::Register<PlayerMoveController>();
#if STARCUE_DEV_TOOLS
    // These three exist in the registry only when STARCUE_DEV_TOOLS is on, so a scene or prefab
    // meant for every build should not depend on them.
    engine::ComponentRegistry::Register<InGameDebugController>();
    engine::ComponentRegistry::Register<InGameDebugAddToScreen>();
    engine::ComponentRegistry::Register<DebugMusicTimebar>();
#endif
    // Stages may be downloaded: their animations reach only this table of the animation tool.
    engine::AnimationEventPolicy::Narrow<AnimationTool>(AnimationTool::kAllowedEvents());
    // This is a data asset, not a component, so it goes into the table of data assets.
    engine::DataAssets::Register<GameIntroDataConfig>();
    engine::ComponentRegistry::Register<CameraShake>();
    engine::ComponentRegistry::Register<CameraFollow>();
    engine::ComponentRegistry::Register<ShakeRandom>();
    engine::ComponentRegistry::Register<ParallaxBackground>();
    engine::ComponentRegistry::Register<MoveToLane>();
    // The stage draws on its own layer, seen by the stage camera only.
    if (engine::LayerMask::NameToLayer("Map") < 0) engine::LayerMask::SetLayerName(kMapLayer, "Map");
    // Downloaded catalogues go to the live game state (none until it wakes).
    ServicePort<ISongCatalogueReceiver>::Provide([]() -> ISongCatalogueReceiver* { return LevelController::ins(); });
}

// Only the plain game scene gets its real builder here; every other name in the list gets a shell
// that is told its own name. When one of those screens is built, take its name out of the list and
// register it with its builder, so that one name does not get two registrations.
void RegisterPlayScenes() {
    using S = SceneController;
    // The builder is wrapped in a function, so nothing of the scene is made during registration.
    engine::SceneManager::Register(S::SCENE_GAME(), [] { BuildGameScene(); });
    // Shells until each screen is built.
    const std::string scenes[] = {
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
        S::SCENE_CHALLENGE_GAME_RESULT(),
        S::SCENE_TWO_CROONER_GAME_RESULT(),
        S::SCENE_FOOD_GAME_RESULT(),
    };
    // The list is a local array that is gone when this function returns, while the builders run
    // later. Each one therefore captures its own copy of the name; a captured reference would
    // dangle.
    for (const std::string& name : scenes) {
        engine::SceneManager::Register(name, [name] { BuildSceneShell(name); });
    }
}

// Goes from the bottom up: engine asset kinds and components first, then foundation/, songs/ and
// play/ with its scenes, and last the shells of the remaining named scenes. A program that calls
// this has no need to call the two functions above as well, since both are included.
void RegisterPlayAndBelow() {
    engine::Prefab::RegisterAssetKind();
    engine::RegisterRenderAssets();
    engine::RegisterAudioAssets();
    engine::RegisterAudioComponents();
    engine::RegisterAnimationComponents();
    engine::RegisterAnimationAssets();
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    RegisterFoundationComponents();
    RegisterSongsComponents();
    RegisterPlayComponents();
    RegisterPlayScenes();
    RegisterSceneShells();
}

}  // namespace starcue

#include "app/EngineSetup.h"

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/prefab/Prefab.h"
#include "engine/services/VideoSitePlayer.h"
#include "engine/video/VideoPlayer.h"
#include "content/ContentComponents.h"
#include "foundation/FoundationComponents.h"
#include "menus/MenusComponents.h"
#include "songs/SongsComponents.h"
#include "stage/SpriteSheets.h"
#include "stage/StageComponents.h"

namespace starcue {

void RegisterEngineKinds() {
    engine::Prefab::RegisterAssetKind();
    engine::RegisterAudioComponents();
    engine::RegisterAudioAssets();
    engine::RegisterVideoComponents();
    engine::RegisterVideoSiteComponents();
    engine::RegisterAnimationComponents();
    // Animator frames name sprites of the singers' sheets ("chars/bf#left").
    engine::RegisterAnimationAssets(SpriteSheets::Lookup());
    engine::RegisterPhysicsComponents();
    RegisterFoundationComponents();
    RegisterSongsComponents();
    RegisterStageComponents();
    RegisterMenusComponents();
    RegisterContentComponents();
}

}  // namespace starcue

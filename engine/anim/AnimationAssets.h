#pragma once
// Animation assets in resources and bundles: animator controllers as "<name>.controller" and
// stand-alone clips (for simple clip players) as "<name>.anim", both in the JSON form described
// in AnimatorController.h. Call once at start-up, like the other asset kinds:
//   RegisterAnimationAssets();
//   Ref<AnimatorController> bf = Resources::Load<AnimatorController>("chars/bf");
// `lookup` finds the objects that event arguments and sprite frames name by path; without one
// such references read as none.
#include "engine/anim/AnimationClip.h"

namespace engine {

void RegisterAnimationAssets(AnimationClip::ObjectLookup lookup = {});

}  // namespace engine

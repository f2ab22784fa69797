#pragma once
// Animation assets in resources and bundles: animator controllers as "<name>.controller" and
// stand-alone clips (for simple clip players) as "<name>.anim", both in the JSON form described
// in AnimatorController.h. Call once at start-up, like the other asset kinds:
//   RegisterAnimationAssets();
//   Ref<AnimatorController> bf = Resources::Load<AnimatorController>("chars/bf");
// The JSON is parsed on an engine worker for asynchronous loads. Sprite frames and event objects
// that a controller names by path are looked up where it came from: in its bundle first, then
// in the packaged resources.
namespace engine {

void RegisterAnimationAssets();

}  // namespace engine

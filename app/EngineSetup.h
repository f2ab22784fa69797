#pragma once
// Tells the engine's registries about every component and asset kind that prefab files, scene
// files and resources may name. Run once per process, before the first scene loads.

namespace starcue {

void RegisterEngineKinds();

}  // namespace starcue

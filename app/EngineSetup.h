#pragma once
// Tells the engine's registries about every component and asset kind that prefab files, scene
// files and resources may name. Run once per process, before the first scene loads.

namespace starcue {

void RegisterEngineKinds();

// Every subsystem's scenes, each registered by its own folder. `quitAtSongEnd`: the stage
// preview ends the program with its song (headless runs).
void RegisterGameScenes(bool quitAtSongEnd);

}  // namespace starcue

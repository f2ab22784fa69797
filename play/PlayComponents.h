#pragma once
// Makes the play subsystem's components known to prefab and scene files by their type names,
// and registers the scenes of play/: the game scenes of every mode and the result scenes.

namespace starcue {

// The layer of the stage's objects, drawn by the stage camera.
inline constexpr int kMapLayer = 8;

void RegisterPlayComponents();
void RegisterPlayScenes();

}  // namespace starcue

#pragma once
// Makes the play subsystem's components known to prefab and scene files by their type names,
// and registers the scenes of play/: the game scenes of every mode and the result scenes.

namespace starcue {

void RegisterPlayComponents();
void RegisterPlayScenes();

}  // namespace starcue

#pragma once
// Makes the play subsystem's components known to prefab and scene files by their type names,
// and registers the scenes of play/: the game scenes of every mode and the result scenes.

namespace starcue {

// The layer of the stage's objects, drawn by the stage camera.
inline constexpr int kMapLayer = 8;

void RegisterPlayComponents();
void RegisterPlayScenes();

// Everything the game scene "Game" and its packaged prefab files name, for a program that runs
// play/ without the rest of the game (its tests, its benchmarks): the engine's asset kinds and
// components, those of foundation/, songs/ and play/, the play's scenes and the shells of the
// other named scenes.
void RegisterPlayAndBelow();

}  // namespace starcue

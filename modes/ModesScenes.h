#pragma once
// Makes the scenes of the game modes loadable by name. Once, at start-up, after the components
// are registered.

namespace starcue {

// `quitAtSongEnd`: the stage preview ends the program with its song (headless runs).
void RegisterModesScenes(bool quitAtSongEnd);

}  // namespace starcue

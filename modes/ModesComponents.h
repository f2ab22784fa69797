#pragma once
// Makes the game modes' components known by name to prefab and scene files, and provides their
// services to the folders below (the voice player). Once, at start-up.

namespace starcue {

void RegisterModesComponents();

}  // namespace starcue

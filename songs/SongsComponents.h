#pragma once
// Makes the songs subsystem's components (and its mapping asset kind) known to prefab and stage
// files by their type names.

namespace starcue {

void RegisterSongsComponents();

}  // namespace starcue

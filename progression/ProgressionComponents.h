#pragma once
// Makes the progression's components known to prefab and scene files, and lets the play post
// its finished songs and game overs into the activity bus.

namespace starcue {

void RegisterProgressionComponents();

}  // namespace starcue

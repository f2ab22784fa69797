#pragma once
// Makes the stage's components known to prefab and stage files by their type names, and its
// sprite-sheet atlases readable: with RegisterStageAssets, "chars/bf#idle0" is the frame "idle0"
// of the picture "chars/bf.png" cut by the atlas "chars/bf.xml" (in resources and bundles).

namespace starcue {

void RegisterStageComponents();
void RegisterStageAssets();

}  // namespace starcue

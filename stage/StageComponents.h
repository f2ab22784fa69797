#pragma once
// Makes the stage's components known to prefab and stage files by their type names.

namespace starcue {

void RegisterStageComponents();

}  // namespace starcue

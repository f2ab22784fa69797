#pragma once
// Makes the menus subsystem's components known to prefab and scene files by their type names.

namespace starcue {

void RegisterMenusComponents();

}  // namespace starcue

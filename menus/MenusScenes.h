#pragma once
// Makes the scenes of the menus loadable by name. Once, at start-up, after the components are
// registered.

namespace starcue {

void RegisterMenusScenes();

}  // namespace starcue

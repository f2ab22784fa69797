#pragma once
// Makes the interface widgets known to prefab and scene files by their type names: buttons,
// toggles, sliders, input fields, scroll views, the recycling list, the layout helpers and the
// joystick. Once, at start-up, like every engine folder's Register…Components().
namespace engine {

void RegisterUiComponents();

}  // namespace engine

#pragma once
// Makes the renderer's components known to prefab and scene files by their type names: cameras,
// canvases and their helpers, interface pictures and texts, sprites and masks, particles, lines
// and rigs; and what animator clips can key on them (RenderProperties.h). Once, at start-up,
// like every engine folder's Register…Components().
namespace engine {

void RegisterRenderComponents();

}  // namespace engine

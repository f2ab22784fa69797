#pragma once
// What the renderer draws, as assets of the packaged resources and of bundles. Once, at start-up:
//   RegisterRenderAssets();
//   Resources::Load<Texture>("icons/star");        // "icons/star.png" (or .jpg, .jpeg)
//   Resources::Load<Sprite>("icons/star");         // the whole picture, centred, 100 pixels a unit
//   Resources::Load<Sprite>("chars/bf#idle0");     // a frame of a sprite sheet (SpriteSheet.h)
//   Resources::Load<Font>("fonts/title");          // "fonts/title.ttf" (or .otf, .ttc)
// Pictures are decoded on an engine worker for asynchronous loads. Animator clips name their
// sprite frames as sprites from here on.
namespace engine {

void RegisterRenderAssets();

}  // namespace engine

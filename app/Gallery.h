#pragma once
// What the galleries that draw the screens in a real window share: the world they draw in, and
// checks of a screenshot against the frame that drew it.
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/storage/TemporaryFolder.h"

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace starcue::gallery {

// A world on a manual clock whose saves go to `data` (never the player's own), drawn in a
// software window of that size; none, and the world shut down, when no window can be opened.
std::unique_ptr<engine::SdlWindow> OpenWorld(const engine::TemporaryFolder& data, int width = 540, int height = 960);

bool Near(engine::Color a, engine::Color b, float tolerance);
// The colour most pixels of a box have: the panel under a text.
engine::Color Commonest(const engine::Texture& shot, const engine::Rect& r);
// Whether the texts the object drew show as glyphs: a share of the pixels in their boxes differ
// from the panel under them, never none and never all. `why` says what is wrong otherwise.
bool TextDrawn(const engine::Texture& shot, const engine::DrawList& frame, const std::string& object, std::string& why);

}  // namespace starcue::gallery

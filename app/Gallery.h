#pragma once
// What the galleries that draw the screens in a real window share: the world they draw in, and
// checks of a screenshot against the frame that drew it.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// A picture to take: its file's name and the objects whose texts must show in it.
struct Shot {
    const char* screen;
    std::vector<std::string> labels;
};
// Takes the picture of what is on the screen now as OUTDIR/<screen>-<width>x<height>.png (a
// landscape size turns the upright screen back first) and checks it: every named object's texts
// show as glyphs, on the screen, no smaller than 14 pixels. The number of failures, each said.
int Shoot(engine::SdlWindow& window, const std::filesystem::path& out, const Shot& shot, int width, int height);

// A gallery's main: `walk` (OUTDIR, width, height; its failures, or -1 without a window) at a
// phone's 540 x 960 and a landscape 1280 x 720. The exit status: 0 every picture passed, 1 one
// failed, 2 a wrong command line, 77 no window could be opened.
using Walk = std::function<int(const std::filesystem::path& out, int width, int height)>;
int WalkBothSizes(int argc, char** argv, const char* program, const char* title, const Walk& walk);

}  // namespace starcue::gallery

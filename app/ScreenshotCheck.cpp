// Checks a screenshot of the demo scene: the red sprite's colour at its centre, and text pixels
// inside the title's rectangle. Where those are comes from the demo scene itself, laid out
// headless at the screenshot's size, so the check follows the scene.
#include <cmath>
#include <cstdio>
#include <memory>

#include "menus/DemoScene.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace {

// Compares the red, green and blue channels one by one and ignores alpha. The tolerance is
// inclusive and on the 0 to 1 scale, so 0.02 allows about 5 steps of 255 in each channel.
bool Near(engine::Color a, engine::Color b, float tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace engine;
    if (argc != 2) {
        std::fprintf(stderr, "usage: starcue_screenshot_check SCREENSHOT.png\n");
        return 2;
    }
    auto shot = Texture::FromFile(argv[1]);
    if (!shot) {
        std::fprintf(stderr, "FAIL: cannot read %s\n", argv[1]);
        return 1;
    }
    Engine::Init(std::make_shared<ManualClock>());
    // The size is reported before the scene is built and its frame run, so that the bounds read
    // below are in the screenshot's own pixels. At another size the sampled points would miss what
    // they aim at.
    Screen::ReportSize(shot->width(), shot->height());
    starcue::BuildDemoScene();
    Engine::RunFrames(1);
    const DrawList& frame = RenderSystem::Capture();
    int failures = 0;

    // A failed check is counted and the next one still runs, so one run reports everything that is
    // wrong with the picture.
    const DrawCommand* red = frame.Find(starcue::kDemoRedSprite);
    if (!red) {
        std::fprintf(stderr, "FAIL: the red sprite is not in the frame\n");
        ++failures;
    } else {
        Vector2 c = red->bounds.center();
        Color seen = shot->GetPixel(static_cast<int>(c.x), static_cast<int>(c.y));
        if (!Near(seen, Color::red(), 0.02f)) {
            std::fprintf(stderr, "FAIL: pixel (%d, %d) should be red, is %.2f %.2f %.2f\n", static_cast<int>(c.x),
                         static_cast<int>(c.y), seen.r, seen.g, seen.b);
            ++failures;
        } else {
            std::printf("ok: red sprite at (%d, %d)\n", static_cast<int>(c.x), static_cast<int>(c.y));
        }
    }

    // The title can be drawn as several commands; their pixels are added up and judged together.
    auto runs = frame.FindAll(starcue::kDemoTitle);
    // The pixel near the corner stands for the background that the title's pixels are compared
    // with.
    Color background = shot->GetPixel(2, 2);
    int lit = 0, area = 0;
    for (const DrawCommand* run : runs) {
        Rect r = run->bounds;
        // Both ends are truncated to whole pixels and the upper one is left out: a box from 10.6
        // to 20.4 is read from row 10 to row 19.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                ++area;
                if (!Near(shot->GetPixel(x, y), background, 0.1f)) ++lit;
            }
        }
    }
    // Glyphs cover part of their boxes, never none and never all.
    if (runs.empty() || lit < area / 50 || lit > area * 9 / 10) {
        std::fprintf(stderr, "FAIL: title text: %d of %d pixels differ from the background\n", lit, area);
        ++failures;
    } else {
        std::printf("ok: title text, %d of %d pixels drawn\n", lit, area);
    }

    const DrawCommand* button = frame.Find(starcue::kDemoButton);
    if (button) {
        Vector2 c = button->bounds.center();
        // Sampled 4 pixels in from the left edge at half height, not at the centre, where a label
        // may cover the button's colour.
        Color seen = shot->GetPixel(static_cast<int>(button->bounds.x) + 4, static_cast<int>(c.y));
        if (!Near(seen, button->color, 0.05f)) {
            std::fprintf(stderr, "FAIL: the button's edge should be its colour, is %.2f %.2f %.2f\n", seen.r, seen.g, seen.b);
            ++failures;
        }
    }
    Engine::Shutdown();
    std::printf("%s\n", failures ? "screenshot check failed" : "screenshot check passed");
    return failures ? 1 : 0;
}

/*
 * Draws test scenes with the software renderer, so no window is needed, and checks single pixels,
 * screenshot files and the translation of SDL events. Picture tests build a scene, draw its frame
 * off-screen and read it back. The input test feeds hand-made SDL events to Translate and follows
 * some of them on into Input and Screen. Expected positions assume the 720 by 1280 screen.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlInputSource.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Text.h"

namespace engine::testing {
namespace {

class SdlRendererTest : public RenderTest {
protected:
    struct Picture {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        // Pixel at screen coordinates (bottom-left origin).
        Color At(int x, int y) const {
            // Rows are stored from the top, so y is turned round: with h 1280, y 0 reads row 1279.
            // Coordinates are not checked and must lie inside the picture.
            const uint8_t* p = &px[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
            return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
        }
    };
    Picture Draw() {
        auto r = SdlRenderer::CreateOffscreen(Screen::width(), Screen::height());
        EXPECT_NE(r, nullptr);
        Picture p;
        // EXPECT_NE does not stop the test, so a missing renderer returns an empty picture here
        // instead of being used.
        if (!r) return p;
        r->Draw(Frame());
        p.px = r->ReadPixels(p.w, p.h);
        return p;
    }
};

TEST_F(SdlRendererTest, DrawsSpritesImagesAndTextWhereTheListSays) {
    Camera* cam = MakeCamera();
    cam->backgroundColor = Color::black();
    MakeSprite("Red", {0, 0, 0}, SolidSprite(100, 100, Color::red()));
    auto* rotated = MakeSprite("Blue", {-2, 3, 0}, SolidSprite(50, 50, Color::blue()));
    rotated->transform()->SetEulerAngles({0, 0, 45});
    Canvas* canvas = MakeCanvas();
    auto* bar = MakeUi("Bar", canvas->transform(), {0, -400}, {200, 40})->AddComponent<Image>();
    bar->color = Color::green();
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0.5f;
    auto* label = MakeUi("Label", canvas->transform(), {0, 400}, {300, 60})->AddComponent<Text>();
    label->text = "Hello";
    label->fontSize = 40;

    Picture p = Draw();
    ASSERT_EQ(p.w, 720);
    EXPECT_EQ(p.At(360, 640), Color::red());
    // One unit is 128 pixels, so (-2, 3) lies 256 left of and 384 above the screen's centre. The
    // centre pixel stays blue at any turn, so this checks the place and not the angle.
    EXPECT_EQ(p.At(360 - 256, 640 + 384), Color::blue()) << "rotated sprite centre";
    // The bar is centred on (360, 240) and spans x 260 to 460. Half filled it ends at 360, so 280
    // is inside the fill and 440 is past it.
    EXPECT_EQ(p.At(280, 240), Color::green()) << "filled half of the bar";
    EXPECT_EQ(p.At(440, 240), Color::black()) << "unfilled half";
    int lit = 0;
    // The label's box: centre (360, 1040) and size 300 by 60. Counting bright pixels avoids
    // depending on the font's exact glyph shapes.
    for (int y = 1010; y < 1070; ++y) {
        for (int x = 210; x < 510; ++x) lit += p.At(x, y).r > 0.5f;
    }
    EXPECT_GT(lit, 200) << "text pixels inside the label";
}

TEST_F(SdlRendererTest, ScreenshotIsAPngOfTheFrame) {
    MakeCamera()->backgroundColor = Color::blue();
    auto r = SdlRenderer::CreateOffscreen(720, 1280);
    ASSERT_NE(r, nullptr);
    // The process id keeps test runs going on at the same time from writing the same file.
    auto file = std::filesystem::temp_directory_path() / ("starcue_shot_" + std::to_string(::getpid()) + ".png");
    r->RequestScreenshot(file);
    r->Present(Frame());
    auto t = Texture::FromFile(file);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 720);
    EXPECT_EQ(t->GetPixel(10, 10), Color::blue());
    EXPECT_TRUE(r->screenshotWritten());
    std::filesystem::remove(file);
}

TEST_F(SdlRendererTest, ScreenshotThatCannotBeWrittenIsReportedAsAFailure) {
    MakeCamera();
    auto r = SdlRenderer::CreateOffscreen(64, 64);
    ASSERT_NE(r, nullptr);
    const auto folder = std::filesystem::temp_directory_path();
    struct Case { std::filesystem::path file; const char* why; };
    const Case cases[] = {
        {folder, "it is a folder"},
        {"", "no file name"},
        {"/nonexistent/dir/shot.png", "does not exist"},
    };
    r->Present(Frame());
    for (const auto& c : cases) {
        // A new capture for each case, so a message from the case before cannot satisfy this one.
        LogCapture log;
        EXPECT_FALSE(r->SaveScreenshot(c.file)) << c.file;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.why)) << c.file;
        EXPECT_FALSE(log.Contains("Success")) << c.file;
        EXPECT_NE(SdlRenderer::ScreenshotTargetProblem(c.file), "") << c.file;
    }
    // The same failure by way of Present, which returns nothing; the caller learns of it through
    // screenshotWritten().
    r->RequestScreenshot(folder);
    r->Present(Frame());
    EXPECT_FALSE(r->screenshotWritten()) << "a requested shot that failed says so";
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << "the folder is left as it was";
}

TEST_F(SdlRendererTest, WindowEventsBecomeInputEvents) {
    // Translate does not use the window, so null will do here.
    SdlInputSource source(nullptr);
    std::vector<InputEvent> events;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 200;
    source.Translate(e, events);
    // A press yields a move to the click's position and then the button itself.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].kind, InputEvent::Kind::MouseButton);
    EXPECT_TRUE(events[1].down);
    EXPECT_EQ(events[0].position, (Vector2{100, 1280 - 200})) << "flipped to the bottom-left origin";

    events.clear();
    // The event is a union, so it is zeroed before reuse; otherwise bytes of the previous event
    // would show up in the new one's fields.
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_AC_BACK;
    source.Translate(e, events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].key, KeyCode::Escape) << "back is Escape";

    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 800;
    e.window.data2 = 600;
    source.Translate(e, events);
    // The resize reaches Screen directly, without an InputEvent or a frame being run.
    EXPECT_EQ(Screen::width(), 800);

    events.clear();
    e = {};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof(e.text.text), "%s", "ab");
    source.Translate(e, events);
    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 2;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    source.Translate(e, events);
    // Text and scroll go in before the frame is run, and the values are read after it.
    for (const auto& event : events) Input::Feed(event);
    Engine::RunFrames(1);
    EXPECT_EQ(Input::inputString(), "ab") << "typed text reaches the input layer";
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, -2})) << "a flipped wheel turns the other way";

    e = {};
    e.type = SDL_QUIT;
    source.Translate(e, events);
    EXPECT_TRUE(Engine::QuitRequested());
}

}  // namespace
}  // namespace engine::testing

// Pictures, sprites, sprite-sheet frames and fonts by path, from the packaged resources and from
// a bundle, and what a bundle's prefab or controller names by path.
#include "engine/render/RenderAssets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Text.h"
#include "engine/storage/Bundle.h"
#include "engine/storage/BundleTestSupport.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// A PNG of one colour.
std::string Png(int width, int height, SDL_Color c) {
    // The SDL surface is encoded into a string instead of a file, so the same helper can feed both
    // the resource folder and a zip.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    // SDL_RWFromMem writes into a fixed buffer that cannot grow, so the string starts larger than
    // the encoded picture: four bytes per pixel plus 4096 for the PNG's own framing. For 8 by 4
    // pixels that is 128 + 4096 = 4224 bytes.
    std::string out(static_cast<size_t>(width) * height * 4 + 4096, '\0');
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    // The last argument, 0, leaves the stream open, because its position is still needed to learn
    // how many bytes were written.
    IMG_SavePNG_RW(s, rw, 0);
    out.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

// The tests that load a font need this system font to be installed. If it cannot be read the
// result is an empty string, and the font checks then have nothing to measure.
std::string FontFile() {
    auto bytes = File::ReadBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    return bytes ? AsText(*bytes) : std::string();
}

// The engine test's own atlas format (the game installs its own): "name x y width height" lines.
std::vector<SpriteSheet::Frame> ReadLines(const std::shared_ptr<Texture>& picture, std::string_view text, std::string_view) {
    // Reading stops at the first line that does not fit the pattern, so the frames before it are
    // kept. The sprites are all cut from the one picture passed in, and the third argument is not
    // used here.
    std::vector<SpriteSheet::Frame> frames;
    std::istringstream in{std::string(text)};
    std::string name;
    float x, y, w, h;
    while (in >> name >> x >> y >> w >> h) frames.push_back({name, Sprite::Create(picture, {x, y, w, h})});
    return frames;
}

constexpr SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// The loaders, the atlas reader and the resource root are set through static calls, so SetUp
// installs them before any load and TearDown takes back the root and the reader for the next test.
class RenderAssetsTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        RegisterRenderAssets();
        RegisterRenderComponents();
        RegisterAnimationAssets();
        Prefab::RegisterAssetKind();
        SpriteSheet::SetAtlasReader(ReadLines);
        // Width and height differ in these pictures, so a loader that swapped them would fail the
        // size checks.
        File::WriteText(root / "icons" / "star.png", Png(8, 4, kRed));
        File::WriteText(root / "chars" / "hero.png", Png(64, 32, kRed));
        // The file ends in .xml but holds the line format of ReadLines. Frames a and b split the
        // 64 by 32 picture into two halves of 32 by 32.
        File::WriteText(root / "chars" / "hero.xml", "a 0 0 32 32\nb 32 0 32 32\n");
        File::WriteText(root / "fonts" / "title.ttf", FontFile());
        Resources::SetRoot(root.path());
    }
    void TearDown() override {
        // Assets are unloaded while the root and the atlas reader are still in place, and the base
        // fixture is torn down last.
        Resources::UnloadAll();
        Resources::SetRoot({});
        SpriteSheet::SetAtlasReader({});
        RenderTest::TearDown();
    }
    // The request is driven by running engine frames, with a yield before each to let a worker
    // thread proceed. The cap of a million rounds turns a request that does not finish into a
    // failed check in the caller instead of a hang.
    template <class T>
    static Ref<T> LoadLater(const std::string& path) {
        auto request = Resources::LoadAsync<T>(path);
        for (int i = 0; i < 1'000'000 && !request.isDone(); ++i) {
            std::this_thread::yield();
            Engine::RunFrame();
        }
        return request.result();
    }
    // Two separate folders keep the bundle's zip outside the resource root, so what a bundle test
    // finds in the bundle cannot have come from the packaged files.
    TemporaryFolder root, downloads;
};

TEST_F(RenderAssetsTest, PicturesSpritesFramesAndFontsLoadByPath) {
    Ref<Texture> texture = Resources::Load<Texture>("icons/star");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(texture->GetPixel(0, 0), Color::red());

    struct Case { const char* path; float width, height; };
    // A plain path gives the whole picture as one sprite, while the name after '#' picks a frame
    // of the sheet beside it. Hence chars/hero is 64 wide and chars/hero#a is 32.
    const Case sprites[] = {{"icons/star", 8, 4}, {"chars/hero", 64, 32}, {"chars/hero#a", 32, 32}, {"chars/hero#b", 32, 32}};
    for (const auto& c : sprites) {
        for (bool later : {false, true}) {
            Ref<Sprite> sprite = later ? LoadLater<Sprite>(c.path) : Resources::Load<Sprite>(c.path);
            ASSERT_TRUE(sprite) << c.path << (later ? " (asynchronous)" : "");
            EXPECT_EQ(sprite->rect().width, c.width) << c.path;
            EXPECT_EQ(sprite->rect().height, c.height) << c.path;
        }
    }
    // Frames a and b have the same size, so the left edge at 32 is what shows that the right one
    // was returned.
    EXPECT_EQ(Resources::Load<Sprite>("chars/hero#b")->rect().x, 32.f);

    Ref<Font> font = Resources::Load<Font>("fonts/title");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->name, "title");
    EXPECT_GT(font->MeasureWidth("Starcue", 20), 40) << "the font read from its bytes measures text";
    EXPECT_TRUE(LoadLater<Font>("fonts/title"));

    struct Missing { const char* path; const char* logged; };
    // Three different failures: a sheet that exists but lacks the frame, a path that differs from
    // the file in letter case alone, and a picture that does not exist. The first has a message of
    // its own that names the missing part.
    const Missing missing[] = {{"chars/hero#zz", "no part \"zz\""}, {"chars/Hero#a", "not found"}, {"icons/none", "not found"}};
    for (const auto& m : missing) {
        // A fresh capture for each case keeps an earlier case's "not found" from satisfying a
        // later one.
        LogCapture log;
        EXPECT_FALSE(Resources::Load<Sprite>(m.path)) << m.path;
        EXPECT_TRUE(log.Contains(m.logged)) << m.path;
    }
}

TEST_F(RenderAssetsTest, ASheetStaysLoadedWhileOneOfItsFramesIsShown) {
    Ref<Sprite> frame = Resources::Load<Sprite>("chars/hero#a");
    ASSERT_TRUE(frame);
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(frame) << "the sheet was kept for its frame";
    frame.Reset();
    // Once the frame is released, a single asset is counted as unloaded: the sheet goes as one
    // unit, not as a picture plus its frames.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
}

TEST_F(RenderAssetsTest, ABundleFindsItsOwnAssetsFirstThenThePackagedOnes) {
    // The download's hero sheet is blue and half the size of the packaged namesake.
    fs::path zip = downloads / "stage.zip";
    // The archive leaves out icons/star on purpose, so the RawImage in the prefab has to fall back
    // to the packaged picture. The other names exist in both places and must resolve to the
    // bundle.
    MakeZip(zip, {{"chars/hero.png", Png(32, 16, kBlue)},
                  {"chars/hero.xml", "a 0 0 16 16\nb 16 0 16 16\n"},
                  {"fonts/title.ttf", FontFile()},
                  {"hud.json", R"({"root": {"name": "Hud", "transform": {"rect": true}, "components": [
                      {"type": "Image", "fields": {"sprite": {"resource": "chars/hero#b"}}},
                      {"type": "RawImage", "fields": {"texture": {"resource": "icons/star"}}}]}})"},
                  {"hero.controller", R"({"clips": [{"name": "idle", "sprites": [{"path": "",
                      "keys": [{"time": 0, "sprite": "chars/hero#a"}]}]}], "layers": [{"states": [{"name": "idle", "clip": "idle"}]}]})"}});
    auto bundle = Bundle::Open(zip);
    ASSERT_TRUE(bundle);

    Ref<Sprite> own = bundle->Load<Sprite>("chars/hero#b");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->texture()->GetPixel(0, 0), Color::blue());
    EXPECT_TRUE(bundle->Load<Font>("fonts/title"));

    // The capture starts before the prefab is loaded, so an error logged while its paths are
    // resolved is counted.
    LogCapture log;
    Ref<GameObject> hud = bundle->Load<GameObject>("hud");
    ASSERT_TRUE(hud);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    auto* image = hud->GetComponent<Image>();
    ASSERT_TRUE(image->sprite);
    // Comparing pointers checks more than the colour does: the prefab must share the sprite object
    // already loaded from the bundle, not a second copy.
    EXPECT_EQ(image->sprite.get(), own.get()) << "the bundle's own frame, not the packaged namesake";
    auto* raw = hud->GetComponent<RawImage>();
    ASSERT_TRUE(raw->texture) << "what the bundle lacks comes from the packaged resources";
    EXPECT_EQ(raw->texture->width(), 8);

    Ref<AnimatorController> controller = bundle->Load<AnimatorController>("hero");
    ASSERT_TRUE(controller);
    auto* frame = As<Sprite>(controller->FindClip("idle")->spriteTracks[0].keys[0].frame.sprite.object());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->texture()->GetPixel(0, 0), Color::blue()) << "the controller's frames come from its bundle";

    // The same path asked of Resources after the bundle has loaded its namesake must still give
    // the red picture, so the two sets of assets do not overwrite each other.
    Ref<Sprite> packaged = Resources::Load<Sprite>("chars/hero#b");
    EXPECT_EQ(packaged->texture()->GetPixel(0, 0), Color::red()) << "the packaged sheet is left as it was";
}

// A large picture decodes on the worker while frames go on; the frames are counted and timed.
TEST_F(RenderAssetsTest, ALargePictureLoadsWhileFramesKeepComing) {
    Engine::Init(std::make_shared<SystemClock>());  // real time: frames do not wait for the worker
    Screen::ReportSize(720, 1280);
    File::WriteText(root / "backdrops" / "city.png", Png(2048, 2048, kBlue));
    auto request = Resources::LoadAsync<Texture>("backdrops/city");
    int frames = 0;
    double longest = 0;
    auto started = std::chrono::steady_clock::now();
    // The frame cap ends the loop if the request does not complete, and the check on the result
    // then decides the test.
    while (!request.isDone() && frames < 10'000'000) {
        auto before = std::chrono::steady_clock::now();
        Engine::RunFrame();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
        ++frames;
    }
    double total = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // The measurements are recorded in the test report and not compared with a limit, since they
    // depend on the machine.
    RecordProperty("framesWhileLoading", frames);
    RecordProperty("longestFrameMs", std::to_string(longest));
    RecordProperty("loadMs", std::to_string(total));
    ASSERT_TRUE(request.result());
    EXPECT_EQ(request.result()->width(), 2048);
}

}  // namespace
}  // namespace engine::testing

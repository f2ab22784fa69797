/*
 * Exercises the UI object helpers on real engine objects: fitting an image's height to its sprite,
 * placing objects under a parent, cloning prefabs and loading a remote picture into a raw image.
 * The first three are called directly and checked through the transforms. Picture loads run as a
 * coroutine against a loopback HTTP server, hosted by a component that is also the current loading
 * overlay. The fixture runs engine frames until a callback raises a counter, and the tests then
 * compare the counters, the texture and the preferred height.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/LoopbackServer.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/LoadingOverlay.h"
#include "foundation/UIObjectUtils.h"

namespace starcue {
namespace {

class UIObjectUtilsTest : public engine::testing::RenderTest {
protected:
    // The rect has no parent and the image starts without a sprite. The size sits in sizeDelta,
    // which is the value the tests read back after the helper has run.
    engine::Image* MakeImage(float width, float height) {
        auto* g = engine::GameObject::Create("image", nullptr, engine::TransformKind::Rect);
        g->GetComponent<engine::RectTransform>()->sizeDelta = {width, height};
        return g->AddComponent<engine::Image>();
    }
};

TEST_F(UIObjectUtilsTest, FitImageHeightFollowsTheSpriteAspect) {
    struct Case {
        int spriteW, spriteH;
        float expectedHeight;
    };
    // The expected height is the rect width times spriteH / spriteW: 300 * 100 / 200 = 150, 300 *
    // 200 / 100 = 600 and 300 * 300 / 300 = 300. The starting height of 40 matches none of them,
    // so an untouched image fails every case.
    const Case cases[] = {{200, 100, 150.f}, {100, 200, 600.f}, {300, 300, 300.f}};
    for (const Case& c : cases) {
        engine::Image* image = MakeImage(300, 40);
        image->sprite = engine::testing::SolidSprite(c.spriteW, c.spriteH);
        UIObjectUtils::FitImageHeight(image);
        const engine::Vector2 size = image->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta;
        EXPECT_FLOAT_EQ(size.x, 300.f);
        EXPECT_FLOAT_EQ(size.y, c.expectedHeight) << c.spriteW << "x" << c.spriteH;
    }
}

TEST_F(UIObjectUtilsTest, FitImageHeightLeavesImagesWithoutASpriteAlone) {
    engine::Image* image = MakeImage(300, 40);
    UIObjectUtils::FitImageHeight(image);
    // The null call has no assertion of its own; it passes by returning normally.
    UIObjectUtils::FitImageHeight(nullptr);
    EXPECT_EQ(image->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta, engine::Vector2(300, 40));
}

TEST_F(UIObjectUtilsTest, PlaceUnderStretchesOnlyFullAnchoredObjects) {
    auto* parent = engine::GameObject::Create("panel", nullptr, engine::TransformKind::Rect);
    auto* stretched = engine::GameObject::Create("fill", nullptr, engine::TransformKind::Rect);
    auto* stretchedRect = stretched->GetComponent<engine::RectTransform>();
    stretchedRect->anchorMin = {0, 0};
    stretchedRect->anchorMax = {1, 1};
    // With anchors at opposite corners, sizeDelta is relative to the parent's size, so -20 leaves
    // the rect 20 units smaller on each axis. The expected (0, 0) afterwards means that it fills
    // the parent exactly.
    stretchedRect->sizeDelta = {-20, -20};
    auto* pinned = engine::GameObject::Create("pin", nullptr, engine::TransformKind::Rect);
    // The anchors keep their defaults here, so 80 x 30 is a real size and has to survive the move.
    pinned->GetComponent<engine::RectTransform>()->sizeDelta = {80, 30};
    // This object is created without asking for a rect transform, so its position is checked
    // through localPosition instead of anchoredPosition.
    auto* plain = engine::GameObject::Create("plain");

    UIObjectUtils::PlaceUnder(stretched, {5, 6, 0}, {2, 2, 2}, parent->transform(), false);
    UIObjectUtils::PlaceUnder(pinned, {5, 6, 0}, {1, 1, 1}, parent->transform(), false);
    UIObjectUtils::PlaceUnder(plain, {1, 2, 3}, {1, 1, 1}, parent->transform(), false);
    EXPECT_EQ(stretched->transform()->parent(), parent->transform());
    EXPECT_EQ(stretchedRect->sizeDelta, engine::Vector2(0, 0));
    EXPECT_EQ(stretchedRect->anchoredPosition, engine::Vector2(5, 6));
    EXPECT_EQ(stretched->transform()->localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(pinned->GetComponent<engine::RectTransform>()->sizeDelta, engine::Vector2(80, 30));
    EXPECT_EQ(plain->transform()->localPosition(), engine::Vector3(1, 2, 3));
}

TEST_F(UIObjectUtilsTest, InstantiateClonesUnderTheParent) {
    auto* parent = engine::GameObject::Create("list");
    // The template is held by a unique_ptr and lives until the end of the test; the raw pointers
    // to it and to its image must not be used beyond that.
    std::unique_ptr<engine::GameObject> prefabOwner = engine::GameObject::CreateTemplate("cell");
    engine::GameObject* prefab = prefabOwner.get();
    // A position other than zero shows that the clone below is reset to the parent's origin and
    // does not keep the prefab's place.
    prefab->transform()->SetPosition({7, 7, 7});
    auto* image = prefab->AddComponent<engine::Image>();

    engine::GameObject* clone = UIObjectUtils::InstantiateUnder(prefab, parent->transform());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->transform()->parent(), parent->transform());
    EXPECT_EQ(clone->transform()->localPosition(), engine::Vector3(0, 0, 0));

    // Passing a component gives back the matching component on the new clone, which is why the
    // result must differ from the prefab's own image.
    engine::Image* cloned = UIObjectUtils::InstantiateAt(image, engine::Vector3(1, 0, 0), parent->transform(), false);
    ASSERT_NE(cloned, nullptr);
    EXPECT_NE(cloned, image);
    EXPECT_EQ(cloned->transform()->localPosition(), engine::Vector3(1, 0, 0));

    // The capture starts after the successful clones, so the single error counted belongs to the
    // null prefab.
    engine::LogCapture log;
    EXPECT_EQ(UIObjectUtils::InstantiateUnder(nullptr, parent->transform()), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// Counts how often the overlay was started and ended; also hosts the routines.
class CountingOverlay final : public engine::Component, public ILoadingOverlay {
    ENGINE_COMPONENT(CountingOverlay)

public:
    // Makes this the current overlay as soon as the component awakes, so that start and end calls
    // made through the interface land in the counters.
    void Awake() override { ILoadingOverlay::SetCurrent(this); }
    void StartLoading(float) override { ++started; }
    void EndLoading(float) override { ++ended; }
    void ShowCustomLoadingText(const std::string&) override {}
    int started = 0, ended = 0;
};

class LoadImageTest : public UIObjectUtilsTest {
protected:
    // The order matters: the engine fixture comes up first, the routes are registered before the
    // server starts, and the overlay exists before a load can be started on it.
    void SetUp() override {
        UIObjectUtilsTest::SetUp();
        // A 4 x 2 red PNG.
        static const unsigned char png[] = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
            0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x7f, 0xa8, 0x7d, 0x63, 0x00,
            0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x19, 0x33,
            0xa0, 0x0b, 0x00, 0x00, 0x0f, 0x21, 0x0f, 0xf1, 0x04, 0x37, 0xc6, 0x9f, 0x00, 0x00, 0x00, 0x00, 0x49,
            0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        // One request per connection makes the server close it after the answer, so no idle
        // keep-alive connection occupies a server thread between loads.
        server.server.set_keep_alive_max_count(1);
        server.server.Get("/pic.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(std::begin(png), std::end(png)), "image/png");
        });
        // Answers with a success status but a body that is no picture, so the failure has to come
        // from the content and not from the status.
        server.server.Get("/page.html", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html></html>", "text/html");
        });
        server.Start();
        overlay = engine::GameObject::Create("overlay")->AddComponent<CountingOverlay>();
        auto* g = engine::GameObject::Create("picture", nullptr, engine::TransformKind::Rect);
        // The width of 300 is the input for the preferred height that the success test expects.
        g->GetComponent<engine::RectTransform>()->sizeDelta = {300, 40};
        layout = g->AddComponent<engine::LayoutElement>();
        raw = g->AddComponent<engine::RawImage>();
    }

    // Runs frames until one of the callbacks ran (or a generous limit passed).
    void Load(const std::string& address) {
        // Each callback only raises its counter, so a callback that ran twice, or both of them
        // running, shows up in the assertions.
        overlay->StartCoroutine(UIObjectUtils::LoadImageRoutine(
            raw, address, [this] { ++completed; }, [this] { ++failed; }, true));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The counters are not cleared here. A test that loads more than once must zero them
        // first, or the loop ends before the new load has run. Reaching the limit raises no error
        // by itself; the caller's counter checks then fail.
        while (completed + failed == 0 && std::chrono::steady_clock::now() < until) {
            engine::Engine::RunFrames(1);
            // The short sleep leaves time for the transfer between frames and keeps the loop from
            // spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    engine::testing::LoopbackServer server;
    CountingOverlay* overlay = nullptr;
    engine::LayoutElement* layout = nullptr;
    engine::RawImage* raw = nullptr;
    int completed = 0, failed = 0;
};

TEST_F(LoadImageTest, ShowsTheDownloadedPictureAtTheImageWidth) {
    Load(server.Url("/pic.png"));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
    ASSERT_NE(raw->texture, nullptr);
    EXPECT_EQ(raw->texture->width(), 4);
    EXPECT_EQ(raw->texture->height(), 2);
    // The picture is 4 x 2 and the rect 300 wide, so the height is 300 * 2 / 4 = 150.
    EXPECT_FLOAT_EQ(layout->preferredHeightValue, 150.f);
    EXPECT_EQ(overlay->started, 1);
    EXPECT_EQ(overlay->ended, 1);
}

TEST_F(LoadImageTest, FailuresRunOnlyTheFailCallbackAndEndTheOverlay) {
    struct Case {
        std::string address;
        int overlayShown;  // refused addresses are never requested
    };
    // The cases fail at different stages: a route that was never registered, a body that is no
    // image, a refused connection, and two schemes other than HTTP that are turned down before the
    // overlay is shown.
    const Case cases[] = {
        {server.Url("/missing.png"), 1},
        {server.Url("/page.html"), 1},
        {"http://127.0.0.1:1/pic.png", 1},  // nothing listens there
        {"file:///etc/hostname", 0},
        {"ftp://127.0.0.1/pic.png", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // All cases share one fixture, so the counters go back to zero before each load.
        completed = failed = overlay->started = overlay->ended = 0;
        engine::LogCapture log;
        Load(c.address);
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(completed, 0);
        // No case in this test succeeds, so the shared image must still be without a texture after
        // each one.
        EXPECT_EQ(raw->texture, nullptr);
        EXPECT_EQ(overlay->started, c.overlayShown);
        EXPECT_EQ(overlay->ended, c.overlayShown);
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
    }
}

}  // namespace
}  // namespace starcue

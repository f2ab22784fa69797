/*
 * Checks canvas scaling, safe-area anchoring, draw order, group alpha, clipping and world
 * canvases. Apart from the scaler test, which calls ScaleFor directly, each test builds a small
 * interface, asks Frame for the draw list and looks commands up by object name. Expected
 * rectangles are screen pixels from the bottom-left, mostly on the 720x1280 screen.
 */
#include "engine/render/Canvas.h"

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/RenderTestSupport.h"

namespace engine::testing {
namespace {

class CanvasTest : public RenderTest {};

TEST_F(CanvasTest, ScalerMatchesWidthOrHeightInLogSpace) {
    // No game object is needed, since ScaleFor reads just the scaler's fields and its arguments.
    CanvasScaler s;
    s.uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    s.referenceResolution = {1080, 1920};
    struct Case {
        int w, h;
        float match;
        ScreenMatchMode mode;
        float scale;
    };
    // A screen of 2160x960 against 1080x1920 has ratios 2 and 0.5. Expand takes the smaller,
    // Shrink the larger, and a match of 0.5 averages their logarithms 1 and -1 to 0, which is
    // scale 1.
    const Case cases[] = {
        {540, 960, 0.f, ScreenMatchMode::MatchWidthOrHeight, 0.5f},
        {1080, 960, 0.f, ScreenMatchMode::MatchWidthOrHeight, 1.f},
        {1080, 960, 1.f, ScreenMatchMode::MatchWidthOrHeight, 0.5f},
        {2160, 960, 0.5f, ScreenMatchMode::MatchWidthOrHeight, 1.f},
        {2160, 960, 0.f, ScreenMatchMode::Expand, 0.5f},
        {2160, 960, 0.f, ScreenMatchMode::Shrink, 2.f},
    };
    for (const auto& c : cases) {
        s.matchWidthOrHeight = c.match;
        s.screenMatchMode = c.mode;
        EXPECT_NEAR(s.ScaleFor(c.w, c.h, 96), c.scale, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
    }
}

TEST_F(CanvasTest, RootCoversTheScreenInReferenceUnits) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {360, 640};
    auto* corner = MakeUi("Corner", canvas->transform(), {0, 0}, {10, 10});
    // Anchor and pivot both sit at the top right, so the image touches the screen corner at any
    // scale.
    corner->rectTransform()->anchorMin = corner->rectTransform()->anchorMax = {1, 1};
    corner->rectTransform()->pivot = {1, 1};
    corner->AddComponent<Image>();
    const DrawCommand* c = Frame().Find("Corner");
    // Read after Frame, because the scaler was added and set up after the canvas was made. 720 /
    // 360 gives 2.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.f);
    EXPECT_EQ(canvas->rectTransform()->size(), (Vector2{360, 640}));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->bounds, (Rect{700, 1260, 20, 20})) << "ten units at scale 2 in the top-right corner";

    Screen::ReportSize(1440, 2560);
    // The command is looked up again because the earlier pointer belonged to the previous frame's
    // list. The scale is now 1440 / 360 = 4, so ten units cover 40 pixels.
    c = Frame().Find("Corner");
    EXPECT_EQ(c->bounds, (Rect{1400, 2520, 40, 40})) << "a resize rescales the canvas";
}

TEST_F(CanvasTest, SafeAreaFitsItsRectangle) {
    Screen::ReportSafeArea({0, 100, 720, 1100});
    Canvas* canvas = MakeCanvas();
    // A size of zero means the final rectangle can come from the anchors alone.
    auto* area = MakeUi("Safe", canvas->transform(), {0, 0}, {0, 0});
    area->AddComponent<SafeArea>();
    area->AddComponent<Image>();
    Engine::RunFrames(1);
    const DrawCommand* c = Frame().Find("Safe");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->bounds, (Rect{0, 100, 720, 1100}));
}

TEST_F(CanvasTest, OverlaysDrawOverCamerasInSortingOrderAndCameraCanvasesSortWithSprites) {
    Camera* cam = MakeCamera();
    MakeSprite("Sprite", {0, 0, 0}, nullptr, 5);
    // High is made before Low, so the order checked below cannot come from creation order.
    Canvas* high = MakeCanvas("High", 10);
    MakeUi("HighImage", high->transform(), {0, 0}, {10, 10})->AddComponent<Image>();
    Canvas* low = MakeCanvas("Low", -10);
    MakeUi("LowImage", low->transform(), {0, 0}, {10, 10})->AddComponent<Image>();
    Canvas* inCamera = MakeCanvas("InCamera", 1);
    inCamera->renderMode = RenderMode::ScreenSpaceCamera;
    inCamera->worldCamera = cam;
    MakeUi("BehindSprite", inCamera->transform(), {0, 0}, {10, 10})->AddComponent<Image>();

    const DrawList& f = Frame();
    EXPECT_LT(f.IndexOf("BehindSprite"), f.IndexOf("Sprite")) << "camera canvas order 1 is below sprite order 5";
    EXPECT_LT(f.IndexOf("Sprite"), f.IndexOf("LowImage"));
    EXPECT_LT(f.IndexOf("LowImage"), f.IndexOf("HighImage"));
    // Camera commands carry the camera's index, while overlays carry -1.
    EXPECT_EQ(f.Find("BehindSprite")->camera, 0);
    EXPECT_EQ(f.Find("HighImage")->camera, -1);
}

TEST_F(CanvasTest, HierarchyOrderGroupsAlphaAndRectMasks) {
    Canvas* canvas = MakeCanvas();
    auto* panel = MakeUi("Panel", canvas->transform(), {0, 0}, {100, 100});
    panel->AddComponent<Image>();
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    panel->AddComponent<RectMask2D>();
    // The panel spans x 310 to 410 and the child, 80 to the right, 390 to 490. That leaves 390 to
    // 410 visible, 20 pixels wide.
    auto* child = MakeUi("Child", panel->transform(), {80, 0}, {100, 100});
    child->AddComponent<Image>()->color = {1, 1, 1, 0.8f};
    MakeUi("Hidden", panel->transform(), {500, 0}, {10, 10})->AddComponent<Image>();

    const DrawList& f = Frame();
    ASSERT_NE(f.Find("Child"), nullptr);
    EXPECT_LT(f.IndexOf("Panel"), f.IndexOf("Child")) << "children draw over their parent";
    // The image's alpha 0.8 times the group's 0.5.
    EXPECT_NEAR(f.Find("Child")->color.a, 0.4f, 1e-5f);
    EXPECT_TRUE(f.Find("Child")->clipped);
    EXPECT_EQ(f.Find("Child")->VisibleBounds(), (Rect{390, 590, 20, 100})) << "cut at the panel's right edge";
    EXPECT_EQ(f.Find("Hidden"), nullptr) << "wholly outside the mask";
}

TEST_F(CanvasTest, WorldCanvasIsProjectedByTheCamera) {
    MakeCamera();
    Canvas* world = MakeCanvas("World");
    // FitToScreen skips world canvases, so the size and scale set here last into the frame.
    world->renderMode = RenderMode::WorldSpace;
    world->rectTransform()->sizeDelta = {100, 100};
    world->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});  // 100 units = 1 world unit
    world->transform()->SetPosition({1, 0, 0});
    MakeUi("Label", world->transform(), {0, 0}, {100, 100})->AddComponent<Image>();
    const DrawCommand* c = Frame().Find("Label");
    ASSERT_NE(c, nullptr);
    // One world unit is 128 pixels, so the centre at x 1 lands on 488 and the left edge 64 pixels
    // before it.
    EXPECT_NEAR(c->bounds.x, 488 - 64, 0.01f);
    EXPECT_NEAR(c->bounds.width, 128, 0.01f);
}

}  // namespace
}  // namespace engine::testing

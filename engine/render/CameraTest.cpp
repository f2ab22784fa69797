/*
 * Checks the camera's coordinate conversions, near-plane ray, ordering and main-camera lookup,
 * then the static state of Screen and QualitySettings. The expected numbers follow from a 720x1280
 * screen and a fixture camera of size 5 at z -10. Tests change one setting at a time and read the
 * mapping again, so later expectations build on earlier steps.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/render/RenderTestSupport.h"

namespace engine::testing {
namespace {

class CameraTest : public RenderTest {};

TEST_F(CameraTest, MapsWorldAndScreenBothWays) {
    Camera* cam = MakeCamera();
    struct Case {
        Vector3 world;
        Vector2 screen;
    };
    // The height of 1280 pixels shows 10 units, so a unit is 128 pixels and the origin sits at the
    // centre, 360,640. World x 1 gives 360 + 128 = 488.
    const Case cases[] = {
        {{0, 0, 0}, {360, 640}},
        {{1, 0, 0}, {488, 640}},
        {{0, -5, 0}, {360, 0}},          // bottom edge: size is the half height
        {{-2.8125f, 5, 0}, {0, 1280}},   // left edge: size times aspect
    };
    for (const auto& c : cases) {
        Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(s.z, 10.f, 1e-4f) << "distance in front of the camera";
        // The depth must be given again for the way back, because the screen position alone does
        // not fix world z.
        Vector3 back = cam->ScreenToWorldPoint({c.screen.x, c.screen.y, 10.f});
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        EXPECT_NEAR(back.z, 0.f, 1e-4f);
    }
    EXPECT_NEAR(cam->aspect(), 720.f / 1280.f, 1e-6f);
}

TEST_F(CameraTest, SizePositionAndViewportChangeTheMapping) {
    Camera* cam = MakeCamera();
    cam->orthographicSize = 10.f;
    // Size 10 gives 1280 / 20 = 64 pixels per unit, hence 360 + 64.
    EXPECT_NEAR(cam->WorldToScreenPoint({1, 0, 0}).x, 424.f, 1e-3f) << "zooming out halves the pixels per unit";
    cam->transform()->SetPosition({3, 0, -10});
    EXPECT_NEAR(cam->WorldToScreenPoint({3, 0, 0}).x, 360.f, 1e-3f);
    cam->rect = {0.5f, 0, 0.5f, 1};  // right half of the screen
    EXPECT_FLOAT_EQ(cam->pixelRect().x, 360.f);
    // The camera's own x maps to the middle of its viewport: 360 + 360 / 2 = 540.
    EXPECT_NEAR(cam->WorldToScreenPoint({3, 0, 0}).x, 540.f, 1e-3f);
    EXPECT_NEAR(cam->ScreenToViewportPoint({540, 640, 0}).x, 0.5f, 1e-6f);
}

TEST_F(CameraTest, ScreenPointRayStartsAtTheNearPlaneAndLooksAhead) {
    Camera* cam = MakeCamera();
    Ray ray = cam->ScreenPointToRay({488, 640, 0});
    EXPECT_NEAR(ray.origin.x, 1.f, 1e-4f);
    EXPECT_NEAR(ray.origin.z, -10.f + cam->nearClipPlane, 1e-4f);
    EXPECT_NEAR(ray.direction.z, 1.f, 1e-6f);
    // With the near plane at 0.3 the ray starts at z -9.7, so 9.7 units along it reach z 0.
    Vector3 hit = ray.GetPoint(10.f - cam->nearClipPlane);
    EXPECT_NEAR(hit.z, 0.f, 1e-4f);
}

TEST_F(CameraTest, MainIsTheTaggedCameraAndCamerasListInDepthOrder) {
    Camera* a = MakeCamera("A", 2.f);
    a->gameObject()->tag = "Untagged";
    // B is made second but has the lower depth, so finding it first proves sorting rather than
    // creation order.
    Camera* b = MakeCamera("B", -1.f);
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], b);
    EXPECT_EQ(Camera::main(), b);
    b->SetEnabled(false);
    // A is still enabled but was retagged above, so no main camera is left.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST_F(CameraTest, ScreenReportsSizeOrientationSafeAreaAndQuality) {
    int resizedTo = 0;
    Screen::resized().AddListener([&](int w, int) { resizedTo = w; });
    // Turning the screen swaps 720x1280 to 1280x720 and tells listeners the new width.
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(resizedTo, 1280);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1280, 720})) << "the whole screen by default";
    Screen::ReportSafeArea({44, 0, 1192, 720});
    EXPECT_EQ(Screen::safeArea().x, 44);
    Screen::SetResolution(800, 600, false);
    EXPECT_EQ(Screen::width(), 800);
    Screen::SetPlatformControlled(true);
    // Under platform control the size is only requested. Taking the request also empties it, so
    // the second take finds nothing.
    Screen::SetResolution(1024, 768, true);
    EXPECT_EQ(Screen::width(), 800) << "waits for the backend";
    auto asked = Screen::TakeRequestedResolution();
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->width, 1024);
    EXPECT_FALSE(Screen::TakeRequestedResolution().has_value());
    Screen::ReportResolutions({{1920, 1080, 144}, {1280, 720, 60}});
    // The larger mode was reported first, so this shows that the list is sorted.
    EXPECT_EQ(Screen::resolutions().front().width, 1280);
    EXPECT_EQ(Screen::currentResolution().refreshRate, 144);

    // Levels out of range are clamped to the last or first one.
    QualitySettings::SetQualityLevel(99);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), static_cast<int>(QualitySettings::names().size()) - 1);
    QualitySettings::SetQualityLevel(-3);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

}  // namespace
}  // namespace engine::testing

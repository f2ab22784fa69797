/*
 * Checks the canvas and stage fitting against simulated screens. The tests report a size, safe
 * area or orientation to engine::Screen, build objects and, where the result depends on Start,
 * Update or drawing, run frames before comparing. FittedCanvas supplies a complete canvas, and
 * Drawn reads back where a named element ended up. Expected values are worked out from the screen
 * numbers, so a changed reference resolution or bar size must be changed in the expectations too.
 */
#include "menus/CanvasHelper.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "foundation/PlayOptions.h"
#include "menus/ScreenTestSupport.h"
#include "menus/UiPrefabs.h"

namespace starcue {
namespace {

class CanvasHelperTest : public testing::ScreenTest {
protected:
    // A canvas as the screens build theirs: scaler, match modifier, helper, and a "SafeArea"
    // child holding a top bar and a bottom button.
    engine::GameObject* FittedCanvas(const std::string& name, bool withSafeArea = true) {
        auto* root = engine::GameObject::Create(name, nullptr, engine::TransformKind::Rect);
        // Held inactive while it is put together: CanvasHelper::Awake looks for "SafeArea" a
        // single time, so the child has to exist before the root is activated.
        root->SetActive(false);
        root->AddComponent<engine::Canvas>();
        auto* scaler = root->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {640.f, 1137.7778f};
        root->AddComponent<CanvasScaleMatchModifier>();
        root->AddComponent<CanvasHelper>();
        if (withSafeArea) {
            engine::GameObject* safe = UiPrefabs::Stretch("SafeArea", root->transform());
            safe->AddComponent<engine::Image>()->color.a = 0.1f;
            // Anchored across the full top edge with a width delta of 0, so its width follows the
            // safe area while its height stays 100 canvas units.
            engine::Image* top = UiPrefabs::Panel(name + "TopBar", safe->transform(), {0, 0}, {0, 100}, engine::Color::white());
            top->rectTransform()->anchorMin = {0, 1};
            top->rectTransform()->anchorMax = {1, 1};
            top->rectTransform()->pivot = {0.5f, 1};
            engine::Image* play = UiPrefabs::Panel(name + "Play", safe->transform(), {0, 40}, {300, 120}, engine::Color::white());
            play->rectTransform()->anchorMin = play->rectTransform()->anchorMax = {0.5f, 0};
            play->rectTransform()->pivot = {0.5f, 0};
        }
        root->SetActive(true);
        return root;
    }
    // An element that was not drawn gives a rectangle of -1 values, whose negative size fails the
    // size checks instead of a null pointer being read.
    static engine::Rect Drawn(const std::string& name) {
        const engine::DrawCommand* command = Frame().Find(name);
        return command ? command->bounds : engine::Rect{-1, -1, -1, -1};
    }
};

TEST_F(CanvasHelperTest, TheCanvasKeepsItsAnchorsOnEachScreenAndSafeArea) {
    struct Case {
        int width, height;
        engine::Rect safe;
        float match;
        float scale;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}, 0.f, 540.f / 640.f},
        {1080, 2400, {0, 84, 1080, 2400 - 84 - 136}, 0.f, 1080.f / 640.f},  // a notch and a gesture bar
        {1280, 720, {0, 0, 1280, 720}, 1.f, 720.f / 1137.7778f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Size and safe area are reported before the canvas is built, so its Awake and Start
        // already work with this case's values.
        engine::Screen::ReportSize(c.width, c.height);
        engine::Screen::ReportSafeArea(c.safe);
        engine::GameObject* root = FittedCanvas("Screen");
        engine::Engine::RunFrames(2);
        EXPECT_FLOAT_EQ(root->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, c.match);
        EXPECT_NEAR(root->GetComponent<engine::Canvas>()->scaleFactor(), c.scale, 1e-3f);

        const engine::Rect safe = Drawn("SafeArea");
        EXPECT_NEAR(safe.x, c.safe.x, 0.5f);
        EXPECT_NEAR(safe.y, c.safe.y, 0.5f);
        EXPECT_NEAR(safe.width, c.safe.width, 0.5f);
        EXPECT_NEAR(safe.height, c.safe.height, 0.5f);

        const engine::Rect top = Drawn("ScreenTopBar");
        EXPECT_NEAR(top.yMax(), c.safe.y + c.safe.height, 0.5f) << "the top bar hangs from the safe area's top";
        EXPECT_NEAR(top.width, c.safe.width, 0.5f);
        EXPECT_NEAR(top.height, 100.f * c.scale, 0.5f);

        const engine::Rect play = Drawn("ScreenPlay");
        EXPECT_NEAR(play.y, c.safe.y + 40.f * c.scale, 0.5f) << "the button stands on the safe area's bottom";
        EXPECT_NEAR(play.center().x, c.safe.x + c.safe.width / 2.f, 0.5f);
        EXPECT_NEAR(play.width, 300.f * c.scale, 0.5f);
        // Each pass reuses the name "Screen", so the old canvas must be gone before Drawn searches
        // by name again.
        engine::Object::DestroyImmediate(root);
    }
}

TEST_F(CanvasHelperTest, TallScreensMatchTheWidthAndWideOnesTheHeight) {
    // The last two are exactly 9:16, about 1.7777778, which lies a hair below the rounded
    // reference ratio; they match the width only through the tolerance in UpdateScaleFactor.
    const std::tuple<int, int, float> cases[] = {{1080, 2340, 0.f}, {1536, 2048, 1.f}, {1080, 1920, 0.f}, {720, 1280, 0.f}};
    for (auto [width, height, match] : cases) {
        engine::Screen::ReportSize(width, height);
        auto* root = engine::GameObject::Create("Canvas", nullptr, engine::TransformKind::Rect);
        root->AddComponent<engine::Canvas>();
        auto* scaler = root->AddComponent<engine::CanvasScaler>();
        // Added after the scaler because Awake looks for it at once, and the stored width would
        // keep later calls from looking again. No frame is run before the check, so Awake alone
        // must set the match.
        root->AddComponent<CanvasScaleMatchModifier>();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, match) << width << "x" << height;
        engine::Object::DestroyImmediate(root);
    }
}

TEST_F(CanvasHelperTest, OnlyTheFirstHelperWatchesAndASafeAreaChangeReanchorsEveryCanvasAtOnce) {
    engine::GameObject* first = FittedCanvas("First");
    engine::GameObject* second = FittedCanvas("Second");
    engine::GameObject* bare = FittedCanvas("Bare", false);
    const engine::Vector3 bareScale = bare->transform()->localScale();
    // Lets the helpers start and settle on the present screen, so that the next frame has just the
    // safe area to report.
    engine::Engine::RunFrames(1);

    engine::Screen::ReportSafeArea({0, 96, 1080, 1920 - 96 - 120});
    // A single frame is the point of the check: the first helper's Update must reach the second
    // canvas in the same pass.
    engine::Engine::RunFrames(1);
    for (engine::GameObject* root : {first, second}) {
        const auto* safe = root->transform()->Find("SafeArea")->gameObject()->rectTransform();
        // 96 / 1920 = 0.05 at the bottom and 1800 / 1920 = 0.9375 at the top.
        EXPECT_NEAR(safe->anchorMin.y, 96.f / 1920.f, 1e-5f) << root->name;
        EXPECT_NEAR(safe->anchorMax.y, (1920.f - 120.f) / 1920.f, 1e-5f) << root->name;
    }
    // A canvas without a safe-area child must neither gain one nor be rescaled.
    EXPECT_EQ(bare->transform()->childCount(), 0);
    EXPECT_EQ(bare->transform()->localScale(), bareScale);

    int orientationChanges = 0, resolutionChanges = 0;
    // Listeners are added after the safe-area step, so the counters cover the turn alone.
    CanvasHelper::onOrientationChange().AddListener([&] { ++orientationChanges; });
    CanvasHelper::onResolutionChange().AddListener([&] { ++resolutionChanges; });
    engine::Object::DestroyImmediate(first);  // the second takes over the watch
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    // Several frames show that the turn is not reported again: the first report stores the
    // orientation and the size, and later comparisons find no difference.
    engine::Engine::RunFrames(3);
    EXPECT_EQ(orientationChanges, 1);
    EXPECT_EQ(resolutionChanges, 0) << "the turn was reported as an orientation change";
    EXPECT_TRUE(CanvasHelper::isLandscape());
}

TEST_F(CanvasHelperTest, AStageObjectIsScaledSoItsLeftEndSitsInsideTheView) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<engine::Camera>()->orthographicSize = 5.f;
    PlayOptions options;
    PlayOptions::SetCurrent(&options);
    for (GameMode mode : {GameMode::FreePlay, GameMode::FreePlayLandscape}) {
        options.gameMode = mode;
        auto* stage = engine::GameObject::Create("Stage");
        auto* left = engine::GameObject::Create("Left", stage->transform());
        left->transform()->SetLocalPosition({-4, 0, 0});
        // Inactive until `leftPoint` and `padding` are set, since FitLeftPointToScreen reads both
        // in Start.
        stage->SetActive(false);
        auto* fit = stage->AddComponent<FitLeftPointToScreen>();
        fit->leftPoint = left->transform();
        fit->padding = 0.5f;
        stage->SetActive(true);
        engine::Engine::RunFrames(1);
        const float halfWidth = 5.f * 1080.f / 1920.f;
        if (mode == GameMode::FreePlay) {
            // The half width is 2.8125 and the reach 4 + 0.5, so f is 0.625. The left end moves
            // from -4 to -2.5, which is the view's edge at -2.8125 plus the scaled padding of
            // 0.3125.
            const float f = halfWidth / 4.5f;
            EXPECT_NEAR(stage->transform()->localScale().x, f, 1e-5f);
            EXPECT_NEAR(left->transform()->position().x, -halfWidth + 0.5f * f, 1e-5f);
        } else {
            EXPECT_FLOAT_EQ(stage->transform()->localScale().x, 1.f) << "landscape modes are left alone";
        }
        engine::Object::DestroyImmediate(stage);
    }
    // `options` is a local whose address was registered, so it is unregistered before it goes out
    // of scope.
    PlayOptions::SetCurrent(nullptr);
}

}  // namespace
}  // namespace starcue

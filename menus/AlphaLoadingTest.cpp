/*
 * Checks the life of the fading overlay by running engine time past its fades and limits. The
 * tests cover a full fade in and out, a restart during the fade out, the time limit, and use
 * through ILoadingOverlay alone. A null Current() is the sign that the overlay has been destroyed.
 */
#include "menus/AlphaLoading.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "menus/SceneLoading.h"
#include "menus/ScreenTestSupport.h"

namespace starcue {
namespace {

class AlphaLoadingTest : public testing::ScreenTest {};

TEST_F(AlphaLoadingTest, TheFadingOverlayFadesInAndDestroysItselfOnceFadedOut) {
    AlphaLoading* overlay = AlphaLoading::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(ILoadingOverlay::Current(), overlay);
    overlay->StartLoading(0.5f);
    // Half of the 0.5 s fade: the alpha is only bounded, so the test does not depend on the easing
    // curve.
    engine::Engine::RunFor(0.25);
    const float halfway = overlay->bg->color.a;
    EXPECT_GT(halfway, 0.f);
    EXPECT_LT(halfway, 1.f);
    engine::Engine::RunFor(0.3);
    EXPECT_FLOAT_EQ(overlay->bg->color.a, 1.f);

    overlay->EndLoading(0.5f);
    engine::Engine::RunFor(0.3);
    ASSERT_EQ(ILoadingOverlay::Current(), overlay) << "still fading out";
    EXPECT_LT(overlay->bg->color.a, 1.f);
    // Now 0.6 s after EndLoading, past its 0.5 s wait, so the object is gone.
    engine::Engine::RunFor(0.3);
    EXPECT_EQ(ILoadingOverlay::Current(), nullptr);
    AlphaLoading* next = AlphaLoading::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isShown()) << "a new overlay, not yet shown";
}

TEST_F(AlphaLoadingTest, StartingAgainWhileFadingOutKeepsTheOverlay) {
    AlphaLoading* overlay = AlphaLoading::Instance();
    overlay->StartLoading(0.1f);
    engine::Engine::RunFor(0.2);
    overlay->EndLoading(0.5f);
    engine::Engine::RunFor(0.2);
    // Comes 0.2 s into a 0.5 s fade out, while the destroying coroutine still waits. The 1 s run
    // that follows would outlast that wait if it had not been stopped.
    overlay->StartLoading(0.1f);
    engine::Engine::RunFor(1.0);
    ASSERT_EQ(ILoadingOverlay::Current(), overlay);
    EXPECT_TRUE(overlay->isShown());
    EXPECT_FLOAT_EQ(overlay->bg->color.a, 1.f);
}

TEST_F(AlphaLoadingTest, TheFadingOverlayEndsItselfOnlyPastItsTimeLimit) {
    AlphaLoading* overlay = AlphaLoading::Instance();
    overlay->StartLoading(0.1f);
    engine::Engine::RunFor(30.0);
    EXPECT_TRUE(overlay->isShown()) << "the default limit is 999999 seconds";
    // About 30 s have been counted already, so the next Update passes the new limit of 2 and
    // starts a 0.5 s fade out, which fits within the 3 s run.
    overlay->maxTimeDestroy = 2;
    engine::Engine::RunFor(3.0);
    EXPECT_EQ(ILoadingOverlay::Current(), nullptr);
}

TEST_F(AlphaLoadingTest, LowerFoldersStartAndEndTheOverlayAndWriteOnItThroughThePort) {
    EXPECT_EQ(ILoadingOverlay::Current(), nullptr);
    ILoadingOverlay::End(0.5f);  // none shown: nothing is made
    EXPECT_EQ(ILoadingOverlay::Current(), nullptr);
    ILoadingOverlay::Start(0.5f);
    ILoadingOverlay::ShowText("37%");
    // These frames let the overlay's Start and Update run, and neither may replace the custom text
    // with the percentage.
    engine::Engine::RunFrames(20);
    ASSERT_NE(ILoadingOverlay::Current(), nullptr);
    EXPECT_EQ(Frame().TextOf("LoadingText"), "37%");
    ISceneLoading::Start();
    EXPECT_TRUE(SceneLoading::Instance()->isShown());
}

}  // namespace
}  // namespace starcue

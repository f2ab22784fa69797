/*
 * Runs the counter on simulated frames of fixed length and reads back what it wrote, so the
 * expected rates follow from the frame time: 1 / 0.02 gives 50 and 1 / 0.04 gives 25. Make builds
 * the counter for each test; settings and options must be in place before it, or before the frames
 * that use them.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameConfig.h"
#include "foundation/PlayOptions.h"
#include "songs/FpsCounter.h"

namespace starcue {
namespace {

class FpsCounterTest : public testing::FoundationTest {
protected:
    FpsCounter* Make() {
        auto* root = engine::GameObject::Create("hud", nullptr, engine::TransformKind::Rect);
        // The root stays inactive until the text is attached, so the counter starts with
        // `_fpsText` already set.
        root->SetActive(false);
        text = engine::GameObject::Create("fps", root->transform(), engine::TransformKind::Rect)->AddComponent<engine::Text>();
        auto* counter = root->AddComponent<FpsCounter>();
        counter->_fpsText.Reset(text);
        root->SetActive(true);
        return counter;
    }
    engine::Text* text = nullptr;
};

TEST_F(FpsCounterTest, ShowsVersionAndRateOncePerRefresh) {
    FpsCounter* counter = Make();
    EXPECT_EQ(FpsCounter::ins.get(), counter);
    engine::Engine::RunFrames(3, 0.02);
    EXPECT_EQ(text->text, "v" + GameConfig::GAME_VERSION_STR + " FPS: 50");
    engine::Engine::RunFrames(3, 0.04);  // within the refresh time: unchanged
    EXPECT_EQ(text->text, "v" + GameConfig::GAME_VERSION_STR + " FPS: 50");
    // 30 frames of 0.04 s make 1.2 s, more than the default refresh time of 1 s, so the new rate
    // must appear.
    engine::Engine::RunFrames(30, 0.04);
    EXPECT_EQ(text->text, "v" + GameConfig::GAME_VERSION_STR + " FPS: 25");
}

TEST_F(FpsCounterTest, LandscapeModesBreakTheLine) {
    PlayOptions options;
    options.gameMode = GameMode::FreePlayLandscape;
    PlayOptions::SetCurrent(&options);
    ASSERT_TRUE(options.IsPCMode());
    Make();
    engine::Engine::RunFrames(3, 0.02);
    EXPECT_EQ(text->text, "v" + GameConfig::GAME_VERSION_STR + "\nFPS: 50");
    // The current options point at a local of this test and must be cleared before it goes out of
    // scope.
    PlayOptions::SetCurrent(nullptr);
}

TEST_F(FpsCounterTest, SettingOffHidesTheTextAndStopsRefreshing) {
    Store().SetInt("is_show_hud", 0);
    Make();
    engine::Engine::RunFrames(3, 0.02);
    EXPECT_FALSE(text->gameObject()->activeSelf());
    EXPECT_TRUE(text->text.empty());
    FpsCounter::ins->ShowFPS(true);
    // One frame is enough: a hidden counter leaves Update before it moves `nextRefreshTime`, which
    // is still 0 here.
    engine::Engine::RunFrames(1, 0.02);
    EXPECT_TRUE(text->gameObject()->activeSelf());
    EXPECT_FALSE(text->text.empty());
}

}  // namespace
}  // namespace starcue

/*
 * Drives the real overlay frame by frame and checks its two lives: the percentage that creeps,
 * stops at 99 and disappears after EndLoading, and the custom text that replaces it and survives a
 * scene change.
 */
#include "menus/SceneLoading.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "menus/ScreenTestSupport.h"

namespace starcue {
namespace {

class SceneLoadingTest : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A fixed seed repeats the same steps in each run, so the frame counts below cannot fail
        // by chance.
        engine::Random::Seed(7);
    }
    // stoi stops at the first character that is not a digit, so "42%" gives 42.
    static int Percent(const engine::Text* label) { return std::stoi(label->text); }
};

TEST_F(SceneLoadingTest, TheLoadingScreenCreepsTowards99AndHidesAfterItsEnd) {
    SceneLoading* loading = SceneLoading::Instance();
    ASSERT_NE(loading, nullptr);
    loading->StartLoading();
    EXPECT_TRUE(loading->isShown());
    EXPECT_EQ(loading->loadingText->text, "0%");
    int last = 0;
    bool rose = false;
    // About 120 frames are enough on average; 400 leaves ample room to reach 99 and then to see it
    // stay there.
    for (int frame = 0; frame < 400; ++frame) {
        engine::Engine::RunFrames(1);
        const int now = Percent(loading->loadingText.get());
        EXPECT_GE(now, last);
        EXPECT_LE(now - last, 5);
        rose = rose || now > last;
        last = now;
    }
    EXPECT_TRUE(rose);
    EXPECT_EQ(last, 99) << "never past 99 by itself";

    int hidden = 0;
    loading->onHide.AddListener([&] { ++hidden; });
    loading->EndLoading();
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(loading->isShown()) << "hidden only after its animation time";
    // Just longer than the default animTime of 0.2 seconds.
    engine::Engine::RunFor(0.25);
    EXPECT_FALSE(loading->isShown());
    EXPECT_EQ(SceneLoading::Instance(), loading) << "kept for the whole process";
}

TEST_F(SceneLoadingTest, ACustomTextStaysAndALaterStartShowsZeroWithoutCreeping) {
    engine::SceneManager::Register("Next", [] {});
    SceneLoading* loading = SceneLoading::Instance();
    loading->StartLoading();
    loading->ShowCustomLoadingText("42%");
    engine::SceneManager::LoadScene("Next");
    engine::Engine::RunFrames(30);
    EXPECT_EQ(SceneLoading::Instance(), loading) << "it outlives the scene";
    EXPECT_EQ(Frame().TextOf("LoadingText"), "42%");
    loading->EndLoading();
    engine::Engine::RunFor(0.3);
    loading->StartLoading();
    engine::Engine::RunFrames(60);
    // StartLoading writes "0%" directly, but the custom flag is still set, so Update leaves the
    // label alone for all 60 frames.
    EXPECT_EQ(loading->loadingText->text, "0%");
}

}  // namespace
}  // namespace starcue

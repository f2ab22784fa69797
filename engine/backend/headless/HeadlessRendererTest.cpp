/*
 * Moves a sprite over five frames and checks that the recorder counted five, kept the newest three
 * and has the sprite's movement in them.
 */
#include "engine/backend/headless/HeadlessRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/RenderTestSupport.h"

namespace engine::testing {
namespace {

class HeadlessRendererTest : public RenderTest {};

TEST_F(HeadlessRendererTest, RecordsWhatEachFrameShowed) {
    auto& recorder = HeadlessRenderer::Install(3);
    MakeCamera();
    SpriteRenderer* s = MakeSprite("Mover", {0, 0, 0});
    for (int i = 0; i < 5; ++i) {
        s->transform()->SetPosition({static_cast<float>(i) * 0.5f, 0, 0});
        Engine::RunFrames(1);
    }
    EXPECT_EQ(recorder.framesRecorded(), 5u);
    ASSERT_EQ(recorder.frames().size(), 3u);
    EXPECT_EQ(recorder.last().frame, 5);
    const DrawCommand* now = recorder.last().Find("Mover");
    // The kept frames show x at 1.0, 1.5 and 2.0, so oldest to newest is one unit, 128 pixels
    // here.
    const DrawCommand* before = recorder.frames().front().Find("Mover");
    ASSERT_NE(now, nullptr);
    ASSERT_NE(before, nullptr);
    EXPECT_NEAR(now->bounds.center().x - before->bounds.center().x, 128.f, 0.01f) << "two frames of half a unit";
}

}  // namespace
}  // namespace engine::testing

// An in-game sprite button follows one finger by its id: the finger's place in the frame's
// list may change while it stays down.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/FoundationTestSupport.h"
#include "play/OnTapSprite.h"

namespace starcue {
namespace {

// Puts a 400 by 400 pixel screen under a camera 4 units tall, so world origin is screen (200, 200)
// and a sprite at x = 1 is pressed at (300, 200). Frames of fingers are scripted by hand, and
// every sprite made here counts into the same two counters.
class OnTapSpriteTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // The size goes in before the camera exists; together with the orthographic size of 2 it
        // fixes the scale that the pixel coordinates in the tests rely on.
        engine::Screen::ReportSize(400, 400);
        auto* camera = engine::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>()->orthographicSize = 2.f;  // 100 pixels a unit
        engine::Input::SetSource(input);
    }
    void TearDown() override {
        // Detaches the scripted source before the base fixture takes its world down, so input no
        // longer points at this test's fingers.
        engine::Input::SetSource(nullptr);
        FoundationTest::TearDown();
    }
    // Makes a pressable sprite on the horizontal axis, at screen x = 200 + 100 * x. The collider
    // gives it the area a finger can be on.
    OnTapSprite* Sprite(float x) {
        auto* object = engine::GameObject::Create("sprite");
        object->transform()->SetPosition({x, 0, 0});
        object->AddComponent<engine::BoxCollider2D>();
        auto* sprite = object->AddComponent<OnTapSprite>();
        sprite->onTap.AddListener([this] { ++downs; });
        sprite->onTapUp.AddListener([this] { ++ups; });
        return sprite;
    }
    // Queues one frame of fingers and runs exactly one engine frame, so the expectations after a
    // call see the result of that frame.
    void Frame(const engine::ScriptedInputSource::Frame& frame) {
        input->Queue(frame);
        engine::Engine::RunFrames(1);
    }
    std::shared_ptr<engine::ScriptedInputSource> input = std::make_shared<engine::ScriptedInputSource>();
    int downs = 0, ups = 0;
};

TEST_F(OnTapSpriteTest, TheFingerOnTheSpriteIsKnownByItsIdWhenOthersComeAndGo) {
    OnTapSprite* sprite = Sprite(1.f);  // screen (300, 200)
    using F = engine::ScriptedInputSource::Frame;
    Frame(F{}.Finger(1, {60, 60}));                         // an earlier finger, elsewhere
    Frame(F{}.Finger(1, {60, 60}).Finger(2, {300, 200}));  // the second one presses the sprite
    EXPECT_TRUE(sprite->isPressed);
    EXPECT_EQ(downs, 1);
    Frame(F{}.Finger(2, {300, 200}));  // the first lifts: the sprite's finger is now first in the list
    // One pixel of movement is 0.01 unit, still well inside the sprite, so it must not count as
    // sliding off.
    Frame(F{}.Finger(2, {301, 201}));
    EXPECT_TRUE(sprite->isPressed) << "still held by the same finger";
    EXPECT_EQ(ups, 0);
    Frame(F{});
    // State is read only after a second frame, so a release that was reported twice would show as
    // ups being 2.
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(sprite->isPressed);
    EXPECT_EQ(ups, 1);
}

TEST_F(OnTapSpriteTest, AFingerSlidingOntoAnotherSpriteReleasesTheFirstAndPressesNothing) {
    OnTapSprite* left = Sprite(-1.f);  // screen (100, 200)
    OnTapSprite* right = Sprite(1.f);
    using F = engine::ScriptedInputSource::Frame;
    Frame(F{}.Finger(1, {100, 200}));
    ASSERT_TRUE(left->isPressed);
    Frame(F{}.Finger(1, {300, 200}));
    EXPECT_FALSE(left->isPressed);
    EXPECT_FALSE(right->isPressed) << "a sprite only takes a touch that begins on it";
    // The counters are shared by both sprites, so one down and one up in total also prove that the
    // right sprite sent nothing.
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

}  // namespace
}  // namespace starcue

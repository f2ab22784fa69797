/*
 * These tests drive the input state one frame at a time and check what the game would read after
 * each step. Most events come from a scripted source whose frames list what is held down, and a
 * finger or key missing from the next frame is expected to be released. Others are fed directly,
 * to get several events into one frame or to check their order against the script's.
 */
#include <gtest/gtest.h>

#include "engine/core/TestSupport.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"

namespace engine {
namespace {

using Frame = ScriptedInputSource::Frame;

// Each test gets its own script, installed as the input source. The test keeps its shared pointer,
// so it can go on queuing frames after the source is set.
class InputTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::SetSource(script);
    }
    void Step() { Engine::RunFrames(1); }

    std::shared_ptr<ScriptedInputSource> script = std::make_shared<ScriptedInputSource>();
};

// The empty last frame lifts the finger, which must still be listed once as Ended. The delta of 10
// in the second frame is 20 - 10, and `rawPosition` stays at the first contact throughout.
TEST_F(InputTest, OneFingerGoesThroughEveryPhase) {
    struct Expect { TouchPhase phase; Vector2 position; Vector2 delta; };
    script->Queue(Frame{}.Finger(7, {10, 10}));
    script->Queue(Frame{}.Finger(7, {20, 10}));
    script->Queue(Frame{}.Finger(7, {20, 10}));
    script->Queue(Frame{});
    const Expect expected[] = {
        {TouchPhase::Began, {10, 10}, {0, 0}},
        {TouchPhase::Moved, {20, 10}, {10, 0}},
        {TouchPhase::Stationary, {20, 10}, {0, 0}},
        {TouchPhase::Ended, {20, 10}, {0, 0}},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        Step();
        ASSERT_EQ(Input::touchCount(), 1) << "frame " << i;
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 0) << "frame " << i;
        EXPECT_EQ(t.phase, expected[i].phase) << "frame " << i;
        EXPECT_EQ(t.position, expected[i].position) << "frame " << i;
        EXPECT_EQ(t.deltaPosition, expected[i].delta) << "frame " << i;
        EXPECT_EQ(t.rawPosition, Vector2(10, 10)) << "frame " << i;
    }
    // The ended touch is dropped at the start of the frame after the one that showed it.
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

// An index in the touch list is not a finger id. When A goes, B moves from index 0's neighbor to
// index 0 itself but keeps id 1.
TEST_F(InputTest, FingerIdsStayStableWhileOthersComeAndGo) {
    script->Queue(Frame{}.Finger(100, {1, 1}));                              // A down
    script->Queue(Frame{}.Finger(100, {1, 1}).Finger(200, {5, 5}));          // B down
    script->Queue(Frame{}.Finger(200, {5, 5}));                              // A up
    script->Queue(Frame{}.Finger(200, {6, 5}).Finger(300, {9, 9}));          // C down

    Step();
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    Step();
    // A has lifted but is still listed for this frame, so the count stays at 2.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

    Step();  // B keeps its id; the new finger takes the lowest free one
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Id 0 is free again because A's touch was removed before the new finger's event was applied.
    // The raw number 300 plays no part in the choice.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(9, 9));
}

// One table serves both the key and the mouse button, since they are pressed and released in the
// same frames: three frames held, then one frame of up.
TEST_F(InputTest, KeyIsDownOnlyOnItsFirstFrame) {
    script->Hold(Frame{}.Key(KeyCode::Space).Mouse({40, 50}, {0}), 3);
    // The mouse stays in place with no button listed, so the fourth frame releases the button
    // without moving the pointer.
    script->Queue(Frame{}.Mouse({40, 50}));
    struct Expect { bool down, held, up; };
    const Expect expected[] = {{true, true, false}, {false, true, false}, {false, true, false}, {false, false, true}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        Step();
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), expected[i].down) << "frame " << i;
        EXPECT_EQ(Input::GetKey(KeyCode::Space), expected[i].held) << "frame " << i;
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), expected[i].up) << "frame " << i;
        EXPECT_EQ(Input::GetMouseButtonDown(0), expected[i].down) << "frame " << i;
        EXPECT_EQ(Input::GetMouseButton(0), expected[i].held) << "frame " << i;
        EXPECT_EQ(Input::GetMouseButtonUp(0), expected[i].up) << "frame " << i;
        EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    }
    EXPECT_EQ(Input::mousePosition(), Vector3(40, 50, 0));
}

// All four events land in the same frame, so both ends have to wait: the touch through its pending
// end, the key through its delayed release.
TEST_F(InputTest, PressAndReleaseWithinOneFrameIsSeenOverTwoFrames) {
    Input::FeedTouchDown(42, {3, 4});
    Input::FeedTouchUp(42, {3, 4});
    Input::FeedKey(KeyCode::Escape, true);
    Input::FeedKey(KeyCode::Escape, false);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // The release has arrived already but must not show until the next frame.
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

// First one finger is canceled while the other stays down, then everything still held is let go at
// once.
TEST_F(InputTest, CancelAndFocusLossEndEverything) {
    script->Queue(Frame{}.Finger(1, {0, 0}).Finger(2, {5, 5}).Key(KeyCode::A));
    script->Queue(Frame{}.Finger(1, {0, 0}).Finger(2, {5, 5}).Key(KeyCode::A).Cancel(2));
    Step();
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);

    Input::SetSource(nullptr);  // the script would keep holding them
    Input::FeedReleaseAll();
    Step();
    // Finger 2 was canceled a frame ago and is gone, which leaves finger 1. It began in an earlier
    // frame, so its cancel shows at once, as does the release of the key.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

// The fed text comes first although the script was filled earlier, because the queue is taken
// before the source is polled. The wheel turns 1 and 2 add up to 3.
TEST_F(InputTest, TypedTextAndWheelBelongToTheirFrame) {
    script->Queue(Frame{}.Key(KeyCode::LeftShift).Type("Hé"));
    Input::FeedText("!");
    Input::FeedScroll({0, 1});
    Input::FeedScroll({0, 2});
    Step();
    EXPECT_EQ(Input::inputString(), "!Hé") << "fed text and scripted text in arrival order";
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 3})) << "turns within a frame add up";
    Step();  // the script repeats its frame: keys stay held, text and wheel do not repeat
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2{});
}

// Follows a bound key's touch beside a real finger, then through a new position, an unbind while
// held and a tap within one frame.
TEST_F(InputTest, ABoundKeyIsAFingerAtItsPlaceWhileHeld) {
    Input::BindKeyToTouch(KeyCode::D, {10, 20});
    script->Hold(Frame{}.Key(KeyCode::D).Finger(5, {300, 300}), 2);
    script->Queue(Frame{}.Key(KeyCode::D));
    script->Queue(Frame{}.Key(KeyCode::D));
    script->Queue(Frame{}.Key(KeyCode::D));
    script->Queue(Frame{}.Key(KeyCode::F));  // not bound: no finger
    script->Queue(Frame{});
    auto keyTouch = [] {
        for (const Touch& t : Input::touches()) {
            // The real finger sits at (300, 300), so a touch anywhere else is the key's. This
            // still holds in the frame where the real finger ends and remains listed.
            if (t.position != Vector2(300, 300)) return t;
        }
        return Touch{};
    };
    Step();
    ASSERT_EQ(Input::touchCount(), 2) << "the key's finger and a real one";
    EXPECT_TRUE(Input::GetKey(KeyCode::D)) << "the key is still a key";
    EXPECT_EQ(keyTouch().phase, TouchPhase::Began);
    // Needed besides the phase check: the fallback touch also reads Began, but its position is not
    // (10, 20).
    EXPECT_EQ(keyTouch().position, Vector2(10, 20));
    EXPECT_NE(Input::GetTouch(0).fingerId, Input::GetTouch(1).fingerId);
    Step();
    EXPECT_EQ(keyTouch().phase, TouchPhase::Stationary);
    // Called between frames, so the move is queued and shows in the next step as Moved.
    Input::BindKeyToTouch(KeyCode::D, {40, 20});  // the lanes moved
    Step();
    EXPECT_EQ(keyTouch().phase, TouchPhase::Moved);
    EXPECT_EQ(keyTouch().position, Vector2(40, 20));
    Step();
    Input::UnbindKeyTouch(KeyCode::D);  // unbinding a held key lifts its finger
    Step();
    // The script still holds D here, so the lift comes from the unbind alone. The real finger
    // ended two frames earlier and no longer counts.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::touchCount(), 0) << "an unbound key is no finger";
    EXPECT_TRUE(Input::GetKey(KeyCode::F));
    // A press and release within one frame is seen, over two frames, as a finger too.
    Input::BindKeyToTouch(KeyCode::J, {1, 1});
    // Both events reach the bound key in one frame, and its touch goes down and up with it: Began
    // now, Ended in the next step.
    Input::FeedKey(KeyCode::J, true);
    Input::FeedKey(KeyCode::J, false);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The touch of J has already ended, so this just drops the binding and lifts nothing.
    Input::ClearKeyTouchBindings();
}

}  // namespace
}  // namespace engine

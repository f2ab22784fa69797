/*
 * Plays real sequences frame by frame and compares the values written by their tweens, and the
 * callback counts, with hand-worked time lines. The steps of 0.125 and 0.25 s are exact in binary,
 * so a check can fall right on a boundary without drift. The tests cover looping, placement, start
 * values, playing backwards, killing and refusal.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TestSupport.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

class SequenceTest : public testing::EngineTest {
protected:
    // The tween keeps a reference to value, so the variable must outlive it. Linear easing makes
    // the expected value equal to the elapsed fraction.
    static Tween Linear(float& value, float end, float duration) {
        return Tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, LoopsUnderHalfTimeScale) {
    // One loop: a 1 s move, a 0.5 s pause, then a callback. At time scale 0.5 a loop lasts 3 s
    // of real time: 24 frames of 0.125 s.
    float x = 0.f;
    int callbacks = 0, steps = 0, completed = 0;
    Sequence s = Sequence::Create();
    s.Append(Linear(x, 1.f, 1.f)).AppendInterval(0.5f).AppendCallback([&] { ++callbacks; });
    s.SetLoops(3, LoopType::Restart).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completed; });
    Time::SetTimeScale(0.5f);

    struct Check { int frame; float x; int callbacks; int steps; };
    // Each frame adds 0.0625 s of scaled time. Frame 8 is at 0.5 s; frame 23 is at 1.4375 s, just
    // short of the callback; frame 24 reaches 1.5 s and ends the loop; frame 25 is 0.0625 s into
    // the next one.
    const Check checks[] = {
        {8, 0.5f, 0, 0},     {16, 1.f, 0, 0},     {23, 1.f, 0, 0},  {24, 1.f, 1, 1},
        {25, 0.0625f, 1, 1}, {48, 1.f, 2, 2},     {56, 0.5f, 2, 2}, {72, 1.f, 3, 3},
    };
    int frame = 0;
    for (const auto& c : checks) {
        // Frames in the table are absolute, so only the difference is run.
        Engine::RunFrames(c.frame - frame, 0.125);
        frame = c.frame;
        EXPECT_FLOAT_EQ(x, c.x) << "frame " << c.frame;
        EXPECT_EQ(callbacks, c.callbacks) << "frame " << c.frame;
        EXPECT_EQ(steps, c.steps) << "frame " << c.frame;
    }
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(s.IsActive());
    Engine::RunFrames(24, 0.125);
    EXPECT_EQ(callbacks, 3) << "nothing after the last loop";
}

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceOnOneTimeLine) {
    float a = 0, b = 0, c = 0, d = 0;
    int marks = 0;
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1.f, 1.f));        // 0 .. 1
    s.Join(Linear(b, 1.f, 0.5f));         // 0 .. 0.5, with a
    s.AppendInterval(0.5f);               // 1 .. 1.5
    s.Append(Linear(c, 1.f, 1.f));        // 1.5 .. 2.5
    s.Insert(0.25f, Linear(d, 1.f, 0.5f));  // 0.25 .. 0.75
    s.PrependInterval(1.f);               // everything one second later
    // Added after the shift, so it stays at 2 and does not move to 3.
    s.InsertCallback(2.f, [&] { ++marks; });
    // The last tween ended at 2.5 before the one-second shift.
    EXPECT_FLOAT_EQ(s.Duration(), 3.5f);

    struct Check { float at; float a, b, c, d; int marks; };
    // After the shift a runs 1..2, b 1..1.5, c 2.5..3.5 and d 1.25..1.75. At 1.5 that makes a half
    // done, b finished and d half done.
    const Check checks[] = {
        {0.5f, 0, 0, 0, 0, 0},         {1.25f, 0.25f, 0.5f, 0, 0, 0}, {1.5f, 0.5f, 1, 0, 0.5f, 0},
        {2.f, 1, 1, 0, 1, 1},          {2.25f, 1, 1, 0, 1, 1},        {3.f, 1, 1, 0.5f, 1, 1},
        {3.5f, 1, 1, 1, 1, 1},
    };
    float now = 0.f;
    for (const auto& k : checks) {
        Engine::RunFor(k.at - now, 0.25);
        now = k.at;
        EXPECT_FLOAT_EQ(a, k.a) << "at " << k.at;
        EXPECT_FLOAT_EQ(b, k.b) << "at " << k.at;
        EXPECT_FLOAT_EQ(c, k.c) << "at " << k.at;
        EXPECT_FLOAT_EQ(d, k.d) << "at " << k.at;
        EXPECT_EQ(marks, k.marks) << "at " << k.at;
    }
}

TEST_F(SequenceTest, ALaterTweenStartsWhereTheEarlierOneEnded) {
    float x = 0.f;
    Sequence s = Sequence::Create();
    s.Append(Linear(x, 1.f, 1.f)).Append(Linear(x, 3.f, 1.f));
    Engine::RunFrames(6, 0.25);
    // At 1.5 s the second tween is halfway from 1 to 3. Had it taken its start when it was
    // appended, it would run from 0 and give 1.5.
    EXPECT_FLOAT_EQ(x, 2.f);
    s.Restart();
    EXPECT_FLOAT_EQ(x, 0.f) << "a restart puts the first tween's start back";
}

TEST_F(SequenceTest, YoyoPlaysBackwardsWithOneStepCallbackPerLoop) {
    float x = 0.f;
    int steps = 0, callbacks = 0;
    Sequence s = Sequence::Create();
    s.Append(Linear(x, 1.f, 1.f)).AppendCallback([&] { ++callbacks; });
    s.SetLoops(4, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    Engine::RunFor(1.5, 0.25);
    // Half a second into the second loop, which runs from 1 back to 0.
    EXPECT_FLOAT_EQ(x, 0.5f);
    Engine::RunFor(0.5, 0.25);
    EXPECT_FLOAT_EQ(x, 0.f);
    EXPECT_EQ(steps, 2);
    Engine::RunFor(2.0, 0.25);
    EXPECT_EQ(steps, 4);
    // The callback sits at 1 s and is passed going forward in loops one and three; loops two and
    // four run back.
    EXPECT_EQ(callbacks, 2) << "callbacks run when passed going forward";
}

TEST_F(SequenceTest, KillingASequenceStopsItsTweens) {
    float x = 0.f;
    Tween inner = Linear(x, 1.f, 1.f);
    Sequence s = Sequence::Create();
    s.Append(inner);
    Engine::RunFrames(2, 0.25);
    // Neither call on the nested tween may have an effect: x was 0.5 after two frames and must
    // still reach 0.75 on the next.
    inner.Kill();
    inner.Pause();
    Engine::RunFrames(1, 0.25);
    EXPECT_FLOAT_EQ(x, 0.75f) << "a tween in a sequence is driven by the sequence only";
    s.Kill();
    Engine::RunFrames(4, 0.25);
    EXPECT_FLOAT_EQ(x, 0.75f);
    // The child is marked killed along with its sequence, so its own handle reports inactive too.
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, RefusesWhatCannotBeNested) {
    LogCapture log;
    float x = 0.f;
    Tween inner = Linear(x, 1.f, 1.f);
    Sequence s = Sequence::Create();
    s.Append(inner).Append(inner);
    EXPECT_FLOAT_EQ(s.Duration(), 1.f) << "the second append of the same tween is refused";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "already in a sequence"));
    // One frame is enough to start the sequence, so the next Append is refused for that reason and
    // not because of the tween, which is new.
    Engine::RunFrames(1, 0.25);
    s.Append(Linear(x, 2.f, 1.f));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "already started"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
}

}  // namespace
}  // namespace engine

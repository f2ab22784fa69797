/*
 * Runs the engine in fixed steps of 0.25 s and compares tweened values with ones worked out by
 * hand. A tween made between frames moves in the next frame run, so N frames advance it by N x
 * 0.25 s of real time. Most tests drive the fixture's x through ToX, with a linear ease where the
 * expected value should equal the plain fraction of time passed.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TestSupport.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"

namespace engine {
namespace {

class TweenTest : public testing::EngineTest {
protected:
    // Every tween made by ToX reads and writes this one variable, so two of them running at once
    // would overwrite each other.
    float x = 0.f;
    Tween ToX(float end, float duration) {
        return Tween::To<float>([this] { return x; }, [this](float v) { x = v; }, end, duration);
    }
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndIsExact) {
    int completed = 0;
    Tween t = ToX(1.f, 1.f).OnComplete([&] { ++completed; });
    // OutQuad is 1 - (1 - p)^2: p = 0.25 gives 1 - 0.5625 = 0.4375, and p = 0.5 gives 0.75.
    const float expected[] = {0.4375f, 0.75f, 0.9375f, 1.f};
    for (float e : expected) {
        Engine::RunFrames(1, 0.25);
        EXPECT_FLOAT_EQ(x, e);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive()) << "a finished tween is killed";
    // Another second of frames shows that the killed tween does not complete again.
    Engine::RunFrames(4, 0.25);
    EXPECT_EQ(completed, 1);
}

class MakesTweenInUpdate : public Component {
    ENGINE_COMPONENT(MakesTweenInUpdate)

public:
    float value = 0.f;
    bool made = false;
    void Update() override {
        // Update runs each frame, so without this guard a new tween would be added every time.
        // Making it inside Update matters: the tween phase of that same frame still follows, and
        // Step must skip the tween there because createdFrame equals the current frame.
        if (made) return;
        made = true;
        Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, 1.f, 1.f).SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, StartsTheFrameAfterItWasMadeFromTheValueThen) {
    auto* maker = GameObject::Create("maker")->AddComponent<MakesTweenInUpdate>();
    Engine::RunFrames(1, 0.25);
    EXPECT_EQ(maker->value, 0.f) << "the frame it was made in does not count";
    Engine::RunFrames(1, 0.25);
    EXPECT_FLOAT_EQ(maker->value, 0.25f);

    ToX(1.f, 1.f).SetEase(Ease::Linear);
    x = 0.5f;  // changed after the tween was made, before it starts
    // Halfway from 0.5 to 1 is 0.75; a start value taken when the tween was made would give 0.5.
    Engine::RunFrames(2, 0.25);
    EXPECT_FLOAT_EQ(x, 0.75f) << "the start value is read when the tween starts";
}

TEST_F(TweenTest, TweensEveryValueType) {
    float f = 0;
    int i = 0;
    Vector2 v2;
    Vector3 v3;
    Color c = Color::black();
    Tween::To<float>([&] { return f; }, [&](float v) { f = v; }, 4.f, 1.f).SetEase(Ease::Linear);
    Tween::To<int>([&] { return i; }, [&](int v) { i = v; }, 3, 1.f).SetEase(Ease::Linear);
    Tween::To<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{2, -2}, 1.f).SetEase(Ease::Linear);
    Tween::To<Vector3>([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{2, 4, 6}, 1.f).SetEase(Ease::Linear);
    Tween::To<Color>([&] { return c; }, [&](Color v) { c = v; }, Color{1, 1, 1, 0}, 1.f).SetEase(Ease::Linear);
    Engine::RunFrames(2, 0.25);
    EXPECT_FLOAT_EQ(f, 2.f);
    EXPECT_EQ(i, 2) << "1.5 rounds to the nearest int";
    EXPECT_EQ(v2, (Vector2{1, -1}));
    EXPECT_EQ(v3, (Vector3{1, 2, 3}));
    // Alpha runs down from black's 1 to 0 while the colours rise, so all four channels meet at
    // 0.5.
    EXPECT_EQ(c, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    Engine::RunFrames(2, 0.25);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(c, (Color{1, 1, 1, 0}));
}

TEST_F(TweenTest, DelayAndTimeScale) {
    ToX(1.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f);
    Engine::RunFrames(2, 0.25);
    EXPECT_EQ(x, 0.f) << "still in its delay";
    // The first two frames used up the delay, so these two make up half of the one-second
    // duration.
    Engine::RunFrames(2, 0.25);
    EXPECT_FLOAT_EQ(x, 0.5f);

    Time::SetTimeScale(0.f);
    float real = 0.f;
    Tween::To<float>([&] { return real; }, [&](float v) { real = v; }, 1.f, 1.f).SetEase(Ease::Linear).SetUpdate(true);
    Engine::RunFrames(2, 0.25);
    EXPECT_FLOAT_EQ(x, 0.5f) << "game time stands still at time scale 0";
    EXPECT_FLOAT_EQ(real, 0.5f) << "an unscaled tween runs on";
    Time::SetTimeScale(0.5f);
    // Two frames of 0.25 s at half speed add 0.25 to the 0.5 reached before the stop.
    Engine::RunFrames(2, 0.25);
    EXPECT_FLOAT_EQ(x, 0.75f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case { LoopType type; float atSeconds; float expected; };
    // With yoyo the second pass runs backwards: at 1.25 s it is 0.25 into that pass and shows
    // 0.75, and at 2 s it is back at 0. At 3 s the last loop has ended, so a restart loop stays at
    // 1 instead of jumping back to 0.
    const Case cases[] = {
        {LoopType::Restart, 1.25f, 0.25f}, {LoopType::Restart, 2.75f, 0.75f}, {LoopType::Restart, 3.f, 1.f},
        {LoopType::Yoyo, 1.25f, 0.75f},    {LoopType::Yoyo, 2.f, 0.f},        {LoopType::Yoyo, 2.5f, 0.5f},
        {LoopType::Yoyo, 3.f, 1.f},
    };
    for (const auto& c : cases) {
        x = 0.f;
        int steps = 0;
        ToX(1.f, 1.f).SetEase(Ease::Linear).SetLoops(3, c.type).OnStepComplete([&] { ++steps; });
        Engine::RunFor(c.atSeconds, 0.25);
        EXPECT_FLOAT_EQ(x, c.expected) << (c.type == LoopType::Yoyo ? "yoyo" : "restart") << " at " << c.atSeconds;
        // The cast drops the fraction, so 2.75 s means two finished loops.
        EXPECT_EQ(steps, static_cast<int>(c.atSeconds)) << "one step callback per finished loop, at " << c.atSeconds;
        // A case that stops before 3 s leaves its tween running, which would go on writing x
        // during the next case.
        Tween::KillAll();
    }
}

TEST_F(TweenTest, KillByTargetOrId) {
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b")->transform();
    int completedSeven = 0, killed = 0;
    Tween onA = TweenLocalPosition(a, {1, 0, 0}, 1.f).OnKill([&] { ++killed; });
    Tween idIsA = ToX(1.f, 1.f).SetId(a);
    Tween named = ToX(1.f, 1.f).SetId("ScreenShake0position");
    Tween seven = ToX(5.f, 1.f).SetId(7).OnComplete([&] { ++completedSeven; });
    Tween onB = TweenLocalPosition(b, {1, 0, 0}, 1.f);

    // One key reaches both tweens by different routes: onA through its target and idIsA through
    // its id. No frame has run yet, so waiting tweens must be found too.
    EXPECT_EQ(Tween::Kill(a), 2) << "the tween on a and the one whose id is a";
    EXPECT_FALSE(onA.IsActive());
    EXPECT_FALSE(idIsA.IsActive());
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(Tween::Kill("ScreenShake0position"), 1);
    EXPECT_FALSE(named.IsActive());
    EXPECT_EQ(Tween::Kill("nothing"), 0);

    // The tween has not started, yet completing it must still apply the end value and call
    // OnComplete before it is killed.
    EXPECT_EQ(Tween::Kill(7, /*complete=*/true), 1);
    EXPECT_EQ(x, 5.f) << "completing jumps to the end";
    EXPECT_EQ(completedSeven, 1);
    EXPECT_TRUE(onB.IsActive()) << "other targets are left alone";
    EXPECT_TRUE(Tween::IsTweening(b));
    // Five tweens were made and four killed, which leaves onB.
    EXPECT_EQ(Tween::ActiveCount(), 1);
}

TEST_F(TweenTest, DestroyingTheTargetKillsItsTweens) {
    struct Case { bool immediate; bool inSequence; const char* name; };
    const Case cases[] = {{false, false, "deferred"}, {true, false, "immediate"}, {true, true, "inside a sequence"}};
    for (const Case& c : cases) {
        GameObject* g = GameObject::Create("moving");
        int completed = 0, killed = 0;
        Tween t = TweenLocalPosition(g->transform(), {10, 0, 0}, 1.f);
        if (c.inSequence) {
            Sequence s = Sequence::Create();
            s.AppendInterval(0.25f).Append(t);
            // The handle now refers to the sequence, so the callbacks below are set on it and not
            // on the child it owns. The test gives the sequence no target of its own, so the loss
            // has to reach it through the child. After two frames the child is 0.25 s into its
            // move, past the interval.
            t = s;
        }
        t.OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
        Engine::RunFrames(2, 0.25);
        if (c.immediate) Object::DestroyImmediate(g);
        else Object::Destroy(g);
        // Two seconds is longer than either time line (1 s, or 1.25 s with the interval), so a
        // surviving tween would have completed by now.
        Engine::RunFrames(8, 0.25);
        EXPECT_FALSE(t.IsActive()) << c.name;
        EXPECT_EQ(killed, 1) << c.name;
        EXPECT_EQ(completed, 0) << c.name << ": a killed tween does not complete";
    }
}

TEST_F(TweenTest, PausePlayRestartComplete) {
    int completed = 0;
    // Without SetAutoKill(false) Step would kill the tween when it ends, and the Restart below
    // would do nothing.
    Tween t = ToX(1.f, 1.f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completed; });
    Engine::RunFrames(2, 0.25);
    t.Pause();
    Engine::RunFrames(4, 0.25);
    EXPECT_FLOAT_EQ(x, 0.5f) << "paused";
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Engine::RunFrames(2, 0.25);
    EXPECT_FLOAT_EQ(x, 1.f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(t.IsActive()) << "kept for a restart";

    t.Restart();
    EXPECT_FLOAT_EQ(x, 0.f) << "back to the start at once";
    Engine::RunFrames(1, 0.25);
    EXPECT_FLOAT_EQ(x, 0.25f);
    t.Complete();
    EXPECT_FLOAT_EQ(x, 1.f);
    // OnComplete runs once per run through, so the restarted tween calls it a second time.
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, RelativeEndIsAnOffset) {
    x = 2.f;
    // The end is 2 + 3 = 5; as an absolute end it would be 3.
    ToX(3.f, 1.f).SetRelative();
    Engine::RunFrames(4, 0.25);
    EXPECT_FLOAT_EQ(x, 5.f);
}

TEST_F(TweenTest, AThrowingCallbackKillsOnlyItsTween) {
    LogCapture log;
    float other = 0.f;
    // The exception leaves Forward and is caught in TweenSystem::OnPhase, which logs it and kills
    // this tween. It is made before the good one, so it is stepped first and the walk has to carry
    // on past it.
    Tween bad = ToX(1.f, 1.f).OnUpdate([] { throw std::runtime_error("boom"); });
    Tween good = Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.f, 1.f);
    Engine::RunFrames(4, 0.25);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_FLOAT_EQ(other, 1.f) << "the other tween ran to its end";
}

}  // namespace
}  // namespace engine

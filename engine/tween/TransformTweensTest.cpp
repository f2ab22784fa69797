/*
 * Checks the transform shortcuts by making real objects, running the engine for a fixed number of
 * simulated frames and reading the transform back. Most tests loop over a small table of cases,
 * with a fresh object for each case so that no tween or value carries over. Times and frame steps
 * are chosen so that the expected values can be worked out by hand. The cases cover end values,
 * rotation modes, looping, the fading of shakes, the swing of punches and a null transform.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TestSupport.h"

namespace engine {
namespace {

class TransformTweensTest : public testing::EngineTest {};

void ExpectNear(Vector3 a, Vector3 b, const char* what, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST_F(TransformTweensTest, ShortcutsReachTheirEnd) {
    // Each case pairs a tween with a reader in the same space, since a world position and a local
    // one differ under the moved parent.
    struct Case {
        const char* name;
        std::function<Tween(Transform*)> make;
        std::function<Vector3(Transform*)> read;
        Vector3 expected;
    };
    const Case cases[] = {
        {"position", [](Transform* t) { return TweenPosition(t, {5, 6, 0}, 1.f); },
         [](Transform* t) { return t->position(); }, {5, 6, 0}},
        {"position x", [](Transform* t) { return TweenPositionX(t, 4.f, 1.f); },
         [](Transform* t) { return t->position(); }, {4, 1, 0}},
        {"local position", [](Transform* t) { return TweenLocalPosition(t, {1, 2, 3}, 1.f); },
         [](Transform* t) { return t->localPosition(); }, {1, 2, 3}},
        {"local position y", [](Transform* t) { return TweenLocalPositionY(t, -3.f, 1.f); },
         [](Transform* t) { return t->localPosition(); }, {0, -3, 0}},
        {"scale", [](Transform* t) { return TweenScale(t, {2, 3, 1}, 1.f); },
         [](Transform* t) { return t->localScale(); }, {2, 3, 1}},
        {"uniform scale", [](Transform* t) { return TweenScale(t, 1.5f, 1.f); },
         [](Transform* t) { return t->localScale(); }, {1.5f, 1.5f, 1.5f}},
        {"local rotation", [](Transform* t) { return TweenLocalRotation(t, {0, 0, 90}, 1.f); },
         [](Transform* t) { return t->localEulerAngles(); }, {0, 0, 90}},
        {"rotation", [](Transform* t) { return TweenRotation(t, {0, 0, 45}, 1.f); },
         [](Transform* t) { return t->eulerAngles(); }, {0, 0, 45}},
    };
    // Under a moved parent, so world and local values differ.
    Transform* parent = GameObject::Create("parent")->transform();
    // The parent sits one unit up, so a child at local zero has world y 1. That is why the
    // "position x" case expects {4, 1, 0}: the tween moves x and must keep the world y it found.
    parent->SetLocalPosition({0, 1, 0});
    for (const auto& c : cases) {
        Transform* t = GameObject::Create(c.name, parent)->transform();
        c.make(t);
        // Five frames of 0.25 s make 1.25 s, past the 1 s duration, so the last frame also checks
        // that a finished tween stays on its end value.
        Engine::RunFrames(5, 0.25);
        ExpectNear(c.read(t), c.expected, c.name);
    }

    GameObject* ui = GameObject::Create("panel", nullptr, TransformKind::Rect);
    TweenAnchoredPosition(ui->rectTransform(), {30, -40}, 1.f);
    Engine::RunFrames(5, 0.25);
    EXPECT_EQ(ui->rectTransform()->anchoredPosition, (Vector2{30, -40}));
}

TEST_F(TransformTweensTest, FastTurnsTheShortWayBeyond360TurnsTheWholeWay) {
    struct Case { RotateMode mode; float halfwayZ; };
    // From 0 to 270 the short way is 90 degrees backwards, so halfway is -45, read back as 315.
    // Going straight, halfway is 270 / 2 = 135. Both modes finish at 270, so the midpoint is what
    // tells them apart.
    const Case cases[] = {{RotateMode::Fast, 315.f}, {RotateMode::FastBeyond360, 135.f}};
    for (const auto& c : cases) {
        Transform* t = GameObject::Create("spinner")->transform();
        // Linear easing is needed for the halfway figures, as another curve could be elsewhere
        // after half the time.
        TweenLocalRotation(t, {0, 0, 270}, 1.f, c.mode).SetEase(Ease::Linear);
        Engine::RunFrames(2, 0.25);
        EXPECT_NEAR(t->localEulerAngles().z, c.halfwayZ, 1e-2f);
        Engine::RunFrames(2, 0.25);
        EXPECT_NEAR(t->localEulerAngles().z, 270.f, 1e-2f);
    }
}

TEST_F(TransformTweensTest, AnEndlessFullTurnCallsBackOncePerTurn) {
    Transform* t = GameObject::Create("wheel")->transform();
    int turns = 0;
    Sequence spin = Sequence::Create();
    spin.Append(TweenRotation(t, {0, 0, 360}, 1.f, RotateMode::FastBeyond360).SetEase(Ease::Linear));
    spin.SetLoops(-1).SetId(t).OnStepComplete([&] { ++turns; });
    // 3.5 s of 1 s turns gives three finished turns and half of a fourth, hence three callbacks
    // and an angle of 180.
    Engine::RunFor(3.5, 0.25);
    EXPECT_EQ(turns, 3);
    EXPECT_NEAR(t->eulerAngles().z, 180.f, 1e-2f);
    // The rotation inside the sequence targets the same transform, yet the count is 1: the
    // sequence is found through its id and its inner tween is not counted as well.
    EXPECT_EQ(Tween::Kill(t), 1) << "found by its id, the transform";
    Engine::RunFor(1.0, 0.25);
    EXPECT_EQ(turns, 3);
}

TEST_F(TransformTweensTest, ShakesFadeOutToWhereTheyStarted) {
    // A fixed seed makes the shake directions the same on every run.
    Random::Seed(7);
    struct Case {
        const char* name;
        std::function<Tween(Transform*)> make;
        std::function<Vector3(Transform*)> read;
    };
    const Case cases[] = {
        {"position", [](Transform* t) { return ShakePosition(t, 1.f, Vector3{1, 1, 0}); },
         [](Transform* t) { return t->localPosition(); }},
        {"rotation", [](Transform* t) { return ShakeRotation(t, 1.f, Vector3{0, 0, 30}); },
         [](Transform* t) {
             // Euler angles read back from 0 to 360, so a swing of -10 shows as 350. Folding it to
             // -10 keeps the measured offset small and continuous around zero.
             auto signedAngle = [](float a) { return a > 180.f ? a - 360.f : a; };
             Vector3 e = t->localEulerAngles();
             // The components are reordered so that y lands in the z slot, which the loop below
             // expects to stay still in all three cases.
             return Vector3{signedAngle(e.z), signedAngle(e.x), signedAngle(e.y)};  // y must stay still
         }},
        {"scale", [](Transform* t) { return ShakeScale(t, 1.f, Vector3{0.5f, 0.5f, 0}); },
         [](Transform* t) { return t->localScale() - Vector3{2, 2, 2}; }},
    };
    for (const auto& c : cases) {
        Transform* t = GameObject::Create(c.name)->transform();
        // A start scale other than 1 shows that the shake returns to the captured value and not to
        // a default.
        t->SetLocalScale({2, 2, 2});
        Vector3 start = c.read(t);
        c.make(t);
        float early = 0.f, late = 0.f;
        for (int frame = 1; frame <= 60; ++frame) {
            Engine::RunFrames(1, 1.0 / 60.0);
            Vector3 offset = c.read(t) - start;
            EXPECT_NEAR(offset.z, 0.f, 1e-4f) << c.name << ": an axis of strength 0 stays still";
            float size = offset.magnitude();
            // With the default vibrato of 10 over 1 s there are ten segments. The first 20 frames
            // hold the peaks of strength 0.9 and 0.8, while after frame 45 the strength is under
            // 0.25, well below half the early size.
            if (frame <= 20) early = std::max(early, size);
            if (frame > 45) late = std::max(late, size);
        }
        EXPECT_GT(early, 0.f) << c.name;
        EXPECT_LT(late, early * 0.5f) << c.name << ": the shake fades out";
        ExpectNear(c.read(t), start, c.name);
    }
}

TEST_F(TransformTweensTest, PunchSwingsPastTheStartOnlyWhenElastic) {
    struct Case { float elasticity; bool goesBelow; };
    for (const Case c : {Case{1.f, true}, Case{0.f, false}}) {
        Transform* t = GameObject::Create("punched")->transform();
        // Six half waves over 1 s put the first peak at t = 1/12, where the scale is 1 + 0.5 *
        // 11/12, about 1.46. The first trough is at t = 0.25: 1 - 0.5 * 0.75 = 0.625 with
        // elasticity 1, and flat at 1 with elasticity 0.
        PunchScale(t, {0.5f, 0.5f, 0}, 1.f, 6, c.elasticity);
        float highest = 1.f, lowest = 1.f;
        for (int frame = 0; frame < 60; ++frame) {
            Engine::RunFrames(1, 1.0 / 60.0);
            highest = std::max(highest, t->localScale().x);
            lowest = std::min(lowest, t->localScale().x);
        }
        EXPECT_GT(highest, 1.3f) << "elasticity " << c.elasticity;
        // The limit sits slightly under 1 so that rounding around the start value does not count
        // as a swing below it.
        EXPECT_EQ(lowest < 0.999f, c.goesBelow) << "elasticity " << c.elasticity;
        ExpectNear(t->localScale(), {1, 1, 1}, "settles on the start");
    }
}

TEST_F(TransformTweensTest, NoneTransformLogsAndGivesNoTween) {
    LogCapture log;
    // The setters are chained on the none tween on purpose: they must accept a handle without a
    // core and do nothing.
    Tween t = TweenPosition(nullptr, {1, 1, 1}, 1.f).SetEase(Ease::Linear).OnComplete([] {});
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "none transform"));
    // Running on for two frames shows that the refused tween left nothing behind that fails later.
    Engine::RunFrames(2, 0.25);
}

}  // namespace
}  // namespace engine

/*
 * Checks curve evaluation, clip length and key lookup on bare clips, then plays clips through an
 * Animator to see curves reach transforms and registered properties and sprite frames reach a
 * receiver. The expected numbers follow from linear keys and evenly spaced frames, so they can be
 * worked out by hand from the times given.
 */
#include "engine/anim/AnimationClip.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimTestSupport.h"
#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/Animator.h"
#include "engine/core/TestSupport.h"

namespace engine {
namespace {

TEST(AnimationClip, CurvesBetweenAndBeyondTheirKeys) {
    FloatCurve curve;
    // Each key sets the mode of the span after it, so these four keys cover one linear, one
    // constant and one smooth span. The mode of the last key has no span to act on.
    curve.keys = {{0.f, 0.f, 0, 0, KeyInterpolation::Linear},
                  {1.f, 2.f, 0, 0, KeyInterpolation::Constant},
                  {2.f, 4.f, 0, 0, KeyInterpolation::Smooth},
                  {3.f, 0.f, 0, 0, KeyInterpolation::Linear}};
    struct Case { float time; float value; };
    const Case cases[] = {
        {-1.f, 0.f}, {0.5f, 1.f},      // linear
        {1.5f, 2.f}, {1.99f, 2.f},     // held until the next key
        {2.5f, 2.f}, {2.25f, 3.375f},  // smooth with flat tangents: 4 - 4 * (3t^2 - 2t^3)
        {3.f, 0.f},  {9.f, 0.f},
    };
    // For the smooth span at 2.25, t is 0.25 and 3t^2 - 2t^3 is 0.1875 - 0.03125 = 0.15625, so the
    // value is 4 - 0.625 = 3.375.
    for (const auto& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f) << "at " << c.time;

    FloatCurve sloped;  // tangents in value per second
    // The value rises by 1 in 0.5 s, a slope of 2 per second, which is what both tangents say. If
    // they were not scaled by the span, a shorter or longer span would bend the line.
    sloped.keys = {{0.f, 0.f, 0, 2.f, KeyInterpolation::Smooth}, {0.5f, 1.f, 2.f, 0, KeyInterpolation::Linear}};
    EXPECT_NEAR(sloped.Evaluate(0.25f), 0.5f, 1e-5f) << "a straight line when the tangents match the slope";
}

TEST(AnimationClip, LengthIsSetOrTheLastKey) {
    auto clip = testing::SpriteClip("walk", 0.8f, true, 4);
    EXPECT_FLOAT_EQ(clip->length(), 0.8f);
    AnimationClip open;
    FloatCurve c;
    c.keys = {{0.f, 0.f}, {0.6f, 1.f}};
    open.curves.push_back(c);
    // The event lies past the last curve key at 0.6, so it decides the length.
    open.AddEvent(testing::EventAt(0.9f, "Beat"));
    EXPECT_FLOAT_EQ(open.length(), 0.9f);

    // Four frames over 0.8 s start 0.2 s apart, so 0.45 falls in the third, walk2. Times outside
    // the track give its first and last frame.
    SpriteTrack track = clip->spriteTracks[0];
    EXPECT_EQ(track.KeyAt(-1.f)->frame.name, "walk0");
    EXPECT_EQ(track.KeyAt(0.45f)->frame.name, "walk2");
    EXPECT_EQ(track.KeyAt(5.f)->frame.name, "walk3");
}

class ClipPropertiesTest : public testing::EngineTest {};

TEST_F(ClipPropertiesTest, CurvesDriveTransformsChildrenAndRegisteredProperties) {
    float glow = 0.f;
    AnimatedProperties::Register("Test.glow", [&glow](GameObject&, float v) { glow = v; });

    AnimatorController controller;
    auto clip = std::make_unique<AnimationClip>();
    clip->name = "bob";
    // Builds a linear curve from `a` to `b` over one second. No length is set on the clip, so it
    // lasts 1 s and the normalised times passed to Play below equal seconds.
    auto curve = [](std::string path, std::string property, float a, float b) {
        FloatCurve c;
        c.path = std::move(path);
        c.property = std::move(property);
        c.keys = {{0.f, a}, {1.f, b}};
        return c;
    };
    clip->curves.push_back(curve("body", "localPosition.y", 0.f, 2.f));
    clip->curves.push_back(curve("", "localEulerAngles.z", 0.f, 90.f));
    clip->curves.push_back(curve("body/arm", "localScale.x", 1.f, 3.f));
    clip->curves.push_back(curve("", "Test.glow", 0.f, 1.f));
    clip->curves.push_back(curve("body/arm", "active", 1.f, 0.f));
    clip->curves.push_back(curve("missing/child", "localPosition.x", 0.f, 1.f));  // ignored
    clip->curves.push_back(curve("", "no.such.property", 0.f, 1.f));             // ignored
    controller.AddClip(std::move(clip));
    controller.BaseLayer().AddState("bob", "bob");

    // The curve paths are relative to `root`, which carries the animator: "" is root itself and
    // "body/arm" is two levels down.
    GameObject* root = GameObject::Create("root");
    GameObject* body = GameObject::Create("body", root->transform());
    GameObject* arm = GameObject::Create("arm", body->transform());
    Animator* animator = root->AddComponent<Animator>();
    animator->runtimeAnimatorController = &controller;

    // Play poses the object at once, so no frame has to run before the checks. At 0.25 the curves
    // give 0.5, 22.5, 1 + 0.25 * 2 = 1.5, a glow of 0.25, and 0.75 for "active".
    animator->Play("bob", 0, 0.25f);
    EXPECT_FLOAT_EQ(body->transform()->localPosition().y, 0.5f);
    EXPECT_NEAR(root->transform()->localEulerAngles().z, 22.5f, 1e-3f);
    EXPECT_FLOAT_EQ(arm->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(glow, 0.25f);
    EXPECT_TRUE(arm->activeSelf());
    animator->Play("bob", 0, 0.75f);
    EXPECT_FALSE(arm->activeSelf()) << "shown while the value is 0.5 or more";
}

class SpriteFramesTest : public testing::EngineTest {};

TEST_F(SpriteFramesTest, AReceiverGetsEachNewFrameOnce) {
    AnimatorController controller;
    controller.AddClip(testing::SpriteClip("run", 0.5f, true, 4));  // a frame every 0.125 s
    controller.BaseLayer().AddState("run", "run");
    GameObject* g = GameObject::Create("runner");
    auto* recorder = g->AddComponent<testing::FrameRecorder>();
    g->AddComponent<Animator>()->runtimeAnimatorController = &controller;
    // Each sprite frame spans two steps, so eleven steps must yield six notifications, not eleven.
    // The fifth, run0 again, comes from the wrap at 0.5 s.
    Engine::RunFrames(11, 0.0625);  // 0 .. 0.625 s
    EXPECT_EQ(recorder->frames, (std::vector<std::string>{"run0", "run1", "run2", "run3", "run0", "run1"}));
}

}  // namespace
}  // namespace engine

/*
 * Runs emitters through engine time, or through Emit and Simulate, and checks particle counts,
 * play state and drawn quads; a line renderer is checked here too. MakeEmitter returns an emitter
 * that is already playing, so tests needing an exact count first stop and clear it, then play it
 * again. On screen, one world unit covers 128 pixels and the world origin sits at (360, 640).
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTestSupport.h"

namespace engine::testing {
namespace {

class ParticleSystemTest : public RenderTest {
protected:
    // Adding the component wakes it, so it starts playing before these settings are assigned; they
    // take effect from the first step. One second of life at 60 per second levels off at about 60
    // particles.
    ParticleSystem* MakeEmitter(const std::string& name) {
        auto* ps = GameObject::Create(name)->AddComponent<ParticleSystem>();
        ps->main.startLifetime = 1.f;
        ps->main.startSpeed = 1.f;
        ps->main.startSize = 0.5f;
        ps->main.duration = 1.f;
        ps->emission.rateOverTime = 60.f;
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsWhilePlayingAndDiesOutAfterStop) {
    ParticleSystem* ps = MakeEmitter("Fx");
    EXPECT_TRUE(ps->isPlaying()) << "plays on wake";
    Engine::RunFor(0.5);
    // 0.5 s at 60 per second gives 30; the margin allows for how the time divides into frames.
    EXPECT_NEAR(ps->particleCount(), 30, 2);
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    int before = ps->particleCount();
    Engine::RunFor(0.25);
    EXPECT_LE(ps->particleCount(), before);
    // By now 1.25 s have passed since Stop, longer than the 1 s lifetime, so even the youngest
    // particle is gone.
    Engine::RunFor(1.0);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    Engine::RunFor(0.1);
    EXPECT_GT(ps->particleCount(), 0);
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, BurstsAndNoLoopEndTheEffect) {
    ParticleSystem* ps = MakeEmitter("Burst");
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0.f, 12}};
    ps->main.loop = false;
    ps->Play();
    Engine::RunFrames(1);
    EXPECT_EQ(ps->particleCount(), 12);
    // Emission ends after the 1 s duration, and the burst from its start has died by then too, so
    // 2 s covers both.
    Engine::RunFor(2.0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, StartColourPicksBetweenTwoColoursAndIsDrawn) {
    MakeCamera();
    // A fixed seed makes the mix of colours repeatable.
    Random::Seed(7);
    ParticleSystem* ps = MakeEmitter("Sparks");
    ps->main.startColor = ParticleColor(Color::red(), Color::white());
    ps->main.startSpeed = 0.f;
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    ps->Play();
    // Emitting by hand, with no time passing, gives exactly 40 particles.
    ps->Emit(40);
    int reds = 0, whites = 0;
    for (auto& p : ps->liveParticles()) {
        reds += p.color == Color::red();
        whites += p.color == Color::white();
    }
    EXPECT_EQ(reds + whites, 40);
    EXPECT_GT(reds, 0);
    EXPECT_GT(whites, 0);
    auto drawn = Frame().FindAll("Sparks");
    EXPECT_EQ(drawn.size(), 40u);
    EXPECT_NEAR(drawn[0]->bounds.width, 64.f, 0.01f) << "half a unit";
}

TEST_F(ParticleSystemTest, MirroredObjectMirrorsItsParticles) {
    MakeCamera();
    ParticleSystem* ps = MakeEmitter("Up");
    // With a start speed of 1, half a second lifts the hand-emitted particle by about 0.5 units,
    // or 64 pixels.
    ps->shape.enabled = false;  // straight up
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    ps->Play();
    ps->Emit(1);
    ps->Simulate(0.5f);
    const DrawCommand* up = Frame().Find("Up");
    ASSERT_NE(up, nullptr);
    EXPECT_GT(up->bounds.center().y, 640.f);
    // Only the scale changes and no time passes: the local positions stay as they were, and
    // drawing alone mirrors them.
    ps->transform()->SetLocalScale({1, -1, 1});
    const DrawCommand* down = Frame().Find("Up");
    ASSERT_NE(down, nullptr);
    EXPECT_LT(down->bounds.center().y, 640.f);
}

TEST_F(ParticleSystemTest, LineRendererDrawsBetweenItsPoints) {
    MakeCamera();
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, {-1, 0, 0});
    line->SetPosition(1, {1, 0, 0});
    line->SetPosition(2, {1, 2, 0});
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = Color::red();
    line->endColor = Color::blue();
    const DrawList& f = Frame();
    const DrawCommand* c = f.Find("Line");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, DrawKind::Mesh);
    // Three points make two segments of six vertices each.
    EXPECT_EQ(c->vertexCount, 12);
    EXPECT_NEAR(c->bounds.x, 360 - 128, 0.01f);
    // The quad ends flat at the last point, y = 2, while the renderer's bounds below add half the
    // width and reach 2.25.
    EXPECT_NEAR(c->bounds.yMax(), 640 + 256, 0.01f);
    EXPECT_EQ(f.vertices[c->firstVertex].color, Color::red());
    // The last but one vertex is a corner at the line's far end, where the blend has fully reached
    // the end colour.
    EXPECT_EQ(f.vertices[c->firstVertex + c->vertexCount - 2].color, Color::blue());
    Bounds b = line->bounds();
    EXPECT_NEAR(b.max().y, 2.25f, 1e-5f);
}

}  // namespace
}  // namespace engine::testing

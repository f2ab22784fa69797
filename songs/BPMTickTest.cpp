// Beat ticks: registration, who gets a tick, and when a stand-alone ticker ticks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TestSupport.h"
#include "engine/core/Time.h"
#include "songs/BPMTick.h"
#include "songs/ITickable.h"
#include "songs/ImageScaleTick.h"
#include "engine/tween/TransformTweens.h"

namespace starcue {
namespace {

// Records the game time and tempo of every tick it receives.
class TickRecorder : public engine::Component, public ITickable {
    ENGINE_COMPONENT(TickRecorder)

public:
    // Takes the engine's time, not the ticker's own counter, so tests can compare ticks with the
    // frames they ran. Both lists grow together: entry i of each belongs to the same tick.
    void Tick(int bpm) override {
        times.push_back(engine::Time::time());
        tempos.push_back(bpm);
    }
    std::vector<float> times;
    std::vector<int> tempos;
};

class BPMTickTest : public engine::testing::EngineTest {
protected:
    TickRecorder* Tickable(const char* name, engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(name, parent)->AddComponent<TickRecorder>();
    }
    // The tempo is set before any frame runs, so the first Update already uses it.
    BPMTick* Ticker(int bpm) {
        auto* ticker = engine::GameObject::Create("ticker")->AddComponent<BPMTick>();
        ticker->bpm = bpm;
        return ticker;
    }
};

TEST_F(BPMTickTest, RegistersEachTickableEntityOnce) {
    BPMTick* ticker = Ticker(120);
    TickRecorder* a = Tickable("a");
    engine::GameObject* plain = engine::GameObject::Create("plain");
    ticker->Add(a->gameObject());
    ticker->Add(a->gameObject());
    // Neither an object without an ITickable component nor a null is accepted, and the second Add
    // of `a` is ignored, which leaves one entry.
    ticker->Add(plain);
    ticker->Add(nullptr);
    ASSERT_EQ(ticker->listTick.size(), 1u);

    TickRecorder* b = Tickable("b");
    // `a` is already listed, so only `b` is appended.
    ticker->AddRange({engine::Ref<engine::GameObject>(b->gameObject()), engine::Ref<engine::GameObject>(a->gameObject())});
    ASSERT_EQ(ticker->listTick.size(), 2u);
    ticker->Remove(plain);
    ticker->Remove(a->gameObject());
    ASSERT_EQ(ticker->listTick.size(), 1u);
    EXPECT_EQ(ticker->listTick[0].get(), b->gameObject());
}

TEST_F(BPMTickTest, OnlyEntitiesActiveThemselvesAreTicked) {
    BPMTick* ticker = Ticker(120);
    TickRecorder* shown = Tickable("shown");
    TickRecorder* hidden = Tickable("hidden");
    engine::GameObject* parent = engine::GameObject::Create("parent");
    TickRecorder* underHiddenParent = Tickable("child", parent->transform());
    TickRecorder* destroyed = Tickable("destroyed");
    // All four are added while alive and active, because Add refuses dead entities. What happens
    // to them afterwards must be noticed by TickAll.
    for (auto* t : {shown, hidden, underHiddenParent, destroyed}) ticker->Add(t->gameObject());
    hidden->gameObject()->SetActive(false);
    parent->SetActive(false);
    // Destroyed at once rather than at the end of the frame, so the list holds a reference to a
    // dead object during the TickAll below.
    engine::Object::DestroyImmediate(destroyed->gameObject());

    ticker->TickAll(90);
    EXPECT_EQ(shown->tempos, std::vector<int>{90});
    EXPECT_TRUE(hidden->tempos.empty());
    EXPECT_EQ(underHiddenParent->tempos, std::vector<int>{90});  // its own flag decides

    hidden->gameObject()->SetActive(true);
    // A different tempo marks the second pass: `hidden` must have 91 alone, which shows that it
    // missed the first tick but kept its place in the list.
    ticker->TickAll(91);
    EXPECT_EQ(hidden->tempos, std::vector<int>{91});  // still registered
}

TEST_F(BPMTickTest, StandAloneTickerTicksOnTheFirstFrameThenEveryBeat) {
    BPMTick* ticker = Ticker(120);
    TickRecorder* t = Tickable("t");
    ticker->Add(t->gameObject());
    // Steps of 0.125 s add up exactly in binary, so the counted time lands precisely on 0.5, 1.0
    // and so on. As a beat must be exceeded, its tick comes one frame later.
    engine::Engine::RunFrames(25, 0.125);  // 3.125 s
    // Ticks once the counted time exceeds 0, 0.5, 1.0, ... : at 0.125, 0.625, 1.125, ...
    const std::vector<float> expected{0.125f, 0.625f, 1.125f, 1.625f, 2.125f, 2.625f, 3.125f};
    ASSERT_EQ(t->times.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(t->times[i], expected[i], 1e-4) << "tick " << i;
    EXPECT_EQ(ticker->timePerBeat, 0.5f);
}

// A tickable under the headless frame driver gets one tick per beat, each within a frame of
// the beat, at tempos that do not divide the frame rate.
TEST_F(BPMTickTest, TicksFollowTheTempoAtSixtyFrames) {
    for (int bpm : {100, 128, 175}) {
        // Each tempo needs an engine whose time starts again at zero, since the bounds below
        // compare absolute tick times with multiples of the beat.
        engine::Engine::Init(std::make_shared<engine::ManualClock>());
        BPMTick* ticker = Ticker(bpm);
        TickRecorder* t = Tickable("t");
        ticker->Add(t->gameObject());
        engine::Engine::RunFrames(600);  // 10 s
        const float beat = 60.f / static_cast<float>(bpm);
        // At 100 bpm a beat is 0.6 s and 10 / 0.6 = 16.7 rounds up to 17 ticks; 128 gives 22 and
        // 175 gives 30. One tick either way is allowed for the frame on which the last beat falls.
        const int beats = static_cast<int>(std::ceil(10.f / beat));
        ASSERT_NEAR(static_cast<int>(t->times.size()), beats, 1) << bpm;
        // Tick 0 comes on the first frame and has no beat before it to measure from, so the check
        // starts at 1.
        for (size_t i = 1; i < t->times.size(); ++i) {
            EXPECT_GT(t->times[i], beat * static_cast<float>(i) - 1e-4f) << bpm << " tick " << i;
            EXPECT_LT(t->times[i], beat * static_cast<float>(i) + 1.f / 60.f + 1e-4f) << bpm << " tick " << i;
        }
    }
}

TEST_F(BPMTickTest, ALongFrameGivesOneTickAndSkipsTheBeatsItJumped) {
    // Raises the limit on a frame's delta time above the 1.2 s frame used below, so that the frame
    // is counted whole.
    engine::Time::SetMaximumDeltaTime(2.f);
    BPMTick* ticker = Ticker(120);
    TickRecorder* t = Tickable("t");
    ticker->Add(t->gameObject());
    engine::Engine::RunFrames(1, 0.3);  // tick at 0.3, next beat index 1
    engine::Engine::RunFrames(1, 0.3);  // 0.6 > 0.5: tick, index 2
    ASSERT_EQ(t->times.size(), 2u);
    // This frame passes the beats at 1.0 and 1.5 s, yet gives one tick. 1.8 / 0.5 = 3.6 is cut to
    // 3, so the index becomes 4 and the next tick is due after 2.0 s.
    engine::Engine::RunFrames(1, 1.2);  // 1.8 s counted
    EXPECT_EQ(t->times.size(), 3u);
    EXPECT_EQ(ticker->beatIndex, static_cast<int>(1.8f / 0.5f) + 1);
    engine::Engine::RunFrames(1, 0.1);  // 1.9 < 2.0: no tick
    EXPECT_EQ(t->times.size(), 3u);
}

TEST_F(BPMTickTest, TempoChangeAppliesOnTheNextFrame) {
    BPMTick* ticker = Ticker(60);
    TickRecorder* t = Tickable("t");
    ticker->Add(t->gameObject());
    // Eight frames count exactly 1.0 s, which does not exceed beat 1 at 60 bpm, so the second tick
    // is still waiting when the tempo changes.
    engine::Engine::RunFrames(8, 0.125);  // ticks at 0.125 only (next beat after 1.0)
    ASSERT_EQ(t->times.size(), 1u);
    ticker->bpm = 240;  // 0.25 s a beat: 1.0 s counted is past beat 1
    // 1.125 s counted is now measured in beats of 0.25 s, and beat 1 at 0.25 s is long past, so
    // this single frame ticks with the new tempo.
    engine::Engine::RunFrames(1, 0.125);
    EXPECT_EQ(t->tempos, (std::vector<int>{60, 240}));
    EXPECT_EQ(ticker->timePerBeat, 0.25f);
}

TEST_F(BPMTickTest, StepIsAQuarterBeat) {
    BPMTick* ticker = Ticker(100);
    engine::Engine::RunFrames(1);
    // 60 / 100 is 0.6 s a beat, and a quarter of that is 0.15 s.
    EXPECT_NEAR(ticker->stepCrochet(), 0.15f, 1e-6);
}

TEST_F(BPMTickTest, TempoWithoutValueTicksAtTheSafeTempoAndLogsOnce) {
    engine::LogCapture log;
    BPMTick* ticker = Ticker(0);
    TickRecorder* t = Tickable("t");
    ticker->Add(t->gameObject());
    engine::Engine::RunFrames(120);  // 2 s
    EXPECT_EQ(ticker->timePerBeat, 60.f / BPMTick::SAFE_BPM);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    ASSERT_FALSE(t->tempos.empty());
    EXPECT_EQ(t->tempos.front(), BPMTick::SAFE_BPM);
    // The integer sum is 200 / 60 = 3, plus 1 for the tick on the first frame: 4 ticks, near 0,
    // 0.6, 1.2 and 1.8 s.
    EXPECT_NEAR(static_cast<int>(t->times.size()), 2 * BPMTick::SAFE_BPM / 60 + 1, 1);
    // Goes from one invalid tempo to another with no valid one between, so the flag that holds
    // back a second log entry is still set.
    ticker->bpm = -5;
    engine::Engine::RunFrames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);  // still the same bad spell
}

TEST_F(BPMTickTest, ImageScaleTickPulsesOutAndBack) {
    engine::GameObject* image = engine::GameObject::Create("image");
    // Set before the component is added, because the pulse takes its resting scale from the
    // transform and the checks below expect 2 on both axes.
    image->transform()->SetLocalScale({2.f, 2.f, 1.f});
    auto* pulse = image->AddComponent<ImageScaleTick>();
    pulse->scale = {3.f, 4.f};
    pulse->time = 0.5f;
    EXPECT_EQ(pulse->originScaleXY.x, 2.f);
    EXPECT_EQ(pulse->originScaleXY.y, 2.f);

    pulse->Tick(120);
    EXPECT_EQ(image->transform()->localScale().z, 0.f);  // flat from the first beat
    engine::Engine::RunFrames(40, 0.0125);               // 0.5 s and a frame: at the top
    engine::Vector3 top = image->transform()->localScale();
    EXPECT_NEAR(top.x, 3.f, 0.05f);
    EXPECT_NEAR(top.y, 4.f, 0.05f);
    // Each half of the pulse lasts 0.5 s. 45 frames are 0.5625 s, a little more than the way back
    // needs.
    engine::Engine::RunFrames(45, 0.0125);  // back down
    engine::Vector3 end = image->transform()->localScale();
    EXPECT_NEAR(end.x, 2.f, 1e-3f);
    EXPECT_NEAR(end.y, 2.f, 1e-3f);

    // A beat in mid-pulse starts again from the stored scale, and the old pulse stops writing;
    // other animations of the image run on.
    engine::TweenLocalPositionX(image->transform(), 5.f, 0.5f);
    pulse->Tick(120);
    // 20 frames are 0.25 s, halfway up, so the next Tick interrupts a pulse that is still growing.
    engine::Engine::RunFrames(20, 0.0125);
    pulse->Tick(120);
    // Checked before any frame runs: the Tick itself puts the scale back, not the first step of
    // the new animation.
    EXPECT_EQ(image->transform()->localScale(), (engine::Vector3{2.f, 2.f, 0.f}));
    // 1.125 s covers a full pulse of 1 s. An old pulse still writing would disturb the final
    // scale, and a position animation stopped by the Tick would not reach 5.
    engine::Engine::RunFrames(90, 0.0125);
    EXPECT_NEAR(image->transform()->localPosition().x, 5.f, 1e-3f);
    end = image->transform()->localScale();
    EXPECT_NEAR(end.x, 2.f, 1e-3f);
    EXPECT_NEAR(end.y, 2.f, 1e-3f);
}

}  // namespace
}  // namespace starcue

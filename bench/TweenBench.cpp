// Cost of one frame with 10,000 tweens running at once (target: under 2 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace {

// Times frames that advance 10,000 tweens: on plain floats, on transforms, and inside sequences,
// and then the cost of making short tweens and running them out. The first three build their
// tweens before the timed loop and run two untimed frames, so start-up work is not counted. The
// float tweens write through raw pointers into a local vector, which therefore has to outlive
// them.
constexpr int kTweens = 10000;

// Endless yoyo loops, so every tween moves in every measured frame.
void FrameWith10kFloatTweens(benchmark::State& state) {
    engine::Engine::Init(std::make_shared<engine::ManualClock>());
    // Sized once and never grown, because the lambdas below keep pointers to its elements. It is
    // destroyed only after Shutdown has run.
    std::vector<float> values(kTweens, 0.f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        // Lengths run from 0.5 s (i % 7 is 0) to 1.1 s (i % 7 is 6), so the tweens do not all turn
        // round in the same frame.
        engine::Tween::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.5f + (i % 7) * 0.1f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::Engine::RunFrames(2);
    for (auto _ : state) {
        engine::Engine::RunFrames(1);
        benchmark::DoNotOptimize(values.data());
    }
    // Read before Shutdown, while the tweens still run; a figure other than 10,000 would mean the
    // load was not the intended one.
    state.counters["tweens"] = engine::Tween::ActiveCount();
    engine::Engine::Shutdown();
}
BENCHMARK(FrameWith10kFloatTweens)->Unit(benchmark::kMicrosecond);

void FrameWith10kTransformTweens(benchmark::State& state) {
    engine::Engine::Init(std::make_shared<engine::ManualClock>());
    engine::Transform* parent = engine::GameObject::Create("stage")->transform();
    for (int i = 0; i < kTweens; ++i) {
        engine::Transform* t = engine::GameObject::Create("note", parent)->transform();
        // Every thirteenth note has a y target of 0, but x always heads for 1, so each one still
        // has somewhere to go.
        engine::TweenLocalPosition(t, {1.f, static_cast<float>(i % 13), 0.f}, 0.8f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::Engine::RunFrames(2);
    for (auto _ : state) engine::Engine::RunFrames(1);
    state.counters["tweens"] = engine::Tween::ActiveCount();
    engine::Engine::Shutdown();
}
BENCHMARK(FrameWith10kTransformTweens)->Unit(benchmark::kMicrosecond);

// 2,500 endless sequences of four tweens each: 10,000 tweens driven through sequences.
void FrameWith10kTweensInSequences(benchmark::State& state) {
    engine::Engine::Init(std::make_shared<engine::ManualClock>());
    std::vector<float> values(kTweens, 0.f);
    for (int s = 0; s < kTweens / 4; ++s) {
        engine::Sequence seq = engine::Sequence::Create();
        for (int k = 0; k < 4; ++k) {
            // Gives each tween its own float: sequence 2, tween 3 uses element 11.
            float* v = &values[s * 4 + k];
            seq.Join(engine::Tween::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.4f + k * 0.2f));
        }
        // The loop is set on the sequence, not on its four tweens, whose lengths are 0.4, 0.6, 0.8
        // and 1 s.
        seq.SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::Engine::RunFrames(2);
    for (auto _ : state) {
        engine::Engine::RunFrames(1);
        benchmark::DoNotOptimize(values.data());
    }
    engine::Engine::Shutdown();
}
BENCHMARK(FrameWith10kTweensInSequences)->Unit(benchmark::kMicrosecond);

// Making and finishing tweens: 10,000 short tweens made in one frame, run to their end.
void Make10kTweensAndFinishThem(benchmark::State& state) {
    engine::Engine::Init(std::make_shared<engine::ManualClock>());
    std::vector<float> values(kTweens, 0.f);
    for (auto _ : state) {
        for (int i = 0; i < kTweens; ++i) {
            float* v = &values[i];
            // No loops here, so each tween ends after 0.03 s. The three frames below must cover
            // that, at least 0.01 s each, or tweens would run on into the next iteration and share
            // its floats.
            engine::Tween::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.03f);
        }
        engine::Engine::RunFrames(3);
    }
    engine::Engine::Shutdown();
}
BENCHMARK(Make10kTweensAndFinishThem)->Unit(benchmark::kMicrosecond);

}  // namespace

// Costs of the engine kernel: the frame loop, routines, cloning and the key-value store.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/routine/Routine.h"
#include "engine/storage/KeyValueStore.h"
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Measures four kernel costs, each in its own benchmark: a frame of many updates, routine
// start-up, cloning a template, and bulk writes to a store. Three of them start the engine on a
// manual clock and shut it down after the timed loop; the store benchmark runs without the engine.
// The component below does next to nothing in its update, so the frame figures show the engine's
// own cost per call.
class Idle : public engine::Component {
    ENGINE_COMPONENT(Idle)
    void Update() override { benchmark::ClobberMemory(); }
};

class Holder : public engine::Component {
    ENGINE_COMPONENT(Holder)
    engine::Ref<engine::GameObject> partner;
    float value = 1.f;
    void Reflect(engine::Reflector& r) override {
        r.Field("partner", partner);
        r.Field("value", value);
    }
};

void FrameWith10kComponents(benchmark::State& state) {
    engine::Engine::Init(std::make_shared<engine::ManualClock>());
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("c")->AddComponent<Idle>();
    // This untimed frame keeps work done only on a new component's first frame out of the figures.
    engine::Engine::RunFrames(1);
    for (auto _ : state) engine::Engine::RunFrames(1);
    engine::Engine::Shutdown();
}
BENCHMARK(FrameWith10kComponents)->Unit(benchmark::kMicrosecond);

engine::Routine TwoSteps() {
    co_await engine::WaitForNextFrame{};
}

void Start10kRoutinesAndFinish(benchmark::State& state) {
    engine::Engine::Init(std::make_shared<engine::ManualClock>());
    auto* host = engine::GameObject::Create("host")->AddComponent<Idle>();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) host->StartCoroutine(TwoSteps());
        engine::Engine::RunFrames(1);
    }
    engine::Engine::Shutdown();
}
BENCHMARK(Start10kRoutinesAndFinish)->Unit(benchmark::kMicrosecond);

void Clone100EntityPrefab(benchmark::State& state) {
    engine::Engine::Init(std::make_shared<engine::ManualClock>());
    auto tmpl = engine::GameObject::CreateTemplate("root");
    engine::GameObject* previous = tmpl.get();
    // 99 parts and the root make 100 objects. The first part's partner is the root, and each later
    // part's is the one made before it.
    for (int i = 0; i < 99; ++i) {
        auto* g = engine::GameObject::Create("part", tmpl->transform());
        g->AddComponent<Holder>()->partner = previous;
        previous = g;
    }
    auto* parent = engine::GameObject::Create("parent");
    for (auto _ : state) {
        auto* clone = engine::Instantiate(*tmpl, parent->transform());
        // Destroying the clone and running a frame stay off the clock, and keep clones from piling
        // up under the parent.
        state.PauseTiming();
        engine::Object::DestroyImmediate(clone);
        engine::Engine::RunFrames(1);
        state.ResumeTiming();
    }
    engine::Engine::Shutdown();
}
BENCHMARK(Clone100EntityPrefab)->Unit(benchmark::kMicrosecond);

void KeyValue10kWritesOneFlush(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("starcue-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        // The store lives in this inner block, so it is gone before its folder is removed.
        engine::KeyValueStore store(dir / "prefs.db");
        int round = 0;
        for (auto _ : state) {
            // Adding the round changes each value every time: key_5 gets 5 in the first round and
            // 6 in the second.
            for (int i = 0; i < 10000; ++i) store.SetInt("key_" + std::to_string(i), i + round);
            store.Save();
            ++round;
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(KeyValue10kWritesOneFlush)->Unit(benchmark::kMillisecond);

}  // namespace

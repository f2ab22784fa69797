// Costs of the foundation's per-note paths: handing a pooled note out and back, and a best-score
// read that merges two key generations.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/ObjectCache.h"
#include "foundation/PrefsStore.h"

namespace {

// A pool of 64 notes, all handed out and given back each iteration, as a dense chart section does.
void CacheHandOutAndRelease64(benchmark::State& state) {
    engine::Engine::Init(std::make_shared<engine::ManualClock>());
    auto* container = engine::GameObject::Create("container")->transform();
    auto* note = engine::GameObject::Create("note", container);
    starcue::ObjectCache cache;
    for (int i = 0; i < 64; ++i) cache.CreateInstance(note, container);
    std::vector<engine::GameObject*> taken;
    taken.reserve(64);
    for (auto _ : state) {
        for (int i = 0; i < 64; ++i) taken.push_back(cache.Get(true));
        for (auto* object : taken) cache.ReleaseAndSetActive(object, false);
        taken.clear();
    }
    state.SetItemsProcessed(state.iterations() * 64);
    engine::Engine::Shutdown();
}
BENCHMARK(CacheHandOutAndRelease64)->Unit(benchmark::kMicrosecond);

void HighScoreRead(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() / ("starcue-bench-" + std::to_string(::getpid()) + ".db");
    engine::KeyValueStore::ResetDefault(file);
    starcue::PrefsStore::SetHighScoreIfHigher(starcue::GameMode::StoryMode, "song-hard", 1000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(starcue::PrefsStore::GetHighScore(starcue::GameMode::StoryMode, "song-hard"));
    }
    engine::KeyValueStore::ResetDefault(file);
    std::filesystem::remove(file);
}
BENCHMARK(HighScoreRead)->Unit(benchmark::kMicrosecond);

}  // namespace

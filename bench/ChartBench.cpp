// Reading a 10,000-note duel chart into LevelData (parse, records, notes, stable sort, side
// conversion, copies, tempo intervals, remapping, combining on easy), beside the bare JSON parse
// of the same text and simdjson's DOM parse of it. Targets: the whole read within 3 times
// simdjson's parse (BM_SimdjsonDomParse), and under 10 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <simdjson.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/TemporaryFolder.h"
#include "foundation/PlayOptions.h"
#include "songs/LevelData.h"

namespace {

using starcue::BoxBaseData;

// A stage that moves the extra lanes of the player's side and remaps one tag.
class BenchStage final : public engine::Component, public starcue::IChartStage {
    ENGINE_COMPONENT(BenchStage)

public:
    // The stage offers no charts of its own; the benchmark hands its text straight to LoadV2.
    std::span<const engine::Ref<engine::TextAsset>> ChartTexts() const override { return {}; }
    bool HasNoteMapping() const override { return true; }
    bool IsConvertBfToOpId4_7() const override { return true; }
    bool IsConvertOpToBfId4_7() const override { return false; }
    // Returns true only when it changed the note. A mapped note carries "ice", so a second pass
    // would leave it alone.
    bool ApplyNoteMapping(int, const std::string& tag, bool ownSide, BoxBaseData& note) const override {
        if (tag != "fire" || !ownSide) return false;
        note.note_tag = "ice";
        note.isMapped = true;
        return true;
    }
    float VoiceBpmBefore() const override { return 0.2f; }
    float VoiceBpmAfter() const override { return 0.5f; }
};

// 625 sections of 16 notes at 150 bpm with two tempo changes; the two sides' sections
// interleave in time, ties and crowded notes of one tag included, as real charts have them.
std::string MakeChart() {
    std::string text = R"({"song":{"song":"Bench Song","player1":"bf","player2":"dad","gfVersion":"gf","bpm":150,)"
                       R"("speed":1.3,"needsVoices":true,"notes":[)";
    // The fixed start value and unsigned wrap-around make the same text in every run, so timings
    // can be compared. Each note takes three draws, in the order lane, length, tenths; an added or
    // moved draw changes the notes after it.
    uint32_t state = 12345;
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (int section = 0; section < 625; ++section) {
        const bool mustHit = section % 2 == 0;
        // Comes to section * 1600: section 3 gives 1 * 3200 + 1600 = 4800. The 16 steps of 100 ms
        // fill those 1600 ms, four beats of 400 ms at 150 bpm.
        const int base = (section / 2) * 3200 + (mustHit ? 0 : 1600);
        text += section ? "," : "";
        text += R"({"sectionBeats":4,"typeOfSection":0,"mustHitSection":)" + std::string(mustHit ? "true" : "false");
        if (section == 200 || section == 400) text += R"(,"changeBPM":true,"bpm":)" + std::to_string(section == 200 ? 180 : 150);
        text += R"(,"gfSection":false,"altAnim":false,"sectionNotes":[)";
        for (int i = 0; i < 16; ++i) {
            // Both i = 2 and i = 3 land on base + 200. The random tenth appended below can still
            // put the pair out of order, say 200.7 followed by 200.2, which gives the sort
            // something to do.
            const int time = base + i * 100 - (i % 4 == 3 ? 100 : 0);  // every fourth note ties the one before
            const int lane = static_cast<int>(next() % 8);
            const int length = next() % 10 == 0 ? 400 : 0;
            text += i ? "," : "";
            text += "[" + std::to_string(time) + "." + std::to_string(next() % 10) + "," + std::to_string(lane) + "," +
                    std::to_string(length);
            // Rows come in three shapes: i = 0, 5, 10 and 15 get a fourth field, 7 and 14 a fourth
            // and a fifth, and the rest end at the length.
            if (i % 5 == 0) text += R"(,"fire")";
            else if (i % 7 == 0) text += R"(,"",64)";
            text += "]";
        }
        text += "]}";
    }
    return text + "]}}";
}

struct World {
    World() {
        // The engine must be up before the objects below are created. The store and the data
        // folder are pointed into the temporary folder to keep the run away from a player's own
        // data.
        engine::Engine::Init(std::make_shared<engine::ManualClock>());
        engine::KeyValueStore::ResetDefault(folder / "prefs.db");
        engine::DataFolder::SetPath(folder / "data");
        options.gameDifficultMode = starcue::GameDifficulty::easy;  // combining on
        starcue::PlayOptions::SetCurrent(&options);
        engine::GameObject* holder = engine::GameObject::Create("music");
        chart = holder->AddComponent<starcue::LevelData>();
        chart->mapData.Reset(holder->AddComponent<BenchStage>());
    }
    ~World() {
        // The options are a member of this object, so the global pointer to them is cleared before
        // they go. The temporary folder is declared first and therefore destroyed last, after the
        // engine has shut down.
        starcue::PlayOptions::SetCurrent(nullptr);
        engine::Engine::Shutdown();
        engine::DataFolder::SetPath({});
    }

    engine::TemporaryFolder folder;
    starcue::PlayOptions options;
    starcue::LevelData* chart = nullptr;
};

const std::string& ChartText() {
    // Built on the first call only. The benchmarks fetch it before their timed loops, so building
    // it is not measured and they all read the same text.
    static const std::string text = MakeChart();
    return text;
}

void BM_BareJsonParse(benchmark::State& state) {
    const std::string& text = ChartText();
    for (auto _ : state) {
        engine::JsonNode root = engine::JsonNode::Parse(text);
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_BareJsonParse)->Unit(benchmark::kMillisecond);

void BM_SimdjsonDomParse(benchmark::State& state) {
    const std::string& text = ChartText();
    // Lives outside the loop so that its buffers are reused from one parse to the next.
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(text).get(root) != simdjson::SUCCESS) state.SkipWithError("simdjson refused the chart");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SimdjsonDomParse)->Unit(benchmark::kMillisecond);

void BM_ReadDuelChartIntoLevelData(benchmark::State& state) {
    World world;
    const std::string& text = ChartText();
    engine::Random::Seed(7);
    for (auto _ : state) {
        world.chart->LoadV2(text);
        benchmark::DoNotOptimize(world.chart->boxes.data());
    }
    // The same LevelData is loaded again in each iteration, so finding 10,000 notes (625 * 16)
    // also shows that a load replaces the earlier notes and that combined ones stay in the list,
    // marked isSkip.
    if (world.chart->boxes.size() != 10000) state.SkipWithError("the chart did not read 10,000 notes");
    size_t skipped = 0;
    for (const BoxBaseData& note : world.chart->boxes) skipped += note.isSkip;
    state.counters["notes"] = static_cast<double>(world.chart->boxes.size());
    state.counters["combined"] = static_cast<double>(skipped);
    state.counters["intervals"] = static_cast<double>(world.chart->listBPMChanged.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadDuelChartIntoLevelData)->Unit(benchmark::kMillisecond);

}  // namespace

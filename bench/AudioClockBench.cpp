// The song clock against the audio actually heard, on SDL's dummy and disk drivers: 60 s runs
// (STARCUE_CLOCK_SECONDS overrides) with steady, jittered and hitched frames and nine seeks.
// Counters (ms unless said): the mean error (negative: a steady lag), its p99 and maximum away
// from starts and seeks; after starts and seeks the overshoot against that mean, the frames it
// took to settle within 0.5 ms, the frames that read a seek's target while the old audio still
// played (or the old time after the new audio was heard), and the most jumps one seek made.
// Readings inside a block the driver's thread was woken late for are left out and counted
// (late_readings): see engine/audio/ClockProbe.h.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/audio/ClockProbe.h"
#include "engine/core/Engine.h"

namespace {

double RunSeconds() {
    const char* text = std::getenv("STARCUE_CLOCK_SECONDS");
    double s = text ? std::atof(text) : 60.0;
    return s > 1.0 ? s : 60.0;
}

// Nine seeks, alternately 3 s back and 2 s on, every sixth of the run.
std::vector<engine::testing::Seek> Seeks(double seconds) {
    std::vector<engine::testing::Seek> out;
    double position = 0, at = 0;
    for (int i = 0; i < 9; ++i) {
        double next = at + seconds / 10;
        position += next - at;
        at = next;
        position = i % 2 == 0 ? std::max(0.0, position - 3.0) : position + 2.0;
        out.push_back({at, position});
    }
    return out;
}

void BM_SongClockAgainstHeardAudio(benchmark::State& state, const char* driver, engine::testing::FramePattern pattern) {
    for (auto _ : state) {
        engine::Engine::Init(std::make_shared<engine::SystemClock>());
        const double seconds = RunSeconds();
        auto run = engine::testing::RunOnSdlDriver(driver, pattern, seconds, Seeks(seconds));
        engine::Engine::Shutdown();
        if (!run.opened) {
            state.SkipWithError("SDL audio driver not available");
            return;
        }
        auto f = run.Figures();
        state.counters["mean_ms"] = f.meanError;
        state.counters["p99_ms"] = f.p99Error;
        state.counters["max_ms"] = f.maxError;
        state.counters["overshoot_ms"] = f.overshoot;
        state.counters["settle_frames"] = f.framesToSettle;
        state.counters["off_by_seek_frames"] = f.framesOffBySeek;
        state.counters["jumps_per_seek"] = f.mostJumpsPerSeek;
        state.counters["backward_steps"] = f.backwardSteps;
        state.counters["late_readings"] = f.lateReadings;
    }
}

using engine::testing::FramePattern;
BENCHMARK_CAPTURE(BM_SongClockAgainstHeardAudio, dummy_steady, "dummy", FramePattern::Steady)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_SongClockAgainstHeardAudio, dummy_jittered, "dummy", FramePattern::Jittered)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_SongClockAgainstHeardAudio, dummy_hitched, "dummy", FramePattern::Hitched)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_SongClockAgainstHeardAudio, disk_steady, "disk", FramePattern::Steady)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_SongClockAgainstHeardAudio, disk_jittered, "disk", FramePattern::Jittered)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_SongClockAgainstHeardAudio, disk_hitched, "disk", FramePattern::Hitched)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

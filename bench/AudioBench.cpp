// Audio costs: mixing many sources, and MP3 decoding against the clip's real-time length.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/SourceMixer.h"

namespace {

// The frame count is cut to a whole number before the channels are multiplied in, so a stereo clip
// holds complete frames: 0.3 s at 44100 Hz is 13230 frames, 26460 samples. The values follow a
// fixed pattern from -0.5 to just under 0.5 (index 1 gives 1919 / 2000 - 0.5 = 0.4595).
std::shared_ptr<const engine::AudioPcm> Tone(int channels, int frequency, double seconds) {
    auto pcm = std::make_shared<engine::AudioPcm>();
    pcm->channels = channels;
    pcm->frequency = frequency;
    pcm->samples.resize(static_cast<size_t>(seconds * frequency) * channels);
    for (size_t i = 0; i < pcm->samples.size(); ++i) pcm->samples[i] = static_cast<float>((i * 7919) % 2000) / 2000.f - 0.5f;
    return pcm;
}

// One second of 48 kHz stereo output with 32 playing sources: a mix of the common cases (same
// rate stereo, 44.1 kHz mono resampled, pitched, looping short clips, one-shots).
void BM_Mix32SourcesOneSecond(benchmark::State& state) {
    engine::SourceMixer mixer(48000, 2);
    auto music = Tone(2, 48000, 4.0);
    auto mono = Tone(1, 44100, 4.0);
    auto shortLoop = Tone(2, 44100, 0.3);
    std::vector<std::shared_ptr<engine::Voice>> voices;
    {
        auto lock = mixer.Lock();
        for (int i = 0; i < 32; ++i) {
            auto v = mixer.AddVoice();
            // Of the 32 voices 8 get music, 8 mono and 16 the short loop. The pitch below goes by
            // i % 3, so each clip is met at all three pitches.
            v->pcm = i % 4 == 0 ? music : (i % 4 == 1 ? mono : shortLoop);
            v->active = true;
            v->loop = true;
            v->gain = 0.03f;
            v->pitch = i % 3 == 0 ? 1.f : (i % 3 == 1 ? 1.25f : 0.8f);
            if (i % 8 == 0) v->oneShots.push_back({mono, 0.0, 0.5f});
            voices.push_back(v);
        }
    }
    std::vector<float> block(1024 * 2);
    for (auto _ : state) {
        // 46 full blocks cover 47104 frames and a last one of 896 completes the second. The voices
        // are not rewound between iterations.
        for (int done = 0; done < 48000; done += 1024) {
            int n = std::min(1024, 48000 - done);
            mixer.Render(block.data(), n, 0.0);
        }
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["seconds_of_audio_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Mix32SourcesOneSecond)->Unit(benchmark::kMillisecond);

std::vector<uint8_t> ReadTestMp3() {
    // Climbs from this source file to the root of the tree, so the sources must be present at run
    // time. A file that cannot be opened gives an empty vector, which BM_DecodeMp3 reports.
    auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "engine/audio/testdata/sine440_1s.mp3";
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Decode speed as a multiple of real time (target: at least 200x).
void BM_DecodeMp3(benchmark::State& state) {
    auto bytes = ReadTestMp3();
    if (bytes.empty()) {
        state.SkipWithError("test MP3 not found");
        return;
    }
    double clipSeconds = 0;
    for (auto _ : state) {
        auto r = engine::DecodeMp3(bytes);
        if (!r.ok()) {
            state.SkipWithError(r.error.c_str());
            // SkipWithError does not leave the loop by itself.
            return;
        }
        clipSeconds = r.pcm->seconds();
        benchmark::DoNotOptimize(r.pcm->samples.data());
    }
    // A 1 s clip decoded 300 times in one second reads 300.
    state.counters["times_real_time"] = benchmark::Counter(clipSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeMp3)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Runs the onset analysis on a synthetic click track whose onset times are known, at once from raw
 * samples and from a clip, then asynchronously frame by frame. The last test feeds input that must
 * give an error result. The track comes from a fixed seed, so each run analyses the same samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/TestSupport.h"
#include "engine/services/OnsetAnalysis.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
// The smallest gap is 0.25 s, well above the default minimum interval of 0.05 s, so no click is
// swallowed by the one before.
const std::vector<double> kClicks = {0.5, 1.0, 1.25, 2.0, 2.5, 3.0, 3.75, 4.0};

// Stereo: short decaying noise bursts at the click times over a hiss below the silence gate.
std::vector<float> ClickTrack() {
    const int frames = static_cast<int>(4.5 * kRate);
    std::vector<float> pcm(static_cast<size_t>(frames) * 2);
    uint32_t seed = 12345;
    auto noise = [&] {
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^24 give 0 up to just under 1, then stretched to -1 up to
        // just under 1.
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2.f - 1.f;
    };
    for (int f = 0; f < frames; ++f) {
        // An amplitude of 0.0001 is -80 dB, against the default gate of -70 dB.
        float v = 0.0001f * noise();  // under the silence gate
        pcm[2 * f] = pcm[2 * f + 1] = v;
    }
    for (double t : kClicks) {
        int start = static_cast<int>(t * kRate);
        // The last burst starts at frame 176400 and runs 2756 frames, so it ends within the 198450
        // frames of the track.
        for (int i = 0; i < kRate / 16; ++i) {  // 60 ms, like a drum hit
            float v = 0.8f * noise() * std::exp(-i / 600.f);
            pcm[2 * (start + i)] += v;
            pcm[2 * (start + i) + 1] += v;
        }
    }
    return pcm;
}

void ExpectClicks(const OnsetResult& result) {
    ASSERT_TRUE(result.ok) << result.error;
    std::string found;
    for (double t : result.onsets) found += std::to_string(t) + " ";
    // Must be an ASSERT, since the loop below indexes both lists by the same count.
    ASSERT_EQ(result.onsets.size(), kClicks.size()) << found;
    for (size_t i = 0; i < kClicks.size(); ++i) EXPECT_NEAR(result.onsets[i], kClicks[i], 0.03) << "click " << i;
}

class OnsetAnalysisTest : public testing::EngineTest {};

TEST_F(OnsetAnalysisTest, FindsTheClicksOfAClickTrack) {
    auto pcm = ClickTrack();
    ExpectClicks(OnsetAnalysis::Analyze(pcm, kRate, 2));

    auto clip = AudioClip::Create("clicks", static_cast<int>(pcm.size() / 2), 2, kRate);
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->SetData(pcm, 0));
    ExpectClicks(OnsetAnalysis::Analyze(*clip));
}

TEST_F(OnsetAnalysisTest, AsyncAnalysisWorksThroughFrames) {
    auto pcm = ClickTrack();
    auto job = OnsetAnalysis::AnalyzeAsync(pcm, kRate, 2, {}, 1.0);  // a second of audio per frame
    EXPECT_FALSE(job.isDone());
    int frames = 0;
    // The limit makes a job that never finishes fail the test instead of hanging it.
    while (!job.isDone() && frames < 100) {
        Engine::RunFrames(1);
        ++frames;
    }
    // Each step covers 87 hops, or 44544 frames; four steps reach 178176 of 198450, and the fifth
    // takes the rest.
    EXPECT_EQ(frames, 5);
    ExpectClicks(job.result());
}

TEST_F(OnsetAnalysisTest, BadInputGivesAnErrorResult) {
    LogCapture log;
    std::vector<float> three(3, 0.f);
    struct Case { int rate, channels; OnsetOptions options; };
    OnsetOptions unknownMethod;
    unknownMethod.method = "no-such-method";
    OnsetOptions badWindows;
    badWindows.bufferSize = 256;
    // In order: three samples do not fill stereo frames, no sample rate, no channels, an unknown
    // method, and a window of 256 below the default hop of 512.
    const Case cases[] = {{kRate, 2, {}}, {0, 1, {}}, {kRate, 0, {}}, {kRate, 1, unknownMethod}, {kRate, 1, badWindows}};
    for (const auto& c : cases) {
        OnsetResult r = OnsetAnalysis::Analyze(three, c.rate, c.channels, c.options);
        EXPECT_FALSE(r.ok) << c.rate << " Hz, " << c.channels << " channels, " << c.options.method;
        EXPECT_FALSE(r.error.empty());
    }
    auto failed = OnsetAnalysis::AnalyzeAsync(three, kRate, 2);
    EXPECT_TRUE(failed.isDone());
    EXPECT_FALSE(failed.result().ok);
}

}  // namespace
}  // namespace engine

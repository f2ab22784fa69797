// The music-driven visuals: the progress bar of the game screen, the video colour timeline,
// spectrum bars, and the audio analyser that feeds them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/video/VideoFrameBuffer.h"
#include "foundation/FormatUtility.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameStatic.h"
#include "play/GameController.h"
#include "songs/AudioBandAnalyzer.h"
#include "songs/ColorFromVideo.h"
#include "songs/MusicController.h"
#include "songs/MusicPlayer.h"
#include "songs/MusicTimeBar.h"

namespace starcue {
namespace {

// Samples per second. At this rate a window of 1024 samples spans 0.128 s, which the analyser
// test's timing relies on.
constexpr int kRate = 8000;

// Mono PCM: silence, then a sine of `hz` at `amplitude` from `toneFrom` seconds on.
std::unique_ptr<engine::AudioClip> Clip(float seconds, float toneFrom = 0.f, float hz = 0.f, float amplitude = 0.f) {
    engine::AudioPcm pcm;
    pcm.channels = 1;
    pcm.frequency = kRate;
    pcm.samples.resize(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < pcm.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Samples before `toneFrom` keep the zero that resize gave them. The phase counts from the
        // start of the clip, not from the start of the tone.
        if (t >= toneFrom) pcm.samples[i] = amplitude * std::sin(2.f * std::numbers::pi_v<float> * hz * t);
    }
    return engine::AudioClip::FromPcm("clip", std::move(pcm));
}

engine::GameObject* Ui(const char* name) { return engine::GameObject::Create(name, nullptr, engine::TransformKind::Rect); }

// Builds the chain the bar walks each frame: play, music controller, music player, audio source.
// The bar is handed only its widgets and looks up the play itself, so the scene has to hold a
// complete play before a frame runs.
class MusicTimeBarTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::GameObject* scene = engine::GameObject::Create("GameScene");
        play = scene->AddComponent<GameController>();
        music = scene->AddComponent<MusicController>();
        player = engine::GameObject::Create("Music")->AddComponent<MusicPlayer>();
        music->musicPlayer = player;
        play->musicController = music;
        scene->AddComponent<GameStatic>()->gameController = play;

        bar = Ui("TimeBar")->AddComponent<MusicTimeBar>();
        bar->sliderTime = Ui("Slider")->AddComponent<engine::Slider>();
        bar->txtTimeLeft = Ui("Left")->AddComponent<engine::Text>();
        bar->txtTime = Ui("Time")->AddComponent<engine::Text>();
        bar->buttonSkipTime = Ui("Skip")->AddComponent<engine::Button>();
    }
    void Load(float clipSeconds, float start, float end, float time) {
        // The fixture owns the clip because SetClip is handed only a plain pointer; a local clip
        // would be gone before the next frame reads its length.
        clip = Clip(clipSeconds);
        player->GetAudioSource()->SetClip(clip.get());
        music->currentSong.startTime = start;
        music->currentSong.endTime = end;
        music->SetTimePlayMusic(time);
    }

    GameController* play = nullptr;
    MusicController* music = nullptr;
    MusicPlayer* player = nullptr;
    MusicTimeBar* bar = nullptr;
    std::unique_ptr<engine::AudioClip> clip;
};

TEST_F(MusicTimeBarTest, StartsEmptyAndWaitsForAPlayingPlayWithMusic) {
    // The first frame runs Start, which hides the elapsed text and the skip button and sets the
    // idle values checked below.
    engine::Engine::RunFrames(1);
    EXPECT_EQ(bar->txtTimeLeft->text, "00:00");
    EXPECT_FLOAT_EQ(bar->sliderTime->value(), 0.f);
    EXPECT_FALSE(bar->txtTime->gameObject()->activeSelf());
    EXPECT_FALSE(bar->buttonSkipTime->gameObject()->activeSelf());

    play->gameState = GameState::PLAYING;
    engine::Engine::RunFrames(1);
    EXPECT_EQ(bar->txtTimeLeft->text, "00:00") << "no clip loaded yet";

    // With this music a playing bar would show 01:23, so the unchanged 00:00 can only come from
    // the pause.
    Load(95.f, 0.f, 0.f, 12.38f);
    play->gameState = GameState::PAUSE;
    engine::Engine::RunFrames(1);
    EXPECT_EQ(bar->txtTimeLeft->text, "00:00") << "paused";
}

TEST_F(MusicTimeBarTest, ShowsElapsedAndLeftWithinTheSongsRange) {
    struct Case {
        float clip, start, end, time;
        const char* elapsed;
        int64_t left;
        float slider;
    };
    // In the second row the length is 100 - 5 = 95 and the elapsed time 17.38 - 5 = 12.38. That
    // leaves 82.62, which the clock rounds up to 83. In the third row the end time wins over the
    // clip's length: 50 - 5 = 45. The last row has length 0, where the slider must give 0 instead
    // of dividing.
    const Case cases[] = {
        {95.f, 0.f, 0.f, 12.38f, "12.3", 83, 12.38f / 95.f},
        {100.f, 5.f, 0.f, 17.38f, "12.3", 83, 12.38f / 95.f},  // no end time: the clip's end
        {100.f, 5.f, 50.f, 5.f, "0", 45, 0.f},
        {100.f, 0.f, 0.f, 99.5f, "99.5", 1, 0.995f},  // the clock rounds up
        {100.f, 100.f, 0.f, 100.f, "0", 0, 0.f},      // nothing left to play
    };
    play->gameState = GameState::PLAYING;
    for (const auto& c : cases) {
        Load(c.clip, c.start, c.end, c.time);
        engine::Engine::RunFrames(1);
        const std::string name = "at " + std::to_string(c.time) + " from " + std::to_string(c.start);
        EXPECT_EQ(bar->txtTime->text, c.elapsed) << name;
        EXPECT_EQ(bar->txtTimeLeft->text, FormatUtility::FormatClock(c.left)) << name;
        // Start times are subtracted in float, so the slider is compared with a tolerance while
        // the texts must match exactly.
        EXPECT_NEAR(bar->sliderTime->value(), c.slider, 1e-4f) << name;
    }
    Load(95.f, 0.f, 0.f, 12.38f);
    engine::Engine::RunFrames(1);
    // The loop takes its expected clock from FormatClock itself; this literal also pins the
    // format, 83 s being one minute and 23 seconds.
    EXPECT_EQ(bar->txtTimeLeft->text, "01:23");
    EXPECT_NEAR(bar->sliderTime->value(), 0.130f, 5e-4f);
}

// The handler reads and sets the time on the music controller directly, so neither a frame nor the
// PLAYING state is needed. The second click starts from the first one's result: 12, 22, 32.
TEST_F(MusicTimeBarTest, EachSkipMovesTheMusicTenSecondsOn) {
    Load(95.f, 0.f, 0.f, 12.f);
    bar->OnBtnSkipTimeClick();
    EXPECT_NEAR(music->GetCurrentTimePlay(), 22.f, 1e-3f);
    bar->OnBtnSkipTimeClick();
    EXPECT_NEAR(music->GetCurrentTimePlay(), 32.f, 1e-3f);
}

// Runs no frames: the tests call the recording and playback steps by hand with their own times, so
// results do not depend on a video or the engine clock.
class ColorFromVideoTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Tint");
        sprite = go->AddComponent<engine::SpriteRenderer>();
        colors = go->AddComponent<ColorFromVideo>();
        colors->targetSpriteRenderer = sprite;
    }
    // Turns channel values of 0 to 255 into an opaque colour, so that expected colours can be
    // written in the same whole steps as the pixels.
    static engine::Color Steps(int r, int g, int b) {
        return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f, 1.f};
    }
    engine::SpriteRenderer* sprite = nullptr;
    ColorFromVideo* colors = nullptr;
};

TEST_F(ColorFromVideoTest, AverageCutsEachChannelMeanToAWholeStep) {
    engine::VideoFrameBuffer frame;
    frame.width = 2;
    frame.height = 1;
    // Two pixels of four bytes, alpha last. The means are 10.5, 20 and 30.5, cut to 10, 20 and 30.
    // The differing alpha bytes leave no trace, as the result is opaque.
    frame.pixels = {10, 20, 30, 0, 11, 20, 31, 255};
    EXPECT_EQ(ColorFromVideo::AverageColor(frame), Steps(10, 20, 30));

    // A frame without pixels has no mean to take and gives black.
    EXPECT_EQ(ColorFromVideo::AverageColor(engine::VideoFrameBuffer{}), engine::Color::black());
}

TEST_F(ColorFromVideoTest, RecordsOnlyChangesBeyondTheThreshold) {
    struct Case {
        engine::Color color;
        bool kept;
    };
    // Each colour is compared with the last one kept, not the last one seen. The fourth row shows
    // it: its blue is 6 steps from the kept 10, but only 1 step from the rejected 15, and its red
    // and green are 5 steps from the rejected values. Measured against the rejected colour it
    // would be dropped too.
    const Case cases[] = {
        {Steps(3, 5, 0), false},      // near black: no change from the start colour
        {Steps(128, 64, 10), true},   // the first real colour
        {Steps(133, 59, 15), false},  // every channel within 5 steps
        {Steps(128, 64, 16), true},   // one channel 6 steps away
    };
    double time = 0.0;
    for (const auto& c : cases) {
        time += 0.04;
        EXPECT_EQ(colors->RecordColor(c.color, time), c.kept) << c.color.r * 255.f << "," << c.color.g * 255.f << "," << c.color.b * 255.f;
    }
    ASSERT_EQ(colors->Colors.size(), 2u);
    ASSERT_EQ(colors->ColorTimes.size(), 2u);
    // The second entry carries the time of the fourth call, 4 x 0.04; rejected colours leave no
    // gap in the lists but do use up time.
    EXPECT_DOUBLE_EQ(colors->ColorTimes[1], 0.16);
    EXPECT_EQ(sprite->color, Steps(128, 64, 16));
}

TEST_F(ColorFromVideoTest, PlaybackAppliesOneEntryPerFrameAfterAJumpAndEndsAtTheLastTime) {
    colors->Colors = {engine::Color::red(), engine::Color::green(), engine::Color::blue()};
    colors->ColorTimes = {0.5, 1.0, 2.0};
    // An entry applies only once the time is strictly past its own, so 0.5 does not yet apply red.
    // The return value says whether playback goes on.
    EXPECT_TRUE(colors->PlaybackStep(0.5));
    EXPECT_EQ(sprite->color, engine::Color::white()) << "not past the first time yet";

    // Both red and green are due at 1.5, but one call applies one entry, so catching up after a
    // jump takes a call for each.
    EXPECT_TRUE(colors->PlaybackStep(1.5));
    EXPECT_EQ(sprite->color, engine::Color::red());
    EXPECT_TRUE(colors->PlaybackStep(1.5));
    EXPECT_EQ(sprite->color, engine::Color::green());
    EXPECT_TRUE(colors->PlaybackStep(1.5));
    EXPECT_EQ(sprite->color, engine::Color::green()) << "blue starts at 2";
    EXPECT_FALSE(colors->PlaybackStep(2.0));

    colors->Colors.pop_back();  // lists of unequal length play their common part
    // Two colours remain against three times, so the last usable time is 1.0 and playback ends
    // there, not at 2.0.
    EXPECT_FALSE(colors->PlaybackStep(1.0));
}

class SpectrumTest : public testing::FoundationTest {};

TEST_F(SpectrumTest, BarsMoveAFifthOfTheWayToTheirBandOnEachSpectrum) {
    auto* analyzer = engine::GameObject::Create("Analyser")->AddComponent<AudioBandAnalyzer>();
    auto* effects = engine::GameObject::Create("Bars")->AddComponent<SpectrumEffects>();
    effects->height = 2.f;
    effects->width = 0.5f;
    for (int i = 0; i < 2; ++i) effects->cubeList.emplace_back(engine::GameObject::Create("Bar" + std::to_string(i)));
    // A frame has to pass before the spectrum is sent, so that the components have started.
    engine::Engine::RunFrames(1);

    // A bar's target height is its band times `height`, and it starts at scale 1. Band 0 gives 1 +
    // (0 - 1) / 5 = 0.8; band 3 aims at 3 x 2 = 6 and reaches 2. The other two axes take `width`
    // at once.
    analyzer->onSpectrum.Invoke({0.f, 3.f, 9.f});  // a band without a bar is left out
    const engine::Vector3 low = effects->cubeList[0]->transform()->localScale();
    EXPECT_FLOAT_EQ(low.y, 0.8f);
    EXPECT_FLOAT_EQ(low.x, 0.5f);
    EXPECT_FLOAT_EQ(low.z, 0.5f);
    EXPECT_FLOAT_EQ(effects->cubeList[1]->transform()->localScale().y, 2.f);  // 1 + (6 - 1) / 5

    engine::LogCapture log;
    analyzer->onBeat.Invoke();
    EXPECT_TRUE(log.Contains("Beat!!!"));
}

TEST_F(SpectrumTest, ABandHoldsTheToneOfItsFrequency) {
    constexpr size_t n = 1024;
    struct Case {
        double bin;
        size_t band;
    };
    // Octave bands over 512 bins: [1,4) [4,8) ... [128,256) [256,512).
    const Case cases[] = {{3, 0}, {20.5, 3}, {100, 5}, {300, 7}};
    for (const auto& c : cases) {
        std::vector<float> window(n);
        // The sine makes `c.bin` full turns within the window, which puts its peak at that bin of
        // the transform.
        for (size_t i = 0; i < n; ++i) window[i] = std::sin(2.0 * std::numbers::pi * c.bin * static_cast<double>(i) / n);
        const std::vector<float> bands = AudioBandAnalyzer::ComputeBands(window, 8);
        ASSERT_EQ(bands.size(), 8u);
        for (size_t b = 0; b < bands.size(); ++b) {
            if (b == c.band) {
                EXPECT_GT(bands[b], 0.8f) << "bin " << c.bin;
                EXPECT_LT(bands[b], 1.05f) << "bin " << c.bin;
            } else {
                // Some spill is allowed: bin 3 sits right beside the next band's edge at 4, and
                // 20.5 lies between two bins. The limit still keeps the other bands clearly below
                // the tone's own.
                EXPECT_LT(bands[b], 0.55f) << "bin " << c.bin << " band " << b;
            }
        }
    }
    // Silence must give exact zeros; a NaN from scaling by an empty peak would fail the
    // comparison. Asking for 4 bands shows that the count follows the argument.
    const std::vector<float> silence = AudioBandAnalyzer::ComputeBands(std::vector<float>(n, 0.f), 4);
    EXPECT_EQ(silence, std::vector<float>(4, 0.f));
}

TEST_F(SpectrumTest, AnalyserReportsWhileItsSourcePlaysAndOneBeatWhenTheToneComesIn) {
    auto clip = Clip(3.f, 1.f, 700.f, 0.8f);
    engine::GameObject* go = engine::GameObject::Create("Analyser");
    auto* source = go->AddComponent<engine::AudioSource>();
    // Without this the source could start by itself and the ten frames below would not test a
    // stopped source.
    source->playOnAwake = false;
    source->SetClip(clip.get());
    auto* analyzer = go->AddComponent<AudioBandAnalyzer>();
    analyzer->audioSource = source;
    int spectra = 0;
    int beats = 0;
    std::vector<float> last;
    analyzer->onSpectrum.AddListener([&](const std::vector<float>& bands) {
        ++spectra;
        // Copies the bands, so the latest spectrum is still there to check after the run.
        last = bands;
    });
    analyzer->onBeat.AddListener([&] { ++beats; });

    engine::Engine::RunFrames(10);
    EXPECT_EQ(spectra, 0) << "a stopped source reports nothing";

    source->Play();
    // At 0.7 s the window ends at 0.828 s, still before the tone comes in at 1 s.
    engine::Engine::RunFor(0.7);  // the window reaches 0.128 s ahead of the play position
    EXPECT_GT(spectra, 0);
    EXPECT_EQ(beats, 0) << "silence";
    // Now at about 1.9 s, the window ends near 2.03 s and lies wholly within the tone. The steady
    // tone must not count as further beats.
    engine::Engine::RunFor(1.2);
    EXPECT_EQ(beats, 1);
    // The size is asserted first because the peak's index only has meaning with eight bands: bin
    // 89.6 falls in [64,128), which is index 5.
    ASSERT_EQ(last.size(), 8u);
    // 700 Hz is bin 89.6 of a 1024-frame window at 8 kHz.
    EXPECT_EQ(std::max_element(last.begin(), last.end()) - last.begin(), 5);
}

}  // namespace
}  // namespace starcue

// The listening calibration on the headless clock: what it shows on opening, the plus, minus,
// reset and done buttons, where a tap is marked, and when the click sounds in the cycle.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "menus/LatencyTestSupport.h"
#include "menus/SettingAdjustLatencyAudioController.h"

namespace starcue {
namespace {

// Builds the screen by hand, with a bare object for each reference, so the component runs without
// a scene file. The fixture owns the clip, and the component is only given a pointer to it.
class SettingAdjustLatencyAudioControllerTest : public testing::LatencyTest {
protected:
    // Opens the screen for `output` with the note starting at `startHeight` (350: one second
    // of fall).
    SettingAdjustLatencyAudioController* Open(const std::string& output, float startHeight = 350.f) {
        // Must come before the screen is activated, since opening reads the stored latency of the
        // selected output.
        SettingController::CurrentAudioOutputDeviceSelected = output;
        screen = engine::GameObject::Create("Calibration");
        // Inactive while it is being put together, so that OnEnable first runs at the
        // SetActive(true) below, when the start height, the texts and the button are in place.
        screen->SetActive(false);
        auto* c = screen->AddComponent<SettingAdjustLatencyAudioController>();
        auto child = [this](const char* name) { return engine::GameObject::Create(name, screen->transform()); };
        c->noteTransform = child("note")->transform();
        c->defaultNoteTransform = child("note start")->transform();
        c->defaultNoteTransform->SetLocalPosition({0.f, startHeight, 0.f});
        c->lineTransform = child("latency line")->transform();
        c->lineTouchTransform = child("tap line")->transform();
        c->offsetTimeText = child("latency")->AddComponent<engine::Text>();
        c->offsetTimeTouchText = child("tap")->AddComponent<engine::Text>();
        c->startButton = child("start");
        auto* source = child("click")->AddComponent<engine::AudioSource>();
        // The timing test counts every start of this source, so it must not start by itself.
        source->playOnAwake = false;
        c->audioSource = source;
        engine::AudioPcm pcm;
        pcm.channels = 1;
        pcm.frequency = 48000;
        // Far shorter than the two-second cycle, so the source falls silent between clicks and
        // each click shows as a new start.
        pcm.samples.assign(2400, 0.1f);  // 50 ms
        click = engine::AudioClip::FromPcm("click", std::move(pcm));
        c->clip = click.get();
        screen->SetActive(true);
        return c;
    }
    static float Height(const engine::Ref<engine::Transform>& t) { return t->localPosition().y; }

    engine::GameObject* screen = nullptr;
    std::unique_ptr<engine::AudioClip> click;
};

TEST_F(SettingAdjustLatencyAudioControllerTest, OpensPlayingOnTheStoredLatencyClamped) {
    struct Case {
        float stored;
        const char* shown;
        float line;
    };
    // The line stands at -0.35 units per millisecond: 250 gives -87.5. Values beyond the limit are
    // held to it before the line is placed, so 5000 gives -350 and not -1750.
    const Case cases[] = {{250.f, "250ms", -87.5f}, {5000.f, "1000ms", -350.f}, {-2000.f, "-1000ms", 350.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        SettingController::SetTimeNoteDelay(c.stored, "bluetooth");
        auto* screenc = Open("bluetooth");
        EXPECT_EQ(screenc->offsetTimeText->text, c.shown);
        EXPECT_FLOAT_EQ(Height(screenc->lineTransform), c.line);
        EXPECT_EQ(Height(screenc->lineTouchTransform), 9999.f);
        EXPECT_EQ(screenc->state, LatencyTestState::PLAYING);
        EXPECT_FALSE(screenc->startButton->activeSelf());
        // Each case needs a newly built screen, because the latency is read only when the screen
        // opens.
        engine::Object::DestroyImmediate(screen);
    }
}

TEST_F(SettingAdjustLatencyAudioControllerTest, ButtonsStepClampResetAndOnlyDoneStores) {
    using C = SettingAdjustLatencyAudioController;
    struct Step {
        // A pointer to member lets the table name the button to press, so one loop can drive all
        // the sequences.
        void (C::*press)();
        const char* shown;
        float line;
    };
    struct Case {
        const char* output;
        float stored;
        std::vector<Step> steps;
        float saved;
    };
    // The first row goes from 990 to 1000, stays there on the second press, drops to the output's
    // default of 400 and ends at 390, where the line is at -136.5. The second row mirrors it at
    // the lower limit. Its reset gives 0, which shows that the default depends on the output.
    const Case cases[] = {
        {"bluetooth", 990.f,
         {{&C::InCreaseOffsetTime, "1000ms", -350.f},
          {&C::InCreaseOffsetTime, "1000ms", -350.f},
          {&C::OnClickButtonResetOffsetTime, "400ms", -140.f},
          {&C::DecreaseOffsetTime, "390ms", -136.5f}},
         390.f},
        {"", -995.f,
         {{&C::DecreaseOffsetTime, "-1000ms", 350.f},
          {&C::DecreaseOffsetTime, "-1000ms", 350.f},
          {&C::OnClickButtonResetOffsetTime, "0ms", 0.f},
          {&C::InCreaseOffsetTime, "10ms", -3.5f}},
         10.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("output \"") + c.output + "\"");
        SettingController::SetTimeNoteDelay(c.stored, c.output);
        C* calibration = Open(c.output);
        for (const Step& step : c.steps) {
            (calibration->*step.press)();
            EXPECT_EQ(calibration->offsetTimeText->text, step.shown);
            EXPECT_FLOAT_EQ(Height(calibration->lineTransform), step.line) << step.shown;
        }
        // Compared after the whole sequence, so a button that stored its step would be caught
        // here.
        EXPECT_EQ(SettingController::GetTimeNoteDelay(c.output), c.stored) << "nothing is stored before done";
        // Done both stores the value and closes the screen, and the checks below cover the two
        // effects.
        calibration->OnClickButtonDone();
        EXPECT_FALSE(screen->activeSelf());
        EXPECT_EQ(SettingController::GetTimeNoteDelay(c.output), c.saved);
        engine::Object::DestroyImmediate(screen);
    }
}

// The press moves the shown latency from 120 to 130, and deactivating the screen instead of
// pressing done must leave 120 stored.
TEST_F(SettingAdjustLatencyAudioControllerTest, ClosingWithoutDoneKeepsTheStoredValue) {
    SettingController::SetTimeNoteDelay(120.f, "");
    auto* calibration = Open("");
    calibration->InCreaseOffsetTime();
    screen->SetActive(false);
    EXPECT_EQ(SettingController::GetTimeNoteDelay(""), 120.f);
}

TEST_F(SettingAdjustLatencyAudioControllerTest, ATapIsMarkedInWholeStepsHalvesToEven) {
    struct Case {
        float noteHeight;
        const char* shown;
        float tapLine;
    };
    // Heights turn into time at 350 units a second: -35 is 100 ms past the line, so the text reads
    // 100ms. One step of 10 ms is 3.5 units, which makes 1.75 half a step and 5.25 one and a half.
    const Case cases[] = {
        {-35.f, "100ms", -35.f},  // late: below the line
        {1.75f, "0ms", 0.f},      // half a step: 0 is the even neighbour
        {5.25f, "-20ms", 7.f},    // one and a half steps: 2 is
        {-1.75f, "0ms", 0.f},
        {35.f, "-100ms", 35.f},
    };
    // 50 matches none of the tap results, so the two checks after the loop would notice a tap that
    // changed the latency or the store.
    SettingController::SetTimeNoteDelay(50.f, "");
    auto* calibration = Open("");
    for (const auto& c : cases) {
        // The note is placed by hand and no frame runs before the tap, so Update cannot move it in
        // between.
        calibration->noteTransform->SetLocalPosition({0.f, c.noteHeight, 0.f});
        calibration->OnClickButtonTouchNote();
        EXPECT_EQ(calibration->offsetTimeTouchText->text, c.shown) << c.noteHeight;
        EXPECT_FLOAT_EQ(Height(calibration->lineTouchTransform), c.tapLine) << c.noteHeight;
    }
    EXPECT_EQ(calibration->offsetTimeText->text, "50ms");
    EXPECT_EQ(SettingController::GetTimeNoteDelay(""), 50.f);
}

TEST_F(SettingAdjustLatencyAudioControllerTest, TheClickLeadsTheNoteByThePlaysLeadOnceEveryTwoSeconds) {
    auto* calibration = Open("", 350.f);  // the note reaches height 0 after 1 s
    // A sixteenth of a second is exact in binary, so 32 frames add up to exactly 2 s and the wrap
    // falls on frame 32 without rounding.
    const double dt = 0.0625;
    std::vector<int> clickFrames;
    bool wasPlaying = false;
    // 64 frames make two full cycles; the second click must come 32 frames after the first.
    for (int frame = 1; frame <= 64; ++frame) {
        engine::Engine::RunFrames(1, dt);
        const bool playing = calibration->audioSource->isPlaying();
        // Counts only the change from silent to playing, so a click heard over several frames is
        // entered once.
        if (playing && !wasPlaying) clickFrames.push_back(frame);
        wasPlaying = playing;
        // 12 frames are 0.75 s, in which the note falls 262.5 of its 350 units.
        if (frame == 12) {
            EXPECT_FLOAT_EQ(Height(calibration->noteTransform), 87.5f);
        }
        if (frame == 32) {
            EXPECT_FLOAT_EQ(Height(calibration->noteTransform), 350.f) << "back at the start";
        }
    }
    // 1 s - 0.225 s = 0.775 s into each cycle: the first frame past it is the 13th.
    EXPECT_EQ(clickFrames, (std::vector<int>{13, 45}));
}

}  // namespace
}  // namespace starcue

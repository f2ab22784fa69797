/*
 * Runs the countdown frame by frame and checks its text, its callbacks and its end. Each test
 * builds a timer beside a text on one object, starts it by StartRun or by a preset time, and moves
 * the engine on by frames or seconds. What is seen on the label is compared with what the
 * callbacks recorded, which shows that the two can go separate ways when the text is frozen.
 */
#include "menus/TimeCountDown.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Text.h"
#include "menus/ScreenTestSupport.h"

namespace starcue {
namespace {

class TimeCountDownTest : public testing::ScreenTest {
protected:
    // Passing false builds the object inactive, so a test can fill in the fields before Start
    // reads them.
    TimeCountDown* Timer(bool active = true) {
        auto* object = engine::GameObject::Create("Timer", nullptr, engine::TransformKind::Rect);
        object->SetActive(active);
        object->AddComponent<engine::Text>();
        return object->AddComponent<TimeCountDown>();
    }
    static std::string Shown(const TimeCountDown* timer) { return timer->GetComponent<engine::Text>()->text; }
};

TEST_F(TimeCountDownTest, ThreeSecondsCountDownOnRealTimeAndEndOnTheFrameAfterZero) {
    TimeCountDown* timer = Timer();
    engine::Engine::RunFrames(1);
    std::vector<std::string> texts;
    std::vector<int> seconds;
    int endedAtFrame = -1, zeroAtFrame = -1;
    timer->StartRun(3, [&](bool up) { if (up) endedAtFrame = engine::Time::frameCount(); }, [&](int s) { seconds.push_back(s); });
    texts.push_back(Shown(timer));
    engine::Time::SetTimeScale(0.f);  // a paused game does not hold the countdown
    // 260 frames of 0.016 s make 4.16 s, enough for a run of 3 s; the limit keeps a countdown that
    // never ends from hanging the test.
    for (int frame = 0; frame < 260 && endedAtFrame < 0; ++frame) {
        engine::Engine::RunFrames(1, 0.016);
        if (Shown(timer) != texts.back()) {
            texts.push_back(Shown(timer));
            if (texts.back() == "0") zeroAtFrame = engine::Time::frameCount();
        }
    }
    engine::Time::SetTimeScale(1.f);
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "2", "1", "0"}));
    // The opening 3 is not reported, because Begin already stores it as the last whole second. The
    // first frame past one second is the 63rd, at 1.008 s, so the time goes 1.992, 0.984, -0.024
    // and rounds up to 2, 1 and 0.
    EXPECT_EQ(seconds, (std::vector<int>{2, 1, 0}));
    ASSERT_GT(zeroAtFrame, 0);
    EXPECT_EQ(endedAtFrame, zeroAtFrame + 1);
    EXPECT_FALSE(timer->isRunning);
}

TEST_F(TimeCountDownTest, LongTimesReadAsDaysHoursAndSeconds) {
    TimeCountDown* timer = Timer();
    timer->isTimeFormat = true;
    timer->StartRun(90000);
    // 90000 is 86400 for the day plus 3600 for the hour, with no seconds left over.
    EXPECT_EQ(Shown(timer), "1d 1h 0sec");
    EXPECT_EQ(timer->GetTime(), 90000);
}

TEST_F(TimeCountDownTest, AFrozenTextStaysWhileTheSecondsGoOn) {
    TimeCountDown* timer = Timer();
    int lastSecond = -1;
    timer->StartRun(5, {}, [&](int s) { lastSecond = s; });
    // Has to follow StartRun, since Begin turns the text updates on again.
    timer->setUpdateTextFlag(false);
    engine::Engine::RunFor(2.5);
    EXPECT_EQ(Shown(timer), "5");
    // Two steps of about a second fit into 2.5 s, which takes 5 down to about 3; the third is not
    // due yet.
    EXPECT_EQ(lastSecond, 3);
    timer->Stop();
    engine::Engine::RunFor(2.0);
    EXPECT_EQ(lastSecond, 3) << "a stopped countdown calls nothing";
}

TEST_F(TimeCountDownTest, ATimeSetOnTheScreenStartsByItselfWithItsTranslatedTexts) {
    WriteTable(R"({"Ends in ": {"de": "Endet in "}, " s": {"de": " s"}})");
    SetLanguage("de");
    TimeCountDown* timer = Timer(false);
    timer->time = 2.7f;
    timer->prefixTxt = "Ends in ";
    timer->endTxt = " s";
    bool ended = false;
    // Set directly, as no StartRun passes it in; Begin leaves the callbacks alone. The StartRun
    // inside replaces it with an empty one.
    timer->onTimeUp = [&](bool) {
        if (!ended) timer->StartRun(1);  // started again from its own end
        ended = true;
    };
    timer->gameObject()->SetActive(true);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Shown(timer), "Endet in 2 s") << "the fraction is dropped";
    engine::Engine::RunFor(3.2);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(timer->isRunning) << "restarted by its own end";
}

}  // namespace
}  // namespace starcue

/*
 * Checks the counting in two settings: the bare counter, driven by direct Update calls with a
 * frame time given by hand, and the component, driven by engine frames and writing into a Text.
 * Most counter tests start a run and let one helper collect the text shown after each frame, so an
 * expected list fixes both the values and the number of frames. The component tests share a
 * fixture that has already run one 0.02 s frame, because the component takes its step from the
 * engine's frame time.
 */
#include "foundation/NumberRunning.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestSupport.h"
#include "engine/render/Text.h"

namespace starcue {
namespace {

// At 0.02 s a frame, a duration of 1 s spans 50 frames; the steps and frame counts expected below
// follow from that.
constexpr float k50Fps = 0.02f;

// Runs frames until the count ends (or a frame budget is spent) and keeps every shown text.
std::vector<std::string> RunToEnd(NumberRunCounter& number, int maxFrames = 10000) {
    std::vector<std::string> shown;
    // The run state is tested before each Update, so the text of the finishing frame is still
    // kept, while a run that has already ended gives an empty list.
    for (int i = 0; i < maxFrames && number.isRunning(); ++i) {
        number.Update();
        shown.push_back(number.shownText());
    }
    return shown;
}

TEST(NumberRunCounter, CountsInEqualStepsAndEndsOnTheTarget) {
    NumberRunCounter number;
    int done = 0;
    number.startRun(0, 1000, 1.f, k50Fps, [&] { ++done; });

    const auto shown = RunToEnd(number);
    ASSERT_EQ(shown.size(), 50u);
    EXPECT_EQ(shown.front(), "20");
    EXPECT_EQ(shown[1], "40");
    EXPECT_EQ(shown.back(), "1000");
    EXPECT_EQ(done, 1);
}

// 3 units over 50 frames is 0.06 a frame, which truncates to 0, so the minimum of one unit
// applies, downwards as well as upwards.
TEST(NumberRunCounter, ShortDistanceCountsOneUnitPerFrame) {
    NumberRunCounter number;
    int done = 0;
    number.startRun(0, 3, 1.f, k50Fps, [&] { ++done; });
    EXPECT_EQ(RunToEnd(number), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(done, 1);

    number.startRun(3, 0, 1.f, k50Fps, [&] { ++done; });
    EXPECT_EQ(RunToEnd(number), (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_EQ(done, 2);
}

TEST(NumberRunCounter, EqualEndsCallBackAtOnceAndShowOnTheNextFrame) {
    NumberRunCounter number;
    int done = 0;
    number.startRun(5, 5, 1.f, k50Fps, [&] { ++done; });
    EXPECT_EQ(done, 1);
    // The callback is used up here, yet the run stays open for one more frame so that the 5 gets
    // shown; that frame must not call back again.
    EXPECT_TRUE(number.isRunning());

    EXPECT_EQ(RunToEnd(number), (std::vector<std::string>{"5"}));
    EXPECT_EQ(done, 1);
}

TEST(NumberRunCounter, NoDurationOrFrameTimeShowsTheEndValueAtOnce) {
    struct Case { float duration; float frameTime; };
    const Case cases[] = {{0.f, k50Fps}, {-1.f, k50Fps}, {1.f, 0.f}};
    for (const auto& c : cases) {
        NumberRunCounter number;
        int done = 0;
        number.startRun(0, 1000, c.duration, c.frameTime, [&] { ++done; });
        EXPECT_FALSE(number.isRunning()) << c.duration << " / " << c.frameTime;
        EXPECT_EQ(number.shownText(), "1000") << c.duration << " / " << c.frameTime;
        EXPECT_EQ(done, 1);
        // A further frame after the end must neither change the text nor repeat the callback.
        number.Update();
        EXPECT_EQ(number.shownText(), "1000");
        EXPECT_EQ(done, 1);
    }
}

TEST(NumberRunCounter, FormatsWithPrefixSuffixAndSeparators) {
    NumberRunCounter number;
    number.isDotFormat = true;
    number.setPrefix("+");
    number.setSuffic(" coins");
    // 1234568 over 2 frames gives a step of 617284, so the second frame lands exactly on the
    // target.
    number.startRun(0, 1234568, 2 * k50Fps, k50Fps);
    EXPECT_EQ(RunToEnd(number), (std::vector<std::string>{"+617,284 coins", "+1,234,568 coins"}));
}

TEST(NumberRunCounter, HugeDistanceStillEndsExactlyOnTheTarget) {
    NumberRunCounter number;
    // An even step would be 1e13 / 50 = 2e11, more than a 32-bit int step can hold. The count may
    // therefore take longer than 50 frames, but it has to finish within the helper's 10000, which
    // needs at least 1e9 a frame.
    number.startRun(0, 1e13, 1.f, k50Fps);
    const auto shown = RunToEnd(number);
    ASSERT_FALSE(shown.empty());
    EXPECT_FALSE(number.isRunning());
    EXPECT_EQ(number.numFrom, 1e13);
}

TEST(NumberRunCounter, CallbackMayStartTheNextRun) {
    NumberRunCounter number;
    int second = 0;
    // The inner startRun replaces the stored callback while that callback is being called. The
    // helper keeps going because the counter is running again when it next looks, and the new run
    // first shows on the following frame, so 2 is followed by 11 and not by 10.
    number.startRun(0, 2, 1.f, k50Fps, [&] { number.startRun(10, 12, 1.f, k50Fps, [&] { ++second; }); });
    EXPECT_EQ(RunToEnd(number), (std::vector<std::string>{"1", "2", "11", "12"}));
    EXPECT_EQ(second, 1);
}

// The component on an interface text, stepped by the engine's frames.
class NumberRunningTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = engine::GameObject::Create("score", nullptr, engine::TransformKind::Rect);
        label = object->AddComponent<engine::Text>();
        number = object->AddComponent<NumberRunning>();
        engine::Engine::RunFrames(1, k50Fps);  // Start has run; the frame time is 0.02 s
    }
    void Frame() { engine::Engine::RunFrames(1, k50Fps); }

    engine::GameObject* object = nullptr;
    engine::Text* label = nullptr;
    NumberRunning* number = nullptr;
};

TEST_F(NumberRunningTest, CountsInItsOwnTextWithTheFrameTime) {
    int done = 0;
    number->setPrefix("x");
    number->startRun(0, 1000, 1.f, [&] { ++done; });
    Frame();
    EXPECT_EQ(label->text, "x20");
    // With the frame above this makes 49 steps of 20, so 980 is shown and the callback is still
    // waiting; the 50th step reaches 1000.
    engine::Engine::RunFrames(48, k50Fps);
    EXPECT_EQ(label->text, "x980");
    EXPECT_EQ(done, 0);
    Frame();
    EXPECT_EQ(label->text, "x1000");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(number->isRunning());
}

TEST_F(NumberRunningTest, NoDurationShowsTheEndValueAtOnce) {
    int done = 0;
    number->isDotFormat = true;
    // No frame runs before the label is checked, so startRun itself has to write the text.
    number->startRun(0, 2500, 0.f, [&] { ++done; });
    EXPECT_EQ(label->text, "2,500");
    EXPECT_EQ(done, 1);
    Frame();
    EXPECT_EQ(done, 1);
}

TEST_F(NumberRunningTest, TextSetBeforeStartIsShown) {
    engine::GameObject* other = engine::GameObject::Create("coins", nullptr, engine::TransformKind::Rect);
    auto* otherLabel = other->AddComponent<engine::Text>();
    auto* fresh = other->AddComponent<NumberRunning>();
    fresh->setText("0");  // same frame, Start has not run yet
    EXPECT_EQ(otherLabel->text, "0");
}

TEST_F(NumberRunningTest, AGivenTextIsUsedInsteadOfItsOwn) {
    engine::GameObject* other = engine::GameObject::Create("total", nullptr, engine::TransformKind::Rect);
    auto* otherLabel = other->AddComponent<engine::Text>();
    number->text = otherLabel;
    number->setText("7");
    EXPECT_EQ(otherLabel->text, "7");
    EXPECT_EQ(label->text, "");
}

TEST_F(NumberRunningTest, AClonedNumberKeepsItsSettingsAndShowsInItsOwnText) {
    number->setPrefix("+");
    number->setSuffic(" pts");
    number->isDotFormat = true;
    // The reference points at a Text on the object being cloned. In the clone it has to lead to
    // the clone's own Text, or the run below would write into the original label.
    number->text = label;
    engine::GameObject* clone = engine::Instantiate(*object);
    auto* cloneNumber = clone->GetComponent<NumberRunning>();
    auto* cloneLabel = clone->GetComponent<engine::Text>();
    ASSERT_NE(cloneNumber, nullptr);
    cloneNumber->startRun(0, 1234, 0.f);
    EXPECT_EQ(cloneLabel->text, "+1,234 pts");
    EXPECT_EQ(label->text, "");
}

TEST_F(NumberRunningTest, WithoutAnyTextItSaysSoAndStillCounts) {
    engine::LogCapture log;
    engine::GameObject* bare = engine::GameObject::Create("bare");
    auto* lonely = bare->AddComponent<NumberRunning>();
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no text"));
    int done = 0;
    lonely->startRun(0, 3, 1.f, [&] { ++done; });
    engine::Engine::RunFrames(3, k50Fps);
    EXPECT_EQ(lonely->shownText(), "3");
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace starcue

#include "foundation/NumberRunning.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace starcue {
namespace {

constexpr float k50Fps = 0.02f;

// Runs frames until the count ends (or a frame budget is spent) and keeps every shown text.
std::vector<std::string> RunToEnd(NumberRunning& number, int maxFrames = 10000) {
    std::vector<std::string> shown;
    for (int i = 0; i < maxFrames && number.isRunning(); ++i) {
        number.Update();
        shown.push_back(number.shownText());
    }
    return shown;
}

TEST(NumberRunning, CountsInEqualStepsAndEndsOnTheTarget) {
    NumberRunning number;
    int done = 0;
    number.startRun(0, 1000, 1.f, k50Fps, [&] { ++done; });

    const auto shown = RunToEnd(number);
    ASSERT_EQ(shown.size(), 50u);
    EXPECT_EQ(shown.front(), "20");
    EXPECT_EQ(shown[1], "40");
    EXPECT_EQ(shown.back(), "1000");
    EXPECT_EQ(done, 1);
}

TEST(NumberRunning, ShortDistanceCountsOneUnitPerFrame) {
    NumberRunning number;
    int done = 0;
    number.startRun(0, 3, 1.f, k50Fps, [&] { ++done; });
    EXPECT_EQ(RunToEnd(number), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(done, 1);

    number.startRun(3, 0, 1.f, k50Fps, [&] { ++done; });
    EXPECT_EQ(RunToEnd(number), (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_EQ(done, 2);
}

TEST(NumberRunning, EqualEndsCallBackAtOnceAndShowOnTheNextFrame) {
    NumberRunning number;
    int done = 0;
    number.startRun(5, 5, 1.f, k50Fps, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(number.isRunning());

    EXPECT_EQ(RunToEnd(number), (std::vector<std::string>{"5"}));
    EXPECT_EQ(done, 1);
}

TEST(NumberRunning, NoDurationOrFrameTimeShowsTheEndValueAtOnce) {
    struct Case { float duration; float frameTime; };
    const Case cases[] = {{0.f, k50Fps}, {-1.f, k50Fps}, {1.f, 0.f}};
    for (const auto& c : cases) {
        NumberRunning number;
        int done = 0;
        number.startRun(0, 1000, c.duration, c.frameTime, [&] { ++done; });
        EXPECT_FALSE(number.isRunning()) << c.duration << " / " << c.frameTime;
        EXPECT_EQ(number.shownText(), "1000") << c.duration << " / " << c.frameTime;
        EXPECT_EQ(done, 1);
        number.Update();
        EXPECT_EQ(number.shownText(), "1000");
        EXPECT_EQ(done, 1);
    }
}

TEST(NumberRunning, FormatsWithPrefixSuffixAndSeparators) {
    NumberRunning number;
    number.isDotFormat = true;
    number.setPrefix("+");
    number.setSuffic(" coins");
    number.startRun(0, 1234568, 2 * k50Fps, k50Fps);
    EXPECT_EQ(RunToEnd(number), (std::vector<std::string>{"+617,284 coins", "+1,234,568 coins"}));
}

TEST(NumberRunning, HugeDistanceStillEndsExactlyOnTheTarget) {
    NumberRunning number;
    number.startRun(0, 1e13, 1.f, k50Fps);
    const auto shown = RunToEnd(number);
    ASSERT_FALSE(shown.empty());
    EXPECT_FALSE(number.isRunning());
    EXPECT_EQ(number.numFrom, 1e13);
}

TEST(NumberRunning, CallbackMayStartTheNextRun) {
    NumberRunning number;
    int second = 0;
    number.startRun(0, 2, 1.f, k50Fps, [&] { number.startRun(10, 12, 1.f, k50Fps, [&] { ++second; }); });
    EXPECT_EQ(RunToEnd(number), (std::vector<std::string>{"1", "2", "11", "12"}));
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace starcue

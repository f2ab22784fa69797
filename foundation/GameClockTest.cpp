/*
 * Checks what the debug clock functions leave in the key-value store, using a store file in a
 * temporary folder. STARCUE_DEV_TOOLS decides which tests are built: with it the offset must be
 * stored, without it both calls must be refused.
 */
#include "foundation/GameClock.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/TemporaryFolder.h"

namespace starcue {
namespace {

constexpr long long kTicksPerDay = 86400LL * 10'000'000;
constexpr long long kTicksPerSecond = 10'000'000;

class GameClockTest : public ::testing::Test {
protected:
    void SetUp() override { engine::KeyValueStore::ResetDefault(folder / "prefs.db"); }
    // Closes the store before its folder goes.
    void TearDown() override { engine::KeyValueStore::ResetDefault(folder / "prefs.db"); }

    static engine::KeyValueStore& Store() { return engine::KeyValueStore::Default(); }
    // The fallback text tells a missing key apart from a stored empty text, which is what a reset
    // leaves.
    static std::string Stored() { return Store().GetString(GameClock::kDebugTimeOffsetKey, "<none>"); }

    engine::TemporaryFolder folder;
};

#if STARCUE_DEV_TOOLS

TEST_F(GameClockTest, DebugTimeStoresTheOffsetInTicks) {
    struct Case { std::chrono::seconds ahead; long long expectedTicks; };
    const Case cases[] = {
        {std::chrono::hours(24), kTicksPerDay},
        {-std::chrono::hours(1), -3600 * kTicksPerSecond},
    };
    for (const auto& c : cases) {
        GameClock::SetDebugTime(GameClock::Now() + c.ahead);
        const std::string text = Stored();
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find_first_not_of("-0123456789"), std::string::npos) << text;
        // The clock moved on between the two readings of Now(), by far less than a second.
        const long long ticks = std::stoll(text);
        // SetDebugTime reads the clock later than the test does, so the difference can only
        // shrink: the stored value is at most the expected one, also for the hour back, where
        // -36,000,000,000 ticks drift further below zero.
        EXPECT_LE(ticks, c.expectedTicks) << text;
        EXPECT_GT(ticks, c.expectedTicks - kTicksPerSecond) << text;
    }
}

TEST_F(GameClockTest, ResetDebugTimeStoresEmptyText) {
    GameClock::SetDebugTime(GameClock::Now() + std::chrono::hours(2));
    GameClock::ResetDebugTime();
    EXPECT_EQ(Stored(), "");
}

#else

TEST_F(GameClockTest, ReleaseBuildRefusesToMoveTheClock) {
    engine::LogCapture log;
    GameClock::SetDebugTime(GameClock::Now() + std::chrono::hours(24));
    GameClock::ResetDebugTime();
    EXPECT_FALSE(Store().HasKey(GameClock::kDebugTimeOffsetKey));
    // One error for each refused call, the reset included.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

#endif

}  // namespace
}  // namespace starcue

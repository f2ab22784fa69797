#pragma once
// The game's "now" and the developer clock offset. The login bonus, the gacha, the banner reward
// and the player information take their time from Now().
#include <chrono>
#include <string_view>

namespace starcue {

// A wall-clock date and time as the device shows it (no time zone attached).
using DateTime = std::chrono::local_time<std::chrono::system_clock::duration>;

// Time spans in the stored form: 100-nanosecond ticks.
using Ticks = std::chrono::duration<long long, std::ratio<1, 10'000'000>>;

class GameClock {
public:
    GameClock() = delete;

    static DateTime Now();
    // The same instant as a UTC wall-clock time (cached-asset times are kept in UTC).
    static DateTime UtcNow();

    // Developer tools only: store target - Now() in ticks as decimal text ("-..." for a target in
    // the past) through PrefsStore::SetDebugTimeOffset (key kDebugTimeOffsetKey), or "" to clear
    // it. Now() does not add the offset. In a build without STARCUE_DEV_TOOLS the store logs an
    // error and keeps nothing, so no player path can move the clock.
    static void SetDebugTime(DateTime target);
    static void ResetDebugTime();

    static constexpr std::string_view kDebugTimeOffsetKey = "debug-offset-time";
};

}  // namespace starcue

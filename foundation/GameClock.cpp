/*
 * Reads the system clock as local or UTC wall-clock time and hands a debug offset to PrefsStore as
 * text.
 */
#include "foundation/GameClock.h"

#include <ctime>
#include <string>

#include "foundation/PrefsStore.h"

namespace starcue {

DateTime GameClock::Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // tm_gmtoff is the zone's offset in seconds, daylight saving included: at UTC+7 it is 25200,
    // so 10:00 UTC reads 17:00.
    localtime_r(&seconds, &local);
    return DateTime{now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff)};
}

DateTime GameClock::UtcNow() { return DateTime{std::chrono::system_clock::now().time_since_epoch()}; }

void GameClock::SetDebugTime(DateTime target) {
    const auto offset = std::chrono::duration_cast<Ticks>(target - Now());
    PrefsStore::SetDebugTimeOffset(std::to_string(offset.count()));
}

void GameClock::ResetDebugTime() { PrefsStore::SetDebugTimeOffset(""); }

}  // namespace starcue

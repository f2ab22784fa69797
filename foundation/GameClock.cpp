#include "foundation/GameClock.h"

#include <ctime>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace starcue {

namespace {

void StoreDebugOffset([[maybe_unused]] std::string_view text) {
#if STARCUE_DEV_TOOLS
    engine::KeyValueStore::Default().SetString(GameClock::kDebugTimeOffsetKey, text);
#else
    engine::Log::Error("DEBUG TIME REFUSED: developer tools are not in this build");
#endif
}

}  // namespace

DateTime GameClock::Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return DateTime{now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff)};
}

void GameClock::SetDebugTime(DateTime target) {
    const auto offset = std::chrono::duration_cast<Ticks>(target - Now());
    StoreDebugOffset(std::to_string(offset.count()));
}

void GameClock::ResetDebugTime() { StoreDebugOffset(""); }

}  // namespace starcue

/*
 * Remembers when each cached file was fetched and decides whether it is too old. SetCachedTime
 * writes the time as text under a key made from the address, and IsExpired reads it back through
 * the same key, so both must go on using AssetKey.
 */
#include "foundation/AssetCacheTimeStore.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Log.h"
#include "foundation/CommonUtils.h"
#include "foundation/DateText.h"
#include "foundation/GameConfig.h"

namespace starcue {

namespace {

// Characters outside the kept set vanish: "songs/a-1.zip" is stored under
// "CachedAssetDataKey/songsa1.zip".
std::string AssetKey(std::string_view address) { return "CachedAssetDataKey/" + CommonUtils::SanitizeKey(address); }

}  // namespace

bool AssetCacheTimeStore::IsExpired(std::string_view assetAddress) const {
    return IsExpired(assetAddress, GameConfig::NUM_HOUR_EXPIRE_SONGDATA);
}

bool AssetCacheTimeStore::IsExpired(std::string_view assetAddress, int limitHours) const {
    const std::string key = AssetKey(assetAddress);
    const std::string text = Load(key, "");
    if (text.empty()) return true;
    const auto stored = DateText::Parse(text);
    if (!stored) {
        engine::Log::Error("unreadable date \"" + text + "\" under " + key + ": counted as expired");
        return true;
    }
    const double hours = DateText::HoursBetween(*stored, GameClock::UtcNow());
    engine::Log::Info(fmt::format("Cache asset time: {}, {}", text, hours));
    // The limit itself still counts as fresh: with limitHours 24, an age of 24.0 is kept and 24.1
    // is expired.
    return hours > limitHours;
}

void AssetCacheTimeStore::SetCachedTime(DateTime utcTime, std::string_view assetAddress) {
    Save(AssetKey(assetAddress), DateText::Format(utcTime));
}

}  // namespace starcue

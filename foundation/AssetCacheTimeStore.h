#pragma once
// Download times of cached files, in UTC, keyed by the cleaned address of the asset.
#include <string_view>

#include "foundation/GameClock.h"
#include "foundation/KeyValueStoreBase.h"

namespace starcue {

class IAssetCacheTimeStore {
public:
    virtual ~IAssetCacheTimeStore() = default;

    // Expired when no time is stored, when it is unreadable, or when more than `limitHours`
    // (GameConfig::NUM_HOUR_EXPIRE_SONGDATA by default) have passed since.
    virtual bool IsExpired(std::string_view assetAddress) const = 0;
    virtual bool IsExpired(std::string_view assetAddress, int limitHours) const = 0;
    virtual void SetCachedTime(DateTime utcTime, std::string_view assetAddress) = 0;
};

class AssetCacheTimeStore final : public KeyValueStoreBase, public IAssetCacheTimeStore {
public:
    bool IsExpired(std::string_view assetAddress) const override;
    bool IsExpired(std::string_view assetAddress, int limitHours) const override;
    void SetCachedTime(DateTime utcTime, std::string_view assetAddress) override;
};

}  // namespace starcue

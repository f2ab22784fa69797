#pragma once
// The bundle downloader of the characters and cosmetic collections (IAssetBundleClient): a
// bundle at an address is downloaded into a cache file, stamped with its download time (UTC),
// and opened through the bundle registry. A cached file counts while its stamp is younger than
// NUM_HOUR_EXPIRE_SONGDATA hours.
//
// Cache files live in the data folder's "Cached/Bundles/" under a name made from the whole
// address, host included: a readable part and a hash, so two servers never share a file and
// no address can name a file elsewhere. An address that is not a download address has no cache
// file: its routines fail and nothing of it counts as cached.
#include <string>

#include "foundation/IAssetBundleClient.h"

namespace starcue {

class AssetBundleClient final : public IAssetBundleClient {
public:
    engine::Routine DownloadBundle(std::string url, bool allowToCache) override;
    engine::Routine LoadCachedBundle(std::string url, bool ignoreCacheExpired) override;
    bool IsBundleCached(const std::string& url, bool requireFile) override;
    bool DeleteCachedFile(const std::string& url) override;

    // The cache file of an address; "" when it has none.
    static std::string GetCachePath(const std::string& url);
};

}  // namespace starcue

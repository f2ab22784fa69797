#pragma once
// The bundle downloader with its cache, as the loaders and cosmetics reach it: downloads a
// bundle file from an address into a cache file, stamps the download time, and opens cached
// files through the bundle registry. content/ provides it (see ServicePort.h); without it no
// remote bundle loads (every request fails) and nothing counts as cached.
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/storage/Bundle.h"
#include "foundation/ServicePort.h"

namespace starcue {

// Yielded by the client's routines next to the RequestResult kinds: the opened bundle, or none
// when the file did not open as one.
struct AssetBundleResult {
    engine::Ref<engine::Bundle> Bundle;
};

class IAssetBundleClient {
public:
    virtual ~IAssetBundleClient() = default;

    // The cached file when allowToCache and it is fresh (not expired, present); otherwise a
    // download that replaces the cache file once the whole body arrived and opens as a bundle.
    // Yields progress, then one AssetBundleResult or one RequestErrorResult.
    virtual engine::Routine DownloadBundle(std::string url, bool allowToCache) = 0;
    // The cached file only: one AssetBundleResult, or one RequestErrorResult when it is missing
    // (or expired, unless ignoreCacheExpired).
    virtual engine::Routine LoadCachedBundle(std::string url, bool ignoreCacheExpired) = 0;
    // Not expired, and (with requireFile) the cache file exists. False with requireFile false.
    virtual bool IsBundleCached(const std::string& url, bool requireFile) = 0;
    // True for an empty address or a deleted file; false when there was no file. The stamp stays.
    virtual bool DeleteCachedFile(const std::string& url) = 0;

    // The provided client; none without one.
    static IAssetBundleClient* Current() { return ServicePort<IAssetBundleClient>::Get(); }
};

}  // namespace starcue

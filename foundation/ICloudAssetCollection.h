#pragma once
// Something the game can fetch from a file server as a bundle: a cosmetic collection or item
// (stage/ implements it). `CloudAssetUrl` is the bundle's address; empty means none.
#include <string>
#include <vector>

#include "foundation/CloudAssetItem.h"

namespace starcue {

class ICloudAssetCollection {
public:
    virtual ~ICloudAssetCollection() = default;
    virtual std::string Id() const = 0;
    virtual std::string CloudAssetUrl() const = 0;
    virtual void SetCloudAssetUrl(std::string url) = 0;
    virtual std::vector<CloudAssetItem> CloudAssetItems() const = 0;
    virtual void SetCloudAssetItems(std::vector<CloudAssetItem> items) = 0;
};

}  // namespace starcue

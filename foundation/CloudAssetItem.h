#pragma once
// A downloadable file of a cosmetic collection, as authored. The collections carry lists of
// them and hand them on; nothing in the game reads an item's fields.
#include <string>

#include "engine/core/Reflection.h"

namespace starcue {

struct CloudAssetItem {
    static inline const std::string Main_AssetFile = "Main_AssetFile";
    static inline const std::string MainMeta_AssetFile = "MainMeta_AssetFile";

    std::string propertyName;
    std::string downloadUrl;
    std::string assetFilePath;

    void Reflect(engine::Reflector& r) {
        r.Field("propertyName", propertyName);
        r.Field("downloadUrl", downloadUrl);
        r.Field("assetFilePath", assetFilePath);
    }
};

}  // namespace starcue

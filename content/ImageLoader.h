#pragma once
// Shows a picture from an address on a picture view: from its cache file while that is fresh
// (when the cache is switched on), else downloaded, shown, saved to the cache file and stamped
// with the download time (UTC). A picture that cannot be fetched, comes with an error status or
// is not a picture hides the view, and nothing is saved or stamped. Its routines run on this
// component, so they stop when its object is disabled or destroyed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/routine/Routine.h"

namespace starcue {

class IFileStorage;

class ImageLoader final : public engine::Component {
    ENGINE_COMPONENT(ImageLoader)

public:
    // `cacheFile` is a path for the file storage ("" for none). The cache is read only with
    // `cacheSwitch` 1 or more; its age limit is always NUM_HOUR_EXPIRE_SONGDATA hours.
    void LoadFromUrl(const std::string& address, const std::string& cacheFile, int cacheSwitch);
    void LoadFromUrlWithoutCache(const std::string& address);
    void SetBackgroundColor(engine::Color colour);

    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::RawImage> rawImage;

private:
    engine::Routine LoadLocalRoutine(std::string cacheFile, std::string address);
    engine::Routine DownloadRoutine(std::string address, std::string cacheFile);
    void Show(std::shared_ptr<engine::Texture> texture);
    void Hide();

    IFileStorage* fileStorage = nullptr;
};

}  // namespace starcue

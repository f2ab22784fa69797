#pragma once
// Loads an object from the packaged resources by path ("chars/bf"): the entity template there,
// or for an asset type the asset itself. A missing resource is an error-log line and a failure.
#include <string>

#include "foundation/ObjectLoader.h"

namespace starcue {

class ResourcesObjectLoader final : public ObjectLoaderBase, public IResourcePathSource {
public:
    explicit ResourcesObjectLoader(std::string resourcePath) : resourcePath(std::move(resourcePath)) {}

    engine::Routine LoadTyped(LoadType type, LoadedCallback onSuccess, FailedCallback onFailed) override;
    std::string ResourcePath() const override { return resourcePath; }

private:
    std::string resourcePath;
};

}  // namespace starcue

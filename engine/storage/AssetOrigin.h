#pragma once
// Where an asset was read from, so that what it names by path ({"resource": path} in a prefab,
// the sprite frames of an animator controller, the atlas beside a sheet's picture) comes from
// the same place: an asset of a bundle looks in that bundle first (while it is open), then in the
// packaged resources; any other asset looks in the packaged resources. Paths are case-sensitive
// everywhere: "Chars/BF" does not find "chars/bf".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Bundle;

class AssetOrigin {
public:
    AssetOrigin() = default;  // the packaged resources
    explicit AssetOrigin(Bundle& bundle);

    Bundle* bundle() const;  // none for the packaged resources, and once the bundle is gone

    // The asset of that type at `path` ("whole#part" for a part); none (logged) when neither
    // the bundle nor the packaged resources have it.
    Object* Load(std::string_view path, std::type_index type) const;
    template <class T>
    T* Load(std::string_view path) const {
        return As<T>(Load(path, typeid(T)));
    }

    // The bytes of the file at `path` with the first of `extensions` that exists, from the same
    // place as the asset (its bundle, else the packaged resources); none when it is not there,
    // and (logged) when it holds more than `maxBytes`, which is checked before it is read.
    std::optional<std::vector<std::uint8_t>> ReadSibling(std::string_view path, const std::vector<std::string>& extensions,
                                                         std::uint64_t maxBytes) const;

    std::string ToString() const;  // "bundle stage.zip" or "the packaged resources", for messages

private:
    Ref<Bundle> from;
    bool fromBundle = false;
};

}  // namespace engine

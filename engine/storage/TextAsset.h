#pragma once
// A packaged text or binary file (.json, .txt, .xml, .bytes, ...), loaded whole.
#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class TextAsset final : public Object {
public:
    TextAsset(std::string assetName, std::string data) : contents(std::move(data)) { name = std::move(assetName); }

    const std::string& text() const { return contents; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size()};
    }

    const char* TypeName() const override { return "TextAsset"; }

private:
    std::string contents;
};

}  // namespace engine

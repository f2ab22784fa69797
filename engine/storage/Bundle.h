#pragma once
// A zip of assets (prefab JSON, atlases, images, audio) opened from a file, such as a downloaded
// stage. Assets load by name through the same loaders as resources. The bundle owns what it
// loaded: Unload(true) destroys those objects (every Ref to them reads none), Unload(false)
// hands them to the resource cache so they stay usable. Destroying an open bundle is Unload(true).
// A downloaded bundle is data only: nothing in it is ever run, and entries are never extracted.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Bundle final : public Object {
public:
    // None (logged) when the file is missing or not a readable zip.
    static std::unique_ptr<Bundle> Open(const std::filesystem::path& file);
    ~Bundle() override;
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    bool IsOpen() const;
    const std::filesystem::path& file() const;
    // Entry names ("stages/week1.json"), folders left out; empty once unloaded.
    const std::vector<std::string>& Names() const;
    bool Contains(std::string_view name) const;

    // By entry name, by name without extension ("stages/week1"), or by the file name alone
    // ("week1") when that is unique. Loading the same asset again gives the same object.
    // None (logged) when missing, unloaded, or when the bytes are not a valid asset.
    template <class T>
    Ref<T> Load(std::string_view name) {
        return Ref<T>(As<T>(LoadObject(name, typeid(T))));
    }
    Object* LoadObject(std::string_view name, std::type_index type);

    // An entry's raw bytes; none (logged) when missing or damaged.
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view entryName);

    // Closes the bundle. With true, every object loaded from it is destroyed.
    void Unload(bool unloadAllLoadedObjects);

    const char* TypeName() const override { return "Bundle"; }

private:
    struct Impl;
    explicit Bundle(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

}  // namespace engine

#pragma once
// A zip of assets (prefab JSON, atlases, images, audio) opened from a file, such as a downloaded
// stage. Assets load by name through the same loaders as resources, and what they name by path
// ({"resource": "chars/bf#idle0"} in one of its prefabs) is looked up in the bundle first, then in
// the packaged resources. Names are case-sensitive. The bundle owns what it loaded: Unload(true)
// destroys those objects (every Ref to them reads none), Unload(false) hands them to the resource
// cache so they stay usable. Destroying an open bundle is Unload(true).
// A downloaded bundle is data only: nothing in it is ever run, and entries are never extracted.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"

namespace engine {

struct AssetKind;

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
    // ("week1") when that is unique; a part as "whole#part". Loading the same asset again gives
    // the same object. None (logged) when missing, unloaded, or when the bytes are not a valid
    // asset.
    template <class T>
    Ref<T> Load(std::string_view name) {
        return Ref<T>(As<T>(LoadObject(name, typeid(T))));
    }
    Object* LoadObject(std::string_view name, std::type_index type);
    // Completes on a later frame: the entry is read and decoded on an engine worker, the asset
    // made on the main thread. None when the load fails or the bundle was unloaded meanwhile.
    template <class T>
    AsyncResult<Ref<T>> LoadAsync(std::string_view name) {
        AsyncResult<Ref<T>> request;
        LoadLater(name, typeid(T), request, [request](Object* object) mutable { request.Complete(Ref<T>(As<T>(object))); });
        return request;
    }
    void LoadLater(std::string_view name, std::type_index type, AsyncOperation progress, std::function<void(Object*)> done);
    // Whether an asset of that kind is there under the name (nothing is loaded or logged).
    bool Has(std::string_view name, std::type_index type) const;

    // An entry's raw bytes; none (logged) when missing, damaged, or larger than `maxBytes`
    // (refused before it is inflated).
    static constexpr std::uint64_t kMaxEntryBytes = 512ull << 20;
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view entryName, std::uint64_t maxBytes = kMaxEntryBytes);

    // Closes the bundle. With true, every object loaded from it is destroyed.
    void Unload(bool unloadAllLoadedObjects);

    const char* TypeName() const override { return "Bundle"; }

private:
    struct Impl;
    struct Located;
    explicit Bundle(std::unique_ptr<Impl> impl);
    std::optional<Located> Locate(std::string_view name, std::type_index type) const;
    Object* Keep(const std::string& entry, std::type_index type, std::shared_ptr<Object> object);
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
